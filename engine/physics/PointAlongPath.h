#pragma once
// Puts its object, when asked, at the end of a path of straight legs from another object, or just off
// the first solid collider the path meets, `clearance` out along that surface's normal: a point that stays on
// the near side of walls, doors and table tops. {"origin": "@...", "path": [[0, -2, 0.8], [0, -2.6, 2.2]],
// "clearance": 0.3, "levelled": true, "layerMask": -261}. The path's points are offsets from the
// origin in its own axes; levelled turns them with the origin's heading only, so that looking up or
// down does not swing them. Triggers are never met. Only the position is written: the object keeps
// the rotation its parent gives it.
#include <vector>

#include "engine/content/Registry.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/math/Math.h"
#include "engine/physics/Collision.h"

namespace engine {

class PointAlongPath : public Behaviour {
public:
    Ref<GameObject> origin;
    std::vector<Vec3> path;
    float clearance = 0.0f;
    bool levelled = false;
    int layerMask = physics::kDefaultRaycastLayers;

    static void describe(Schema<PointAlongPath>& s) {
        s.field("origin", &PointAlongPath::origin)
            .field("path", &PointAlongPath::path)
            .field("clearance", &PointAlongPath::clearance)
            .field("levelled", &PointAlongPath::levelled)
            .field("layerMask", &PointAlongPath::layerMask);
    }

    // Moves the object to its place now, from where the origin stands now.
    void place();
};

}  // namespace engine
