#include "engine/Modules.h"

#include "engine/core/Engine.h"

namespace engine {

void installModules(Engine& e) {
    // Each module adds itself here, physics first: navigation builds from its colliders.
    (void)e;
}

}  // namespace engine
