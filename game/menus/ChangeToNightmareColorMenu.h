#pragma once
// A texture pair that a widget of the scene may switch at once.
#include "game/menus/NightmareLook.h"

class ChangeToNightmareColorMenu : public game::NightmareTexture {
public:
    ChangeToNightmareColorMenu() : NightmareTexture(0) {}

    void NightmareOn() { wear(nightmareTexture); }
    void NightmareOff() { wear(normalTexture); }

    static void describe(engine::Schema<ChangeToNightmareColorMenu>& s) {
        describeTextures(s);
        s.op("NightmareOn", &ChangeToNightmareColorMenu::NightmareOn)
            .op("NightmareOff", &ChangeToNightmareColorMenu::NightmareOff);
    }
};
