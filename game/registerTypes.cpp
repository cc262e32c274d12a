#include "game/registerTypes.h"

#include "engine/content/Registry.h"
#include "engine/core/Engine.h"

namespace game {

void registerTypes(engine::Engine& e) {
    registerShared(e);
    // The types that register in their own files.
    engine::ComponentList::program().addTo(e.registry());
}

}  // namespace game
