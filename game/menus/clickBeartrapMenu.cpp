/*
 * Connects the button at start and swaps the open trap for the closed one on the first click.
 */
#include "game/menus/clickBeartrapMenu.h"

void clickBeartrapMenu::start() {
    btn1->onClick.addListener(*this, &clickBeartrapMenu::TaskOnClick);
}

void clickBeartrapMenu::TaskOnClick() {
    if (beartrapOK) return;
    beartrapOK = true;
    beartrapClose->setActive(true);
    beartrapOpen->setActive(false);
}

ENGINE_REGISTER(clickBeartrapMenu);
