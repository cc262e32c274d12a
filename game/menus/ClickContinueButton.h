#pragma once
// The menu's last continue button: it loads the game scene behind the loading screen.
#include "engine/content/Registry.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"

class ClickContinueButton : public engine::Behaviour {
public:
    engine::Ref<engine::Button> btn1;
    engine::Ref<engine::GameObject> LoadingScreen, TipScreen, ljudHolder;
    bool buttonPressed = false;  // the scene's; set, the button does nothing

    void TaskOnClick();

    static void describe(engine::Schema<ClickContinueButton>& s) {
        s.field("btn1", &ClickContinueButton::btn1)
            .field("LoadingScreen", &ClickContinueButton::LoadingScreen)
            .field("TipScreen", &ClickContinueButton::TipScreen)
            .field("ljudHolder", &ClickContinueButton::ljudHolder)
            .field("buttonPressed", &ClickContinueButton::buttonPressed)
            .op("TaskOnClick", &ClickContinueButton::TaskOnClick);
    }

protected:
    void start() override;
};
