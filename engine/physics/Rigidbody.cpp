/*
 * Holds what game code asks of a body until the physics step, instead of moving anything at once.
 * Force, explosion and move calls drop non-finite input with a logged error and pass the rest to
 * `pending`, where pushes add up by mode. Enabling and disabling the component enlists and delists
 * it with the PhysicsWorld module when the engine has one, and the sleep query asks that same
 * module.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

namespace {
// Always returns false, so that a caller can chain it after its finiteness test and leave in the
// same condition.
bool refuse(const Rigidbody& rb, const char* what) {
    logError("Rigidbody on '" + rb.gameObject().path() + "': non-finite " + what + " refused");
    return false;
}
}  // namespace

// Each mode keeps its own sum, so calls within a step add up: two Force calls of (1, 0, 0) leave
// `force` at (2, 0, 0).
void Rigidbody::Pending::addLinear(const Vec3& v, ForceMode mode) {
    queued = true;
    switch (mode) {
        case ForceMode::Force:
            force += v;
            break;
        case ForceMode::Acceleration:
            acceleration += v;
            break;
        case ForceMode::Impulse:
            impulse += v;
            break;
        case ForceMode::VelocityChange:
            velocityChange += v;
            break;
    }
}

void Rigidbody::Pending::addAngular(const Vec3& v, ForceMode mode) {
    queued = true;
    switch (mode) {
        case ForceMode::Force:
            torque += v;
            break;
        case ForceMode::Acceleration:
            angularAcceleration += v;
            break;
        case ForceMode::Impulse:
            angularImpulse += v;
            break;
        case ForceMode::VelocityChange:
            angularVelocityChange += v;
            break;
    }
}

void Rigidbody::Pending::addExplosion(const Explosion& x) {
    queued = true;
    explosions.push_back(x);
}

// A later call replaces an earlier one, so the last position asked for before the drain wins.
void Rigidbody::Pending::setMove(const Vec3& position) {
    queued = true;
    hasMove = true;
    move = position;
}

void Rigidbody::Pending::setWake() {
    queued = true;
    wake = true;
}

// `move` keeps its old value; `hasMove` alone tells whether it counts.
void Rigidbody::Pending::clear() {
    force = acceleration = impulse = velocityChange = Vec3(0.0f);
    torque = angularAcceleration = angularImpulse = angularVelocityChange = Vec3(0.0f);
    explosions.clear();
    hasMove = false;
    wake = false;
    queued = false;
}

void Rigidbody::addForce(const Vec3& f, ForceMode mode) {
    if (!math::isFinite(f) && !refuse(*this, "force")) return;
    pending.addLinear(f, mode);
}

void Rigidbody::addRelativeForce(const Vec3& f, ForceMode mode) {
    if (!math::isFinite(f) && !refuse(*this, "force")) return;
    // Turned to world space with the rotation at the time of the call; turning the object later
    // does not redirect a push already queued.
    pending.addLinear(transform().rotation() * f, mode);
}

void Rigidbody::addForceAtPosition(const Vec3& f, const Vec3& position, ForceMode mode) {
    if ((!math::isFinite(f) || !math::isFinite(position)) && !refuse(*this, "force")) return;
    pending.addLinear(f, mode);
    // The lever arm runs from the transform's position: a push of (0, 0, 10) at an offset of (1,
    // 0, 0) adds a torque of (0, -10, 0).
    pending.addAngular(glm::cross(position - transform().position(), f), mode);
}

void Rigidbody::addTorque(const Vec3& t, ForceMode mode) {
    if (!math::isFinite(t) && !refuse(*this, "torque")) return;
    pending.addAngular(t, mode);
}

void Rigidbody::addExplosionForce(float power, const Vec3& position, float radius, float upwardsModifier,
                                  ForceMode mode) {
    if ((!std::isfinite(power) || !math::isFinite(position) || !std::isfinite(radius) ||
         !std::isfinite(upwardsModifier)) &&
        !refuse(*this, "explosion"))
        return;
    pending.addExplosion({power, radius, upwardsModifier, position, mode});
}

void Rigidbody::movePosition(const Vec3& position) {
    if (!math::isFinite(position) && !refuse(*this, "position")) return;
    pending.setMove(position);
}

void Rigidbody::wakeUp() {
    pending.setWake();
}

bool Rigidbody::isSleeping() const {
    auto* w = gameObject().engine().module<PhysicsWorld>();
    // Without a physics module a body counts as awake.
    return w && w->isSleeping(*this);
}

void Rigidbody::onEnable() {
    if (auto* w = gameObject().engine().module<PhysicsWorld>()) w->enlist(*this);
}

void Rigidbody::onDisable() {
    if (auto* w = gameObject().engine().module<PhysicsWorld>()) w->delist(*this);
}

}  // namespace engine
