#include "engine/core/Engine.h"
#include "game/items/PickUpSystem.h"
#include "game/registerTypes.h"

namespace game {

void registerItems(engine::Engine& e) { e.registry().add<PickUpSystem>("PickUpSystem"); }

}  // namespace game
