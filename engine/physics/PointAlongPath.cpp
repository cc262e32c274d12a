/*
 * Tests the legs in order with one linecast each and writes the position at most once, so a hit
 * skips the later legs.
 */
#include "engine/physics/PointAlongPath.h"

#include "engine/core/Transform.h"
#include "engine/physics/Physics.h"

namespace engine {

void PointAlongPath::place() {
    if (!origin || path.empty()) return;
    const Transform& from = origin->transform();
    Quat turn = from.rotation();
    if (levelled) {
        const Vec3 ahead = math::projectOnPlane(turn * Vec3(0.0f, 0.0f, 1.0f), math::kUp);
        // Looking straight up or down leaves no heading: the last place stands.
        if (math::sqrMagnitude(ahead) < 1e-8f) return;
        turn = math::lookRotation(ahead);
    }
    Vec3 at = from.position();
    for (const Vec3& offset : path) {
        // Offsets count from the origin, not from the previous point: [0, 0, 1] then [0, 0, 3]
        // casts 0 to 1, then 1 to 3.
        const Vec3 next = from.position() + turn * offset;
        if (!math::isFinite(next)) return;
        if (const auto hit = physics::linecast(at, next, layerMask, QueryTriggers::Ignore)) {
            transform().setPosition(hit->point + hit->normal * clearance);
            return;
        }
        at = next;
    }
    transform().setPosition(at);
}

}  // namespace engine
