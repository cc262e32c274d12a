#pragma once
// The physics module: one Bullet world per engine. Components register with it when enabled; it
// builds their Bullet objects lazily, pushes moved transforms before each step (and before each
// query), steps, writes dynamic bodies back and sends the contact reports.
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/math/Math.h"
#include "engine/physics/Collision.h"

namespace engine {

class Collider;
class Rigidbody;
class CharacterController;

class PhysicsWorld : public Module {
public:
    PhysicsWorld(Engine& engine);
    ~PhysicsWorld() override;

    // --- queries (layer masks are bit sets of layers; see physics::kDefaultRaycastLayers) ---
    std::optional<RaycastHit> raycast(const Vec3& origin, const Vec3& direction,
                                      float maxDistance = physics::kUnlimited,
                                      int layerMask = physics::kDefaultRaycastLayers,
                                      QueryTriggers triggers = QueryTriggers::UseGlobal);
    // Every collider along the ray (its nearest hit), nearest first.
    std::vector<RaycastHit> raycastAll(const Vec3& origin, const Vec3& direction,
                                       float maxDistance = physics::kUnlimited,
                                       int layerMask = physics::kDefaultRaycastLayers,
                                       QueryTriggers triggers = QueryTriggers::UseGlobal);
    std::optional<RaycastHit> linecast(const Vec3& start, const Vec3& end,
                                       int layerMask = physics::kDefaultRaycastLayers,
                                       QueryTriggers triggers = QueryTriggers::UseGlobal);
    // Ray and line casts asked of this world so far. For tests and profiling.
    uint64_t rayCasts() const { return rayCasts_; }
    // Rays walk the still colliders in a tree of their own (the default) or in the broadphase's:
    // the answers are the same, the latter is what the former is checked against. For tests.
    void walkStillCollidersOwnTree(bool on);
    // Colliders touching or inside the volume, in registration order.
    std::vector<Ref<Collider>> overlapSphere(const Vec3& center, float radius,
                                             int layerMask = physics::kAllLayers,
                                             QueryTriggers triggers = QueryTriggers::UseGlobal);
    std::vector<Ref<Collider>> overlapBox(const Vec3& center, const Vec3& halfExtents,
                                          const Quat& orientation = Quat(1, 0, 0, 0),
                                          int layerMask = physics::kAllLayers,
                                          QueryTriggers triggers = QueryTriggers::UseGlobal);

    // --- settings ---
    // Until undone, the two colliders neither touch nor report (a character controller counts).
    void ignoreCollision(Collider& a, Collider& b, bool ignore = true);
    bool isCollisionIgnored(const Collider& a, const Collider& b) const;
    void ignoreLayerCollision(int layerA, int layerB, bool ignore = true);
    bool isLayerCollisionIgnored(int layerA, int layerB) const;
    bool queriesHitTriggers = true;
    Vec3 gravity() const;
    void setGravity(const Vec3& g);

    // --- the frame loop ---
    void physicsStep(float dt) override;
    void sceneLoaded(const std::string& name) override;

    // --- for the physics components ---
    void enlist(Collider& c);
    void delist(Collider& c);
    void enlist(Rigidbody& b);
    void delist(Rigidbody& b);
    int moveController(CharacterController& cc, const Vec3& delta);
    bool isSleeping(const Rigidbody& b) const;
    // Brings the Bullet side up to date with the scene (done before steps, queries and moves).
    void sync();

    struct Impl;

private:
    std::unique_ptr<Impl> impl_;
    uint64_t rayCasts_ = 0;
};

// Adds the module and registers the physics component types.
void installPhysics(Engine& e);

}  // namespace engine
