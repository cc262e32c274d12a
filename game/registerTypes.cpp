/*
 * Hands the program-wide list of component types to one engine's registry.
 */
#include "game/registerTypes.h"

#include "engine/content/Registry.h"
#include "engine/core/Engine.h"

namespace game {

void registerTypes(engine::Engine& e) {
    engine::ComponentList::program().addTo(e.registry());
}

}  // namespace game
