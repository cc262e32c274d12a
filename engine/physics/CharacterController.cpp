/*
 * Turns a displacement, or a horizontal speed plus gravity, into one capsule move that the physics
 * world carries out; fall speed is kept from one simpleMove() to the next.
 */
#include "engine/physics/CharacterController.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

int CharacterController::move(const Vec3& delta) {
    auto* w = gameObject().engine().module<PhysicsWorld>();
    if (!w) {
        logError("CharacterController on '" + gameObject().path() + "': no physics module");
        return kCollidedNone;
    }
    return w->moveController(*this, delta);
}

bool CharacterController::simpleMove(const Vec3& speed) {
    auto* w = gameObject().engine().module<PhysicsWorld>();
    if (!w) {
        logError("CharacterController on '" + gameObject().path() + "': no physics module");
        return false;
    }
    // Checked before the fall speed changes, so a refused call leaves it alone; a non-finite y
    // refuses too, though y is otherwise ignored.
    if (!math::isFinite(speed)) {
        logError("CharacterController on '" + gameObject().path() + "': non-finite move refused");
        return state_.grounded;
    }
    const float dt = gameObject().engine().time().deltaTime();
    const float g = w->gravity().y;
    // Gravity is added after the reset, so a grounded capsule still moves down a little: g = -9.81
    // and dt = 0.02 give -0.196, a step of about -0.004.
    if (state_.grounded) state_.fallSpeed = 0.0f;
    state_.fallSpeed += g * dt;
    w->moveController(*this, Vec3(speed.x * dt, state_.fallSpeed * dt, speed.z * dt));
    return state_.grounded;
}

}  // namespace engine
