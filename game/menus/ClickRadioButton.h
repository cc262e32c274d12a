/*
 * Fixes the link to kVideo in the constructor and leaves the press, the opening and the click
 * sound to its base.
 */
#pragma once
// Clicks and opens the video page.
#include "game/menus/LinkButton.h"
#include "game/menus/MenuVocabulary.h"

class ClickRadioButton : public game::ClickingLinkButton {
public:
    ClickRadioButton() : ClickingLinkButton(game::menu::links::kVideo) {}

    static void describe(engine::Schema<ClickRadioButton>& s) { describeClicking(s); }
};
