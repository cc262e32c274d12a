#pragma once
// Opens the maker's web page, without a click sound.
#include "game/menus/LinkButton.h"
#include "game/menus/MenuVocabulary.h"

class clickMoreInfo : public game::LinkButton {
public:
    clickMoreInfo() : LinkButton(game::menu::links::kWeb) {}

    static void describe(engine::Schema<clickMoreInfo>& s) { describeButton(s); }
};
