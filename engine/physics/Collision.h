#pragma once
// What contact reports and queries hand to game code. Handles, not pointers: a report may be kept.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/math/Math.h"

namespace engine {

class Collider;
class Rigidbody;
class CharacterController;

struct ContactPoint {
    Vec3 point{0.0f};
    Vec3 normal{0.0f};  // from the other collider toward the one receiving the report
    float separation = 0.0f;
};

// A collision report, as seen by one side: everything in it is about the other side.
struct Collision {
    Ref<Collider> collider;
    Ref<GameObject> gameObject;
    Ref<Rigidbody> rigidbody;            // empty when the other side is static
    std::vector<ContactPoint> contacts;  // empty in an exit report
    Vec3 relativeVelocity{0.0f};         // the other's velocity minus this side's, just before contact
};

struct ControllerColliderHit {
    Ref<CharacterController> controller;
    Ref<Collider> collider;
    Ref<GameObject> gameObject;
    Ref<Rigidbody> rigidbody;
    Vec3 point{0.0f};
    Vec3 normal{0.0f};
    Vec3 moveDirection{0.0f};  // of the part of the move that hit
    float moveLength = 0.0f;   // how far that part got before the hit
};

struct RaycastHit {
    float distance = 0.0f;
    Vec3 point{0.0f};
    Vec3 normal{0.0f};
    Ref<Collider> collider;
    Ref<GameObject> gameObject;
    Ref<Rigidbody> rigidbody;
    // The hit object's transform, for use within the frame.
    Transform* transform() const { return gameObject ? &gameObject->transform() : nullptr; }
};

// Whether a query sees trigger colliders.
enum class QueryTriggers { UseGlobal, Ignore, Collide };

enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };

// Which sides of the capsule a character-controller move touched.
enum CollisionFlags : int { kCollidedNone = 0, kCollidedSides = 1, kCollidedAbove = 2, kCollidedBelow = 4 };

namespace physics {
inline constexpr int kIgnoreRaycastLayer = 2;
inline constexpr int kAllLayers = -1;
inline constexpr int kDefaultRaycastLayers = ~(1 << kIgnoreRaycastLayer);
// "Unlimited" query length: long enough for any scene, short enough for Bullet's float math.
inline constexpr float kUnlimited = 100000.0f;
}  // namespace physics

}  // namespace engine
