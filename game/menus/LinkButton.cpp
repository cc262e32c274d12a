/*
 * Opens the link on each press and then calls the opened() hook, which ClickingLinkButton
 * overrides to play the click.
 */
#include "game/menus/LinkButton.h"

#include "engine/services/Links.h"
#include "game/menus/ButtonClicks.h"

namespace game {

void LinkButton::start() {
    btn1->onClick.addListener(*this, &LinkButton::TaskOnClick);
}

void LinkButton::TaskOnClick() {
    engine::openLink(link_);
    opened();
}

void ClickingLinkButton::opened() {
    clickSound(ljudHolder);
}

}  // namespace game
