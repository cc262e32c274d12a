#pragma once
// A rigid body. Its colliders are those on its object and below it that have no nearer body.
// Fields are plain settings that the physics module reads before each step; `velocity` and
// `angularVelocity` are written back after it, and a value written by game code in between is
// taken as the new velocity. A kinematic body's velocity is its motion over the last step; what
// game code writes there is not used.
#include <vector>

#include "engine/content/Registry.h"
#include "engine/core/Component.h"
#include "engine/math/Math.h"
#include "engine/physics/Collision.h"

namespace engine {

class Rigidbody : public Behaviour {
public:
    float mass = 1.0f;
    bool useGravity = true;
    bool isKinematic = false;
    bool freezeRotation = false;
    float drag = 0.0f;
    Vec3 velocity{0.0f};
    Vec3 angularVelocity{0.0f};  // radians per second, world axes

    // Forces are gathered and applied at the next physics step (held while the time scale is 0).
    void addForce(const Vec3& force, ForceMode mode = ForceMode::Force);
    void addRelativeForce(const Vec3& force, ForceMode mode = ForceMode::Force);
    void addForceAtPosition(const Vec3& force, const Vec3& position, ForceMode mode = ForceMode::Force);
    void addTorque(const Vec3& torque, ForceMode mode = ForceMode::Force);
    // Pushes away from `position` with `power` × (1 − distance / radius), measured to the closest
    // point of the body's bounds; nothing beyond `radius` (0: no fall-off). The push direction
    // is taken from a centre lowered by `upwardsModifier`. The same explosion reaches a body once
    // a step, however many of its colliders were found.
    void addExplosionForce(float power, const Vec3& position, float radius, float upwardsModifier = 0.0f,
                           ForceMode mode = ForceMode::Force);
    // Moves the body there at the next step (a kinematic body with the matching velocity).
    void movePosition(const Vec3& position);
    void wakeUp();
    bool isSleeping() const;
    // For the scene's wiring: a held prop let go by a trigger's call.
    void setKinematic(bool kinematic) { isKinematic = kinematic; }

    static void describe(Schema<Rigidbody>& s) {
        s.field("mass", &Rigidbody::mass,
                [](float m) {
                    return m >= 0 ? std::string() : "a mass cannot be negative, got " + Json(m).dump();
                })
            .field("useGravity", &Rigidbody::useGravity)
            .field("isKinematic", &Rigidbody::isKinematic)
            .field("freezeRotation", &Rigidbody::freezeRotation)
            .field("drag", &Rigidbody::drag)
            .field("velocity", &Rigidbody::velocity)
            .field("angularVelocity", &Rigidbody::angularVelocity)
            .op("wakeUp", &Rigidbody::wakeUp)
            .op("setKinematic", &Rigidbody::setKinematic);
    }

    // What the module drains at each step; a copy of the component starts with nothing pending.
    struct Pending {
        Vec3 force{0.0f}, acceleration{0.0f}, impulse{0.0f}, velocityChange{0.0f};  // world space
        Vec3 torque{0.0f}, angularAcceleration{0.0f}, angularImpulse{0.0f}, angularVelocityChange{0.0f};
        struct Explosion {
            float power, radius, upwards;
            Vec3 position;
            ForceMode mode;
        };
        std::vector<Explosion> explosions;
        bool hasMove = false;
        Vec3 move{0.0f};
        bool wake = false;
        // Something was added since the last drain: a body with nothing added is passed over.
        bool queued = false;

        Pending() = default;
        Pending(const Pending&) {}
        Pending& operator=(const Pending&) { return *this; }
        void addLinear(const Vec3& v, ForceMode mode);
        void addAngular(const Vec3& v, ForceMode mode);
        void addExplosion(const Explosion& x);
        void setMove(const Vec3& position);
        void setWake();
        void clear();
    };
    Pending pending;

protected:
    void onEnable() override;
    void onDisable() override;
};

}  // namespace engine
