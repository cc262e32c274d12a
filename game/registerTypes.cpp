#include "game/registerTypes.h"

#include "engine/core/Engine.h"

namespace game {

void registerTypes(engine::Engine& e) { (void)e; }

}  // namespace game
