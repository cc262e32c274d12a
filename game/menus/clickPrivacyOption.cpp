/*
 * Connects the privacy button at start; a click opens the dialog whatever consent is stored.
 */
#include "game/menus/clickPrivacyOption.h"

#include "game/menus/Consent.h"

void clickPrivacyOption::start() {
    btn1->onClick.addListener(*this, &clickPrivacyOption::TaskOnClick);
}

void clickPrivacyOption::TaskOnClick() {
    game::consent::showDialog(GDPRmenu, menuButtons, true);
}

ENGINE_REGISTER(clickPrivacyOption);
