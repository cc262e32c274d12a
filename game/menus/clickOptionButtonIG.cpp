/*
 * Connects the option button at start; a click sets the time scale to 0, shows the menu and hides
 * the button itself along with the play controls.
 */
#include "game/menus/clickOptionButtonIG.h"

#include "engine/core/Api.h"

void clickOptionButtonIG::start() {
    btn1->onClick.addListener(*this, &clickOptionButtonIG::TaskOnClick);
}

void clickOptionButtonIG::TaskOnClick() {
    engine::current().setTimeScale(0.0f);
    optionMenu->setActive(true);
    optionButton->setActive(false);
    joystick->setActive(false);
    crouchButton->setActive(false);
    pickUpButton->setActive(false);
    openDoorButton->setActive(false);
}

ENGINE_REGISTER(clickOptionButtonIG);
