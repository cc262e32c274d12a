#pragma once
// The character capsule: an upright capsule moved only by move()/simpleMove(), with a swept
// collide-and-slide against every solid collider. It counts as a collider (triggers see it, and
// collisions can be ignored between it and another collider), never as a rigid body.
#include "engine/content/Registry.h"
#include "engine/math/Math.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"

namespace engine {

class CharacterController : public Collider {
public:
    ColliderField<float> height = 2.0f;  // end to end, caps included
    ColliderField<float> radius = 0.5f;
    float slopeLimit = 45.0f;  // degrees: steeper ground is a wall
    float stepOffset = 0.3f;
    float skinWidth = 0.08f;  // the gap kept between the capsule and what it touches

    // Moves by `delta` (world units), sliding along what it hits; returns the CollisionFlags
    // touched. A non-finite delta is refused (logged) and moves nothing.
    int move(const Vec3& delta);
    // Moves horizontally at `speed` (units per second, y ignored) for this frame's time, with
    // gravity building up while airborne. Returns isGrounded().
    bool simpleMove(const Vec3& speed);

    bool isGrounded() const { return state_.grounded; }
    int collisionFlags() const { return state_.flags; }
    Vec3 velocity() const { return state_.velocity; }

    void appendWorldTriangles(std::vector<Vec3>& vertices, std::vector<int>& indices) const override {}

    static void describe(Schema<CharacterController>& s) {
        s.field("center", &CharacterController::center)
            .field("height", &CharacterController::height)
            .field("radius", &CharacterController::radius)
            .field("slopeLimit", &CharacterController::slopeLimit)
            .field("stepOffset", &CharacterController::stepOffset)
            .field("skinWidth", &CharacterController::skinWidth);
    }

private:
    friend class PhysicsWorld;
    // Move results, not settings: a copy starts afresh.
    struct State {
        State() = default;
        State(const State&) {}
        State& operator=(const State&) { return *this; }
        bool grounded = false;
        int flags = kCollidedNone;
        Vec3 velocity{0.0f};
        float fallSpeed = 0.0f;
    };
    State state_;
};

}  // namespace engine
