/*
 * Subscribes to the button at start; a press then shows the loading screen, hides the buttons and
 * plays the click.
 */
#include "game/menus/ClickContinueButton2.h"

#include "game/menus/ButtonClicks.h"

void ClickContinueButton2::start() {
    btn1->onClick.addListener(*this, &ClickContinueButton2::TaskOnClick);
}

void ClickContinueButton2::TaskOnClick() {
    if (buttonPressed) return;
    LoadingScreen->setActive(true);
    allButtons->setActive(false);
    game::clickSound(ljudHolder);
}

ENGINE_REGISTER(ClickContinueButton2);
