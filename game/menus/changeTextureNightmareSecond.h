#pragma once
// The texture of a renderer's second material, normal or nightmare, chosen when it starts.
#include "game/menus/NightmareLook.h"

class changeTextureNightmareSecond : public game::NightmareTexture {
public:
    changeTextureNightmareSecond() : NightmareTexture(1) {}

    static void describe(engine::Schema<changeTextureNightmareSecond>& s) { describeTextures(s); }

protected:
    void start() override { applyStored(); }
};
