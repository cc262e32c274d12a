#pragma once
// The ambience fade request as the trigger volumes make it: the layer going silent is asked
// first, then the one coming up.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace game {

void requestAmbience(const engine::Component& owner, const engine::Ref<engine::GameObject>& down,
                     const engine::Ref<engine::GameObject>& up);

}  // namespace game
