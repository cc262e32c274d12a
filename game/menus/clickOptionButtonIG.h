/*
 * Declares the button that pauses the game for the option menu. Its counterpart is
 * closeOptionMenuIG, which shows again what this one hides, so a control added to one class has to
 * be added to the other as well.
 */
#pragma once
// The in-game option button: the game freezes and the movement and action controls go while the
// option menu is open.
#include "engine/content/Registry.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"

class clickOptionButtonIG : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> optionMenu, optionButton, joystick, crouchButton, pickUpButton,
        openDoorButton;
    // Must be set before start, which adds the click listener to it.
    engine::Ref<engine::Button> btn1;

    // Each step sets a fixed state and toggles nothing, so a second call while the menu is open
    // changes nothing.
    void TaskOnClick();

    static void describe(engine::Schema<clickOptionButtonIG>& s) {
        s.field("optionMenu", &clickOptionButtonIG::optionMenu)
            .field("optionButton", &clickOptionButtonIG::optionButton)
            .field("joystick", &clickOptionButtonIG::joystick)
            .field("crouchButton", &clickOptionButtonIG::crouchButton)
            .field("pickUpButton", &clickOptionButtonIG::pickUpButton)
            .field("openDoorButton", &clickOptionButtonIG::openDoorButton)
            .field("btn1", &clickOptionButtonIG::btn1)
            .op("TaskOnClick", &clickOptionButtonIG::TaskOnClick);
    }

protected:
    void start() override;
};
