/*
 * Connects the close button at start; a click restarts time, saves the sensitivity, hides the menu
 * and brings back the controls.
 */
#include "game/menus/closeOptionMenuIG.h"

#include "engine/core/Api.h"
#include "game/menus/saveSensitivityData.h"
#include "game/player/NewJoystickScript.h"

void closeOptionMenuIG::start() {
    btn1->onClick.addListener(*this, &closeOptionMenuIG::TaskOnClick);
}

void closeOptionMenuIG::TaskOnClick() {
    // The speed becomes exactly 1, not whatever it was before the menu opened.
    engine::current().setTimeScale(1.0f);
    savedValue->get<saveSensitivityData>()->SaveData();
    optionMenu->setActive(false);
    joystick->setActive(true);
    joystickReset->get<NewJoystickScript>()->resetJoystick();
    crouchButton->setActive(true);
    pickUpButton->setActive(true);
    openDoorButton->setActive(true);
    optionButton->setActive(true);
}

ENGINE_REGISTER(closeOptionMenuIG);
