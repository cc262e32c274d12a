/*
 * Finds, once at start, the colliders overlapping a sphere around this object and pushes their
 * rigidbodies away from its centre; colliders with no attached body are skipped.
 */
#include "game/house/explosionForce.h"

#include "engine/physics/Physics.h"

namespace {
constexpr float kUpwards = 3.0f;  // lifts what it throws
}  // namespace

void explosionForce::start() {
    const engine::Vec3 at = transform().position();
    for (const auto& collider : engine::physics::overlapSphere(at, radius))
        if (auto body = collider->attachedRigidbody()) body->addExplosionForce(power, at, radius, kUpwards);
}

ENGINE_REGISTER(explosionForce);
