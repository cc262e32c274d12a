/*
 * Swaps the menu's buttons for the loading screen when btn1 is pressed. start() subscribes
 * TaskOnClick, which then works only on the objects wired in by the scene. It starts no scene load
 * itself.
 */
#pragma once
// The loading screen comes over the menu's buttons.
#include "engine/content/Registry.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"

class ClickContinueButton2 : public engine::Behaviour {
public:
    // start() dereferences this to add the listener, so it must be set by then.
    engine::Ref<engine::Button> btn1;
    engine::Ref<engine::GameObject> LoadingScreen, allButtons, ljudHolder;
    bool buttonPressed = false;  // the scene's; set, the button does nothing

    void TaskOnClick();

    static void describe(engine::Schema<ClickContinueButton2>& s) {
        s.field("btn1", &ClickContinueButton2::btn1)
            .field("LoadingScreen", &ClickContinueButton2::LoadingScreen)
            .field("allButtons", &ClickContinueButton2::allButtons)
            .field("ljudHolder", &ClickContinueButton2::ljudHolder)
            .field("buttonPressed", &ClickContinueButton2::buttonPressed)
            .op("TaskOnClick", &ClickContinueButton2::TaskOnClick);
    }

protected:
    void start() override;
};
