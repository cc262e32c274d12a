#pragma once
// What the door triggers ask of the object that walks into them.
#include "engine/core/GameObject.h"

namespace game {

bool isHunter(const engine::GameObject& walker);
// Plays `clip` on the door's own clip player.
void playOnDoor(const engine::Ref<engine::GameObject>& door, const char* clip);

}  // namespace game
