/*
 * Declares free functions that act on whichever engine is current, so game code can query and
 * adjust physics without holding a world. Including it also brings in the collider, body and
 * controller types these calls use.
 */
#pragma once
// Physics calls on the current engine, for game code.
#include <optional>
#include <vector>

#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace engine::physics {

// The current engine's world; nullptr (and a log line) when it has none.
PhysicsWorld* world();

// The direction need not be unit length: (0, 0, 2) with maxDistance 5 ends 5 units away, not 10.
// Bit n of layerMask admits layer n.
std::optional<RaycastHit> raycast(const Vec3& origin, const Vec3& direction, float maxDistance = kUnlimited,
                                  int layerMask = kDefaultRaycastLayers,
                                  QueryTriggers triggers = QueryTriggers::UseGlobal);
std::vector<RaycastHit> raycastAll(const Vec3& origin, const Vec3& direction, float maxDistance = kUnlimited,
                                   int layerMask = kDefaultRaycastLayers,
                                   QueryTriggers triggers = QueryTriggers::UseGlobal);
std::optional<RaycastHit> linecast(const Vec3& start, const Vec3& end, int layerMask = kDefaultRaycastLayers,
                                   QueryTriggers triggers = QueryTriggers::UseGlobal);
// Overlaps default to kAllLayers, while the ray calls default to kDefaultRaycastLayers.
std::vector<Ref<Collider>> overlapSphere(const Vec3& center, float radius, int layerMask = kAllLayers,
                                         QueryTriggers triggers = QueryTriggers::UseGlobal);
std::vector<Ref<Collider>> overlapBox(const Vec3& center, const Vec3& halfExtents,
                                      const Quat& orientation = Quat(1, 0, 0, 0), int layerMask = kAllLayers,
                                      QueryTriggers triggers = QueryTriggers::UseGlobal);
// Passing false lifts an earlier ignore; the pair stays ignored while either collider is disabled
// and enabled again.
void ignoreCollision(Collider& a, Collider& b, bool ignore = true);
void ignoreLayerCollision(int layerA, int layerB, bool ignore = true);
Vec3 gravity();

}  // namespace engine::physics
