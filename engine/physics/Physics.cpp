/*
 * Adds the physics world and its component types to an engine, and forwards the free physics calls
 * to the current engine's world. Each forwarding call fetches the world through world() and, when
 * there is none, returns an empty result or does nothing, so game code needs no null check of its
 * own.
 */
#include "engine/physics/Physics.h"

#include "engine/core/Api.h"
#include "engine/core/Log.h"
#include "engine/physics/PointAlongPath.h"
#include "engine/physics/ShowWhileInside.h"
#include "engine/physics/TriggerCalls.h"

namespace engine {

void installPhysics(Engine& e) {
    e.addModule<PhysicsWorld>(e);
    auto& r = e.registry();
    r.add<Collider>("Collider");
    r.add<BoxCollider>("BoxCollider");
    r.add<SphereCollider>("SphereCollider");
    r.add<CapsuleCollider>("CapsuleCollider");
    r.add<MeshCollider>("MeshCollider");
    r.add<Rigidbody>("Rigidbody");
    r.add<CharacterController>("CharacterController");
    r.add<TriggerCalls>("TriggerCalls");
    r.add<ShowWhileInside>("ShowWhileInside");
    r.add<PointAlongPath>("PointAlongPath");
}

namespace physics {

// Looked up at each call rather than kept, so a change of current engine takes effect at once;
// without the module, each call logs again.
PhysicsWorld* world() {
    auto* w = engine::current().module<PhysicsWorld>();
    if (!w) logError("physics: the engine has no physics module");
    return w;
}

std::optional<RaycastHit> raycast(const Vec3& origin, const Vec3& direction, float maxDistance, int layerMask,
                                  QueryTriggers triggers) {
    auto* w = world();
    // An empty result means either no hit or no world; only the log line tells them apart.
    return w ? w->raycast(origin, direction, maxDistance, layerMask, triggers) : std::nullopt;
}

// Gives at most one hit per collider, its nearest, sorted by distance.
std::vector<RaycastHit> raycastAll(const Vec3& origin, const Vec3& direction, float maxDistance,
                                   int layerMask, QueryTriggers triggers) {
    auto* w = world();
    return w ? w->raycastAll(origin, direction, maxDistance, layerMask, triggers) : std::vector<RaycastHit>{};
}

std::optional<RaycastHit> linecast(const Vec3& start, const Vec3& end, int layerMask,
                                   QueryTriggers triggers) {
    auto* w = world();
    return w ? w->linecast(start, end, layerMask, triggers) : std::nullopt;
}

std::vector<Ref<Collider>> overlapSphere(const Vec3& center, float radius, int layerMask,
                                         QueryTriggers triggers) {
    auto* w = world();
    return w ? w->overlapSphere(center, radius, layerMask, triggers) : std::vector<Ref<Collider>>{};
}

std::vector<Ref<Collider>> overlapBox(const Vec3& center, const Vec3& halfExtents, const Quat& orientation,
                                      int layerMask, QueryTriggers triggers) {
    auto* w = world();
    return w ? w->overlapBox(center, halfExtents, orientation, layerMask, triggers)
             : std::vector<Ref<Collider>>{};
}

// The order of a and b does not matter: the world stores the pair by creation order.
void ignoreCollision(Collider& a, Collider& b, bool ignore) {
    if (auto* w = world()) w->ignoreCollision(a, b, ignore);
}

// The world logs and refuses layers outside 0 to 31.
void ignoreLayerCollision(int layerA, int layerB, bool ignore) {
    if (auto* w = world()) w->ignoreLayerCollision(layerA, layerB, ignore);
}

Vec3 gravity() {
    auto* w = world();
    // Without a world this matches the value a world starts with before project settings are read.
    return w ? w->gravity() : Vec3(0.0f, -9.81f, 0.0f);
}

}  // namespace physics
}  // namespace engine
