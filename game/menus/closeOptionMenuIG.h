/*
 * Declares the button that leaves the in-game option menu. It reverses clickOptionButtonIG and
 * also does two things that class has no part in: it has the sensitivity saved and the joystick
 * reset.
 */
#pragma once
// Closing the in-game option menu: the game runs again, the sensitivity is stored and the controls
// come back, the joystick centred.
#include "engine/content/Registry.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"

class closeOptionMenuIG : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> optionMenu, optionButton, joystick;
    // Kept apart from joystick, which is only shown; this reference is the one asked for
    // NewJoystickScript.
    engine::Ref<engine::GameObject> joystickReset;  // carries the joystick component
    // savedValue must carry a saveSensitivityData component. Slider drags change only that holder,
    // so the save on closing is what stores them.
    engine::Ref<engine::GameObject> crouchButton, pickUpButton, openDoorButton, savedValue;
    // Must be set before start, which adds the click listener to it.
    engine::Ref<engine::Button> btn1;

    void TaskOnClick();

    static void describe(engine::Schema<closeOptionMenuIG>& s) {
        s.field("optionMenu", &closeOptionMenuIG::optionMenu)
            .field("optionButton", &closeOptionMenuIG::optionButton)
            .field("joystick", &closeOptionMenuIG::joystick)
            .field("joystickReset", &closeOptionMenuIG::joystickReset)
            .field("crouchButton", &closeOptionMenuIG::crouchButton)
            .field("pickUpButton", &closeOptionMenuIG::pickUpButton)
            .field("openDoorButton", &closeOptionMenuIG::openDoorButton)
            .field("savedValue", &closeOptionMenuIG::savedValue)
            .field("btn1", &closeOptionMenuIG::btn1)
            .op("TaskOnClick", &closeOptionMenuIG::TaskOnClick);
    }

protected:
    void start() override;
};
