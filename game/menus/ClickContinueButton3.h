/*
 * Moves the menu one screen on when btn1 is pressed. start() subscribes TaskOnClick, which shows
 * one wired object and hides another.
 */
#pragma once
// From the mission screen to the tip screen.
#include "engine/content/Registry.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"

class ClickContinueButton3 : public engine::Behaviour {
public:
    engine::Ref<engine::Button> btn1;
    engine::Ref<engine::GameObject> TipScreen, MissionScreen, ljudHolder;
    bool buttonPressed = false;  // the scene's; set, the button does nothing

    // Runs from the listener and is also a described operation; either way buttonPressed is
    // checked first, and the handler never sets it.
    void TaskOnClick();

    static void describe(engine::Schema<ClickContinueButton3>& s) {
        s.field("btn1", &ClickContinueButton3::btn1)
            .field("TipScreen", &ClickContinueButton3::TipScreen)
            .field("MissionScreen", &ClickContinueButton3::MissionScreen)
            .field("ljudHolder", &ClickContinueButton3::ljudHolder)
            .field("buttonPressed", &ClickContinueButton3::buttonPressed)
            .op("TaskOnClick", &ClickContinueButton3::TaskOnClick);
    }

protected:
    void start() override;
};
