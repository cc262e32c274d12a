/*
 * Swaps the start buttons for the option buttons, then plays the logo's text clip.
 */
#include "game/menus/ClickPlayButton.h"

#include "engine/animation/Animation.h"
#include "game/menus/ButtonClicks.h"
#include "game/menus/MenuVocabulary.h"

void ClickPlayButton::ClickYesButton() {
    if (buttonPressed) return;
    StartButtons->setActive(false);
    // From here on further calls stop at the guard above; no code in this class clears the flag.
    buttonPressed = true;
    game::clickSound(ljudHolder);
    OptionButtons->setActive(true);
    HexinaLogo->get<engine::Animation>()->play(game::menu::clips::kHexinaText);
}

ENGINE_REGISTER(ClickPlayButton);
