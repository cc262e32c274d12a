/*
 * Both buttons lead to answer(), which sends the choice, marks it answered and swaps the dialog
 * for the menu buttons.
 */
#include "game/menus/CheckingGDPR.h"

#include "game/menus/Consent.h"

void CheckingGDPR::AcceptGdprButton() {
    answer(true);
}

void CheckingGDPR::RejectGdprButton() {
    answer(false);
}

void CheckingGDPR::answer(bool given) {
    game::consent::send(given);
    game::consent::store();
    game::consent::showDialog(GDPRmenu, menuButtons, false);
}

ENGINE_REGISTER(CheckingGDPR);
