/*
 * A click on No swaps the question for the option menu.
 */
#include "game/menus/AreYouSureNo.h"

void AreYouSureNo::start() {
    btn1->onClick.addListener(*this, &AreYouSureNo::TaskOnClick);
}

void AreYouSureNo::TaskOnClick() {
    OptionMenu->setActive(true);
    AreYouSureText->setActive(false);
}

ENGINE_REGISTER(AreYouSureNo);
