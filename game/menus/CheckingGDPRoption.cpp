/*
 * Takes the same path as the first dialog's answers, except that the dialog closes before the
 * answered mark is stored.
 */
#include "game/menus/CheckingGDPRoption.h"

#include "game/menus/Consent.h"

void CheckingGDPRoption::AcceptGdprButton() {
    answer(true);
}

void CheckingGDPRoption::RejectGdprButton() {
    answer(false);
}

void CheckingGDPRoption::answer(bool given) {
    game::consent::send(given);
    game::consent::showDialog(GDPRmenu, menuButtons, false);
    game::consent::store();
}

ENGINE_REGISTER(CheckingGDPRoption);
