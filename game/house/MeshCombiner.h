#pragma once
// The mesh combiners' shared core: at start every mesh below the object, its own included, is
// merged into the object's own mesh filter in world coordinates, and the merged parts go off.
#include "engine/content/Registry.h"
#include "engine/core/Component.h"

namespace game {

class MeshCombiner : public engine::Behaviour {
protected:
    // Leaves the object switched off for the member to finish.
    void combineBelow();
};

}  // namespace game
