#pragma once
// The first play button: the start buttons give way to the option buttons, once a visit.
#include "engine/content/Registry.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

class ClickPlayButton : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> StartButtons, OptionButtons, ljudHolder, HexinaLogo;
    bool buttonPressed = false;
    bool buttonsounds = false;  // the scene's; read by nothing

    void ClickYesButton();

    static void describe(engine::Schema<ClickPlayButton>& s) {
        s.field("StartButtons", &ClickPlayButton::StartButtons)
            .field("OptionButtons", &ClickPlayButton::OptionButtons)
            .field("ljudHolder", &ClickPlayButton::ljudHolder)
            .field("HexinaLogo", &ClickPlayButton::HexinaLogo)
            .field("buttonPressed", &ClickPlayButton::buttonPressed)
            .field("buttonsounds", &ClickPlayButton::buttonsounds)
            .op("ClickYesButton", &ClickPlayButton::ClickYesButton);
    }
};
