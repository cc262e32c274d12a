#pragma once
// What the consent dialogs share: the answer as the advert service takes it, and the dialog shown
// in place of the menu's buttons or the other way round.
#include "engine/core/GameObject.h"

namespace game::consent {

// The consent flag, then "do_not_sell" as its opposite.
void send(bool given);
// Marks the question answered for good.
void store();
void showDialog(const engine::Ref<engine::GameObject>& dialog,
                const engine::Ref<engine::GameObject>& menuButtons, bool shown);

}  // namespace game::consent
