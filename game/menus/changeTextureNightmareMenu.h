#pragma once
// A menu object's texture, normal or nightmare, chosen when it starts.
#include "game/menus/NightmareLook.h"

class changeTextureNightmareMenu : public game::NightmareTexture {
public:
    changeTextureNightmareMenu() : NightmareTexture(0) {}

    static void describe(engine::Schema<changeTextureNightmareMenu>& s) { describeTextures(s); }

protected:
    void start() override { applyStored(); }
};
