#pragma once
// Clicks and opens the maker's page in the application store.
#include "game/menus/LinkButton.h"
#include "game/menus/MenuVocabulary.h"

class ClickMoregamesButton : public game::ClickingLinkButton {
public:
    ClickMoregamesButton() : ClickingLinkButton(game::menu::links::kStore) {}

    static void describe(engine::Schema<ClickMoregamesButton>& s) { describeClicking(s); }
};
