#include "engine/core/Engine.h"
#include "game/registerTypes.h"

namespace game {

void registerMenus(engine::Engine& e) { (void)e; }

}  // namespace game
