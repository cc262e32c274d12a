/*
 * Wanders between randomly drawn points on a navigation mesh and tilts the body to the ground
 * under it. update() draws a point when there is none or the present one is nearer than 5, then
 * casts a ray down the body's own axis to find the surface normal.
 */
#include "game/hunters/CreatureMovementNM.h"

#include "engine/core/Api.h"
#include "engine/core/Log.h"
#include "engine/physics/Physics.h"

namespace math = engine::math;

namespace {
constexpr float kCreatureMovementNMNear = 5.0f;
constexpr float kTiltRate = 2.0f;
}  // namespace

void CreatureMovementNM::start() {
    agent = get<engine::NavMeshAgent>();
    smoothTilt = math::identity();
}

void CreatureMovementNM::update() {
    const float dt = engine::time().deltaTime();
    auto& me = transform();
    // If the same point is drawn again, the distance is still short and the next frame draws once
    // more.
    if (!target || math::distance(me.position(), target->transform().position()) < kCreatureMovementNMNear) {
        if (targets.empty()) {
            // Logged once, as an empty list would otherwise report each frame.
            if (!reportedEmpty_)
                engine::logError(gameObject().path() + ": CreatureMovementNM has no targets");
            reportedEmpty_ = true;
        } else {
            // Every point can be drawn, the last one too.
            target =
                targets[static_cast<size_t>(engine::random().range(0, static_cast<int>(targets.size())))];
            agent->setDestination(target->transform().position());
        }
    }
    const auto hit = engine::physics::raycast(me.position(), -me.up(), engine::physics::kUnlimited,
                                              engine::physics::kAllLayers);
    if (hit) {
        // Eases by 2 * dt, or 0.04 at a dt of 0.02. Once the body is aligned the wanted tilt is
        // the identity, so smoothTilt dies away.
        smoothTilt = math::slerp(smoothTilt, math::fromToRotation(me.up(), hit->normal), kTiltRate * dt);
        me.setRotation(smoothTilt * me.rotation());
    }
}

ENGINE_REGISTER(CreatureMovementNM);
