/*
 * Hides the menu buttons, asks for the click sound and then quits.
 */
#include "game/menus/clickQuitButton.h"

#include "engine/services/Application.h"
#include "game/menus/ButtonClicks.h"

void clickQuitButton::QuitTheGame() {
    menuButtons->setActive(false);
    game::clickSound(ljudHolder);
    engine::quitApplication();
}

ENGINE_REGISTER(clickQuitButton);
