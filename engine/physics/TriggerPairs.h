#pragma once

// The narrow phase of a pair with a trigger on one side. Such a pair is read only for whether some
// point of it lies within the contact offset, so where the two shapes plainly overlap (one's
// centre well inside both) it leaves one point at zero distance and skips the convex search and
// its penetration depth; every other pose goes to Bullet's own algorithm, as before.
#include <btBulletCollisionCommon.h>

namespace engine::physics {

// A convex hull's face planes in its shape's frame (normal and offset, as btGeometryUtil gives
// them), or null when unknown.
using HullPlanes = const btAlignedObjectArray<btVector3>* (*)(const btCollisionShape*);

// How deep a point must sit inside both shapes to count as plainly overlapping: far beyond what
// the convex search could misjudge.
inline constexpr btScalar kPlainOverlap = 0.01f;

// Whether `point` (in world space) lies at least `room` inside the shape posed at `pose`: false
// when it does not, or when the shape is of a kind this does not know.
bool insideBy(const btCollisionShape& shape, const btTransform& pose, const btVector3& point, btScalar room,
              HullPlanes planes);

// A point near `point` that lies `room` inside the shape where that is easily found (pulled into a
// sphere or a capsule, clamped into a box, pushed back through a hull's face), else `point`: a guess
// for `insideBy` to judge.
btVector3 towardsInside(const btCollisionShape& shape, const btTransform& pose, const btVector3& point,
                        btScalar room, HullPlanes planes);

// Bullet's algorithm for two shape kinds, with the trigger pairs among them given the path above.
struct TriggerPairCreateFunc : btCollisionAlgorithmCreateFunc {
    btCollisionAlgorithmCreateFunc* general = nullptr;
    bool manifoldAtCreation = false;  // the general algorithm takes its manifold when made
    HullPlanes planes = nullptr;
    btCollisionAlgorithm* CreateCollisionAlgorithm(btCollisionAlgorithmConstructionInfo& ci,
                                                   const btCollisionObjectWrapper* w0,
                                                   const btCollisionObjectWrapper* w1) override;
};

// The create functions for every pair of box, sphere, capsule and convex hull whose general
// algorithm is the convex search or the box-box test; set up once, registered on `dispatcher`.
struct TriggerPairs {
    TriggerPairCreateFunc funcs[4][4];
    void registerOn(btCollisionDispatcher& dispatcher, btCollisionConfiguration& config, HullPlanes planes);
};

}  // namespace engine::physics
