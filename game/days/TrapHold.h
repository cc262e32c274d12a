#pragma once
// What the traps and their release share: whether a capture has the player, and name lookups that
// survive a moment in which their object is switched off.
#include <string_view>

#include "engine/core/GameObject.h"

namespace game {

// A capture sequence or the end of a day has the player: the capture watcher's latch on `player`,
// the look systems it holds idle until the day's reset, or the old woman's recovery manager on
// "GameController" holding the day as lost until the morning.
bool captureRunning(const engine::Ref<engine::GameObject>& player);
// Only the capture sequence or the end-of-day routine itself, not the morning after.
bool captureOrDayEnd(const engine::Ref<engine::GameObject>& player);

// Looks `name` up again; an object switched off just now is not found, so the earlier one stays.
void refind(engine::Ref<engine::GameObject>& slot, std::string_view name);

// The object a step of `who` needs: looked up again when missing; still missing, it is logged
// and the caller skips the step.
bool present(engine::Ref<engine::GameObject>& slot, std::string_view name, std::string_view who);

}  // namespace game
