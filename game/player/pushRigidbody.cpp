#include "game/player/pushRigidbody.h"

#include "engine/physics/Physics.h"

namespace {
// Steeper than this the capsule is coming down onto the body, standing on it rather than pushing.
constexpr float kFromAbove = -0.3f;
}  // namespace

void pushRigidbody::onControllerColliderHit(const engine::ControllerColliderHit& hit) {
    engine::Rigidbody* body = hit.rigidbody.get();
    if (!body || body->isKinematic) return;
    const engine::Vec3& d = hit.moveDirection;
    if (d.y < kFromAbove) return;
    body->velocity = engine::Vec3(d.x, 0.0f, d.z) * pushPower;
}

ENGINE_REGISTER(pushRigidbody);
