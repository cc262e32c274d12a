#pragma once
// The core of the random item places: at the scene's start one place, drawn uniformly, is switched
// on; the others stay as the scene set them.
#include <initializer_list>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace game {

// Returns the number drawn, 1 for the first place.
int switchOnRandomPlace(const engine::Component& owner,
                        std::initializer_list<const engine::Ref<engine::GameObject>*> places);

}  // namespace game
