#pragma once
// A house object's texture, normal or nightmare, chosen when it starts.
#include "game/menus/NightmareLook.h"

class changeTextureNightmare : public game::NightmareTexture {
public:
    changeTextureNightmare() : NightmareTexture(0) {}

    static void describe(engine::Schema<changeTextureNightmare>& s) { describeTextures(s); }

protected:
    void start() override { applyStored(); }
};
