/*
 * Collects the parts first and replaces the object's own mesh last, so that mesh is still read as
 * a part.
 */
#include "game/house/MeshCombiner.h"

#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Mesh.h"

namespace game {

void MeshCombiner::combineBelow() {
    std::vector<engine::CombineInstance> parts;
    for (auto& filter : gameObject().getAllInChildren<engine::MeshFilter>()) {
        // The world matrix bakes each part's place, turn and size into the merged vertices; a
        // transform on the object applies on top of that.
        parts.push_back({filter->mesh, filter->transform().localToWorld()});
        filter->gameObject().setActive(false);
    }
    auto combined = std::make_shared<engine::Mesh>(engine::combineMeshes(parts));
    combined->name = gameObject().name + " (combined)";
    get<engine::MeshFilter>()->mesh = combined;
}

}  // namespace game
