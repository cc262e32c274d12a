#pragma once
// The menu's option button as the scene names it; the options panel opens by the scene's own wiring.
#include "engine/content/Registry.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

class ClickOptionButton : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> ljudHolder, OptionsMenu, MenuButtons, noAdsButton;
    bool buttonPressed = false;
    bool buttonsounds = false;

    static void describe(engine::Schema<ClickOptionButton>& s) {
        s.field("ljudHolder", &ClickOptionButton::ljudHolder)
            .field("OptionsMenu", &ClickOptionButton::OptionsMenu)
            .field("MenuButtons", &ClickOptionButton::MenuButtons)
            .field("noAdsButton", &ClickOptionButton::noAdsButton)
            .optional("nothing in play reads it")
            .field("buttonPressed", &ClickOptionButton::buttonPressed)
            .field("buttonsounds", &ClickOptionButton::buttonsounds);
    }
};
