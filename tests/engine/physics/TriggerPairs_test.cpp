// A trigger pair's narrow phase answers "touching" (some point 1 cm apart or closer) as Bullet's own
// algorithms do, for every kind of shape on either side, on its own or as a body's child, at every
// pose: plainly overlapping, barely, just within the offset, just beyond it, deep inside, far.
#include <gtest/gtest.h>

#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkPairDetector.h>
#include <BulletCollision/NarrowPhaseCollision/btPointCollector.h>
#include <BulletCollision/NarrowPhaseCollision/btVoronoiSimplexSolver.h>
#include <LinearMath/btGeometryUtil.h>
#include <btBulletCollisionCommon.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "PhysicsProbe.h"
#include "engine/physics/TriggerPairs.h"
#include "support/Fixture.h"

namespace {

constexpr btScalar kContactOffset = 0.01f;

std::map<const btCollisionShape*, btAlignedObjectArray<btVector3>>& hullPlanesStore() {
    static std::map<const btCollisionShape*, btAlignedObjectArray<btVector3>> planes;
    return planes;
}
const btAlignedObjectArray<btVector3>* planesOf(const btCollisionShape* s) {
    auto it = hullPlanesStore().find(s);
    return it == hullPlanesStore().end() ? nullptr : &it->second;
}

enum Kind { Box, Sphere, Capsule, Hull, Count };
const char* const kNames[] = {"box", "sphere", "capsule", "hull"};

// Shapes as the engine builds them: a box with its margin cut to fit, a hull with a 1 mm margin.
std::unique_ptr<btCollisionShape> make(Kind k) {
    switch (k) {
        case Box: {
            auto box = std::make_unique<btBoxShape>(btVector3(0.6f, 0.4f, 0.5f));
            box->setMargin(0.04f);
            return box;
        }
        case Sphere:
            return std::make_unique<btSphereShape>(0.45f);
        case Capsule:
            return std::make_unique<btCapsuleShape>(0.3f, 1.2f);
        default: {
            // A squat eight-sided prism.
            auto hull = std::make_unique<btConvexHullShape>();
            btAlignedObjectArray<btVector3> points;
            for (int i = 0; i < 8; ++i) {
                const float a = static_cast<float>(i) * SIMD_2_PI / 8.0f;
                for (float y : {-0.5f, 0.5f}) {
                    const btVector3 p(0.8f * std::cos(a), y, 0.8f * std::sin(a));
                    hull->addPoint(p, false);
                    points.push_back(p);
                }
            }
            hull->recalcLocalAabb();
            hull->setMargin(0.001f);
            btGeometryUtil::getPlaneEquationsFromVertices(points, hullPlanesStore()[hull.get()]);
            return hull;
        }
    }
}

// One dispatcher with the trigger pairs' path, one with Bullet's own algorithms: each pose is put
// to both afresh, as the engine's near callback clears a trigger pair's points before each step.
struct Dispatchers {
    btDefaultCollisionConfiguration config;
    btCollisionDispatcher reference{&config};
    btCollisionDispatcher ours{&config};
    engine::physics::TriggerPairs pairs;
    Dispatchers() { pairs.registerOn(ours, config, &planesOf); }
};

struct Answer {
    bool touching = false;
    btScalar nearest = 1e9f;  // the least distance of a point
};

Answer ask(btCollisionDispatcher& d, btCollisionObject& a, btCollisionObject& b) {
    btCollisionObjectWrapper wa(nullptr, a.getCollisionShape(), &a, a.getWorldTransform(), -1, -1);
    btCollisionObjectWrapper wb(nullptr, b.getCollisionShape(), &b, b.getWorldTransform(), -1, -1);
    btCollisionAlgorithm* algorithm = d.findAlgorithm(&wa, &wb, nullptr, BT_CONTACT_POINT_ALGORITHMS);
    Answer answer;
    if (!algorithm) return answer;
    btManifoldResult result(&wa, &wb);
    btDispatcherInfo info;
    algorithm->processCollision(&wa, &wb, info, &result);
    btManifoldArray manifolds;
    algorithm->getAllContactManifolds(manifolds);
    for (int i = 0; i < manifolds.size(); ++i)
        for (int j = 0; j < manifolds[i]->getNumContacts(); ++j) {
            const btScalar distance = manifolds[i]->getContactPoint(j).getDistance();
            answer.nearest = std::min(answer.nearest, distance);
            answer.touching = answer.touching || distance <= kContactOffset;
        }
    algorithm->~btCollisionAlgorithm();
    d.freeCollisionAlgorithm(algorithm);
    return answer;
}

// Side A is the trigger (standing still), side B a kinematic shape, on its own or as the one child
// of a compound a little off its centre.
struct Pair {
    std::unique_ptr<btCollisionShape> shapeA, shapeB;
    std::unique_ptr<btCompoundShape> compound;
    btCollisionObject a, b;
    btTransform childLocal{btQuaternion(0.2f, 0.1f, 0.0f), btVector3(0.3f, -0.2f, 0.1f)};
    Pair(Kind ka, Kind kb, bool child, bool triggerFirst) : shapeA(make(ka)), shapeB(make(kb)) {
        a.setCollisionShape(shapeA.get());
        a.setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_NO_CONTACT_RESPONSE);
        a.setWorldTransform(btTransform(btQuaternion(0.3f, 0.0f, 0.1f), btVector3(1, 2, 3)));
        if (child) {
            compound = std::make_unique<btCompoundShape>(true, 1);
            compound->addChildShape(childLocal, shapeB.get());
            b.setCollisionShape(compound.get());
        } else {
            b.setCollisionShape(shapeB.get());
        }
        b.setCollisionFlags(btCollisionObject::CF_KINEMATIC_OBJECT);
        first = triggerFirst ? &a : &b;
        second = triggerFirst ? &b : &a;
    }
    // Puts B's shape (the child itself, for a compound) at `pose`.
    void place(const btTransform& pose) {
        b.setWorldTransform(compound ? pose * childLocal.inverse() : pose);
    }
    btCollisionObject *first, *second;
};

// How far apart the two shapes are along `dir` from A's centre when B's centre is `t` out:
// found by bisecting Bullet's own closest-point search, so that poses just within and just beyond
// the offset can be put.
btScalar gapAt(Pair& p, const btVector3& dir, const btQuaternion& turn, btScalar t) {
    p.place(btTransform(turn, p.a.getWorldTransform().getOrigin() + dir * t));
    btPointCollector out;
    btVoronoiSimplexSolver simplex;
    btGjkEpaPenetrationDepthSolver depth;
    btGjkPairDetector gjk(static_cast<btConvexShape*>(p.shapeA.get()),
                          static_cast<btConvexShape*>(p.shapeB.get()), &simplex, &depth);
    btGjkPairDetector::ClosestPointInput in;
    in.m_transformA = p.a.getWorldTransform();
    in.m_transformB = btTransform(turn, p.a.getWorldTransform().getOrigin() + dir * t);
    gjk.getClosestPoints(in, out, nullptr);
    return out.m_hasResult ? out.m_distance : btScalar(1e9);
}

btScalar reachFor(Pair& p, const btVector3& dir, const btQuaternion& turn, btScalar gap) {
    btScalar lo = 0.0f, hi = 4.0f;
    for (int i = 0; i < 60; ++i) {
        const btScalar mid = 0.5f * (lo + hi);
        (gapAt(p, dir, turn, mid) < gap ? lo : hi) = mid;
    }
    return 0.5f * (lo + hi);
}

TEST(PhysicsTriggerPairs, EveryShapePairAnswersTouchingAsBulletsOwnAlgorithms) {
    Dispatchers d;
    const btVector3 dirs[] = {btVector3(1, 0, 0), btVector3(0, -1, 0), btVector3(0.6f, 0.48f, -0.64f),
                              btVector3(-0.3f, 0.2f, 0.93f).normalized()};
    const btQuaternion turns[] = {btQuaternion::getIdentity(), btQuaternion(0.7f, 0.4f, -0.2f)};
    int plain = 0, compared = 0;
    for (int ka = 0; ka < Count; ++ka)
        for (int kb = 0; kb < Count; ++kb)
            for (bool child : {false, true})
                for (bool triggerFirst : {true, false}) {
                    Pair p(static_cast<Kind>(ka), static_cast<Kind>(kb), child, triggerFirst);
                    for (const btVector3& dir : dirs)
                        for (const btQuaternion& turn : turns) {
                            const std::string what = std::string(kNames[ka]) + " trigger, " + kNames[kb] +
                                                     (child ? " child" : "") +
                                                     (triggerFirst ? "" : ", swapped");
                            SCOPED_TRACE(what);
                            struct Pose {
                                const char* what;
                                btScalar t;
                                int touching;  // -1: whatever Bullet says
                            };
                            const btScalar touch = reachFor(p, dir, turn, 0.0f);
                            // The box-box test sees boxes with sharp corners; just within the offset, two
                            // spheres, a box and a sphere, and a body's child outside its bounds have no
                            // points: there Bullet's answer is the one to keep.
                            const int off = ka == Box && kb == Box ? -1 : 0;
                            const Pose poses[] = {
                                {"centres together", 0.0f, 1},
                                {"deep inside", 0.1f, 1},
                                {"half in", 0.5f * touch, 1},
                                {"sunk 2 cm", reachFor(p, dir, turn, -0.02f), 1},
                                {"sunk 1 mm", reachFor(p, dir, turn, -0.001f), 1},
                                {"0.9 cm apart", reachFor(p, dir, turn, 0.009f), -1},
                                {"1.1 cm apart", reachFor(p, dir, turn, 0.011f), off},
                                {"3 cm apart", reachFor(p, dir, turn, 0.03f), off},
                                {"far", touch + 1.0f, 0},
                            };
                            for (const Pose& pose : poses) {
                                SCOPED_TRACE(pose.what);
                                p.place(
                                    btTransform(turn, p.a.getWorldTransform().getOrigin() + dir * pose.t));
                                const Answer ref = ask(d.reference, *p.first, *p.second);
                                const Answer got = ask(d.ours, *p.first, *p.second);
                                EXPECT_EQ(got.touching, ref.touching);
                                if (pose.touching >= 0) {
                                    EXPECT_EQ(ref.touching, pose.touching == 1);
                                }
                                // Taken as plainly overlapping: one point at no depth where Bullet's is deep.
                                plain +=
                                    pose.t == 0.0f && std::abs(got.nearest) < 1e-3f && ref.nearest < -0.1f;
                                ++compared;
                            }
                        }
                }
    EXPECT_GT(compared, 0);
    // Every kind of pair but two spheres and a box with a sphere (in closed form already), each way
    // round, alone and as a child, in every direction and turn.
    EXPECT_EQ(plain, (Count * Count - 3) * 2 * 2 * 4 * 2);
}

// Many poses on lines through the trigger, each shape turned: every step's answer is Bullet's.
TEST(PhysicsTriggerPairs, PosesAlongLinesThroughTheTriggerAnswerAsBullet) {
    Dispatchers d;
    int touching = 0, total = 0;
    for (int ka = 0; ka < Count; ++ka)
        for (int kb = 0; kb < Count; ++kb) {
            Pair p(static_cast<Kind>(ka), static_cast<Kind>(kb), kb == Capsule, ka != Box);
            for (int line = 0; line < 6; ++line) {
                const float u = 0.7f * static_cast<float>(line);
                const btVector3 dir =
                    btVector3(std::cos(u), 0.5f * std::sin(2.0f * u), std::sin(u)).normalized();
                const btVector3 side = btVector3(0.13f * line, -0.07f * line, 0.05f);
                const btQuaternion turn(0.4f * line, 0.25f * line, 0.1f);
                for (int k = 0; k <= 200; ++k) {
                    const btScalar t = -2.5f + 0.025f * static_cast<btScalar>(k);
                    p.place(btTransform(turn, p.a.getWorldTransform().getOrigin() + side + dir * t));
                    const Answer ref = ask(d.reference, *p.first, *p.second);
                    const Answer got = ask(d.ours, *p.first, *p.second);
                    ASSERT_EQ(got.touching, ref.touching)
                        << kNames[ka] << " / " << kNames[kb] << " line " << line << " step " << k;
                    touching += ref.touching;
                    ++total;
                }
            }
        }
    // The lines pass through and well beyond.
    EXPECT_GT(touching, total / 5);
    EXPECT_LT(touching, total * 4 / 5);
}

// The test for "plainly inside" itself, at its edges.
TEST(PhysicsTriggerPairs, InsideByKeepsItsRoomFromEveryShapesSurface) {
    struct Case {
        const char* what;
        Kind kind;
        btVector3 local;
        bool inside;
    };
    const btVector3 side(std::cos(SIMD_PI / 8), 0, std::sin(SIMD_PI / 8));  // a side face's normal
    // Box core 0.56 x 0.36 x 0.46; sphere 0.45; capsule radius 0.3, half segment 0.6; hull faces at
    // y = +-0.5 and 0.8 cos(22.5 deg) = 0.739 across.
    const Case cases[] = {
        {"box, 1.1 cm inside the core's face", Box, {0.549f, 0, 0}, true},
        {"box, 0.9 cm inside the core's face", Box, {0.551f, 0, 0}, false},
        {"box, in the margin", Box, {0.58f, 0, 0}, false},
        {"sphere, 1.1 cm in", Sphere, {0, 0.439f, 0}, true},
        {"sphere, 0.9 cm in", Sphere, {0, 0.441f, 0}, false},
        {"capsule, beside the segment", Capsule, {0.289f, 0.5f, 0}, true},
        {"capsule, 1.1 cm in past the segment's end", Capsule, {0, 0.889f, 0}, true},
        {"capsule, 0.9 cm in past the end", Capsule, {0, 0.891f, 0}, false},
        {"hull, 1.1 cm under the top", Hull, {0, 0.489f, 0}, true},
        {"hull, 0.9 cm under the top", Hull, {0, 0.491f, 0}, false},
        {"hull, 0.9 cm inside a side", Hull, side * (0.7391f - 0.009f), false},
        {"hull, 1.1 cm inside a side", Hull, side * (0.7391f - 0.011f), true},
    };
    const btTransform pose(btQuaternion(0.5f, -0.3f, 0.2f), btVector3(-4, 1, 7));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto shape = make(c.kind);
        EXPECT_EQ(engine::physics::insideBy(*shape, pose, pose(c.local), 0.01f, &planesOf), c.inside);
    }
    // A hull whose faces are unknown is never taken as plainly inside.
    auto hull = make(Hull);
    EXPECT_FALSE(engine::physics::insideBy(*hull, pose, pose.getOrigin(), 0.01f, nullptr));
}

// A point at or a little beyond a shape's surface is brought inside it with the room asked for;
// one deep inside stays where it is.
TEST(PhysicsTriggerPairs, TowardsInsideBringsAPointWithinEachShape) {
    struct Case {
        const char* what;
        Kind kind;
        btVector3 local;
    };
    const Case cases[] = {
        {"box, on a face", Box, {0.6f, 0.1f, 0}},
        {"box, past a corner", Box, {0.7f, 0.5f, -0.6f}},
        {"sphere, on its surface", Sphere, {0, 0, 0.45f}},
        {"capsule, past its end", Capsule, {0.1f, 0.95f, 0}},
        {"hull, on its top", Hull, {0.2f, 0.5f, 0.1f}},
        {"hull, just off a side", Hull, {0.75f, 0, 0.3f}},
    };
    const btTransform pose(btQuaternion(0.5f, -0.3f, 0.2f), btVector3(-4, 1, 7));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto shape = make(c.kind);
        const btVector3 moved = engine::physics::towardsInside(*shape, pose, pose(c.local), 0.02f, &planesOf);
        EXPECT_TRUE(engine::physics::insideBy(*shape, pose, moved, 0.015f, &planesOf));
        EXPECT_LT((moved - pose(c.local)).length(), 0.3f);
        const btVector3 deep = pose(btVector3(0.01f, -0.02f, 0.03f));
        EXPECT_LT((engine::physics::towardsInside(*shape, pose, deep, 0.02f, &planesOf) - deep).length(),
                  1e-5f);
    }
}

// In a world: a flat eight-sided trigger disc (a convex mesh, top at 0.5 and 1 mm of margin over
// it) and a body's ball of radius 0.4 let down onto it, through its top and back up. The zone hears
// one enter, a stay for each step within 1 cm, and one exit.
TEST(PhysicsTriggerPairs, ABallLetDownIntoATriggerDiscEntersStaysAndLeavesOnce) {
    std::string vertices;
    for (int i = 0; i < 8; ++i)
        for (float y : {-0.15f, 0.5f}) {
            const float a = static_cast<float>(i) * SIMD_2_PI / 8.0f;
            vertices += (vertices.empty() ? "" : ", ") + std::string("[") +
                        std::to_string(3.0f * std::cos(a)) + ", " + std::to_string(y) + ", " +
                        std::to_string(3.0f * std::sin(a)) + "]";
        }
    // The hull is built from the points alone; two faces' worth of triangles make the mesh usable.
    fixture::World w;
    physics_test::registerProbe(w.engine);
    w.load(R"({ "objects": [
        { "name": "Disc", "position": [0, 0, 0], "components": [
            { "type": "MeshCollider", "isTrigger": true, "convex": true, "vertices": [)" +
           vertices + R"(], "triangles": [0, 2, 4, 1, 5, 3] }, { "type": "ContactProbe" } ] },
        { "name": "Ball", "position": [1, 2, 0.5], "components": [ { "type": "SphereCollider", "radius": 0.4 },
            { "type": "Rigidbody", "isKinematic": true } ] } ] })");
    auto& zone = *w.find("Disc")->get<physics_test::ContactProbe>().get();
    struct Step {
        const char* what;
        float y;  // the ball's centre
        std::vector<std::string> events;
    };
    const float top = 0.501f + 0.4f;  // the ball's centre where it meets the disc's rounded top
    const Step steps[] = {
        {"3 cm above", top + 0.03f, {}},
        {"1.1 cm above", top + 0.011f, {}},
        {"0.9 cm above", top + 0.009f, {"enter Ball", "stay Ball"}},
        {"sunk 1 cm", top - 0.01f, {"stay Ball"}},
        {"its centre at the top face", 0.5f, {"stay Ball"}},
        {"its centre inside", 0.2f, {"stay Ball"}},
        {"below, sunk 1 cm from under", -0.15f - 0.001f - 0.4f + 0.01f, {"stay Ball"}},
        {"1.1 cm under", -0.15f - 0.001f - 0.4f - 0.011f, {"exit Ball"}},
        {"back up, 0.9 cm above", top + 0.009f, {"enter Ball", "stay Ball"}},
        {"away", top + 1.0f, {"exit Ball"}},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        w.find("Ball")->transform().setPosition({1.0f, s.y, 0.5f});
        zone.clear();
        w.engine.step(0.02f);
        EXPECT_EQ(zone.events, s.events);
    }
}

}  // namespace
