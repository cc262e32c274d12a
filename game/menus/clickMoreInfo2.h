#pragma once
// Opens the maker's web page, without a click sound.
#include "game/menus/LinkButton.h"
#include "game/menus/MenuVocabulary.h"

class clickMoreInfo2 : public game::LinkButton {
public:
    clickMoreInfo2() : LinkButton(game::menu::links::kWeb) {}

    static void describe(engine::Schema<clickMoreInfo2>& s) { describeButton(s); }
};
