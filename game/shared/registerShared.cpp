/*
 * Leaves the engine untouched: calling registerShared changes no state.
 */
#include "engine/core/Engine.h"
#include "game/registerTypes.h"

namespace game {

void registerShared(engine::Engine& e) {
    (void)e;
}

}  // namespace game
