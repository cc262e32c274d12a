#pragma once
// The menu's own click, and the arrival in the menu: whatever the game left behind, the menu runs
// at normal speed with sound.
#include "engine/audio/AudioClip.h"
#include "engine/content/Registry.h"
#include "engine/core/Component.h"

class soundEffectsMenu : public engine::Behaviour {
public:
    engine::AudioClip knappLjud;

    void buttonClick();

    static void describe(engine::Schema<soundEffectsMenu>& s) {
        s.field("knappLjud", &soundEffectsMenu::knappLjud).op("buttonClick", &soundEffectsMenu::buttonClick);
    }

protected:
    void start() override;
};
