#pragma once
// What the player's ground ray and his own trigger both do when he steps into the moat.
#include "engine/core/GameObject.h"

class Footsteps;

namespace game {

// The monster hunts him, and both hunters stand aside while he is in the water.
void setMoatAlarm(engine::GameObject& monster, engine::GameObject& hexina, engine::GameObject& granpa,
                  bool on);
// Water steps, and a splash unless `haveSplashed` says it has sounded already.
void wadeIn(Footsteps& steps, bool& haveSplashed, const engine::Ref<engine::GameObject>& soundHolder);

}  // namespace game
