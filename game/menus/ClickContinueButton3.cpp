/*
 * Subscribes to the button at start; a press then shows the tip screen, hides the mission screen
 * and plays the click.
 */
#include "game/menus/ClickContinueButton3.h"

#include "game/menus/ButtonClicks.h"

void ClickContinueButton3::start() {
    btn1->onClick.addListener(*this, &ClickContinueButton3::TaskOnClick);
}

void ClickContinueButton3::TaskOnClick() {
    if (buttonPressed) return;
    TipScreen->setActive(true);
    MissionScreen->setActive(false);
    game::clickSound(ljudHolder);
}

ENGINE_REGISTER(ClickContinueButton3);
