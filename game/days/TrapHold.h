#pragma once
// What the traps and their release share: whether a capture has the player, and name lookups that
// survive a moment in which their object is switched off.
#include <string_view>

#include "engine/core/GameObject.h"

namespace game {

// A capture sequence or the end of a day has the player: the capture watcher's latch on `player`,
// or the old woman's recovery manager on "GameController" running its respawn.
bool captureRunning(const engine::Ref<engine::GameObject>& player);

// Looks `name` up again; an object switched off just now is not found, so the earlier one stays.
void refind(engine::Ref<engine::GameObject>& slot, std::string_view name);

// The object a step of `who` needs: looked up again when missing; still missing, it is logged
// and the caller skips the step.
bool present(engine::Ref<engine::GameObject>& slot, std::string_view name, std::string_view who);

}  // namespace game
