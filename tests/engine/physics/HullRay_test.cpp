// Rays against convex hulls: the test that spares the library's cast must never change its answer.
// Each ray is cast by the library alone and with the test first; both must agree bit for bit, and
// the test must spare the rays it is there for.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <random>

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <LinearMath/btGeometryUtil.h>
#include <btBulletCollisionCommon.h>

#include "engine/physics/HullRay.h"
#include "support/Fixture.h"

using namespace engine;

namespace hull_ray_test {

// A hull as the physics world builds one, set down turned and far from the origin so that the
// casts work in coordinates like the house's.
struct Hull {
    const char* name;
    btAlignedObjectArray<btVector3> points;
    btAlignedObjectArray<btVector3> planes;
    std::vector<glm::dvec4> faces;
    btConvexHullShape shape;
    btCollisionObject object;
    btTransform pose;

    Hull(const char* n, const std::vector<btVector3>& pts) : name(n) {
        for (const btVector3& p : pts) {
            shape.addPoint(p, false);
            points.push_back(p);
        }
        shape.recalcLocalAabb();
        shape.setMargin(0.001f);
        btGeometryUtil::getPlaneEquationsFromVertices(points, planes);
        faces = physics::hullFaces(points);
        pose = btTransform(btQuaternion(btVector3(0.3f, 1.0f, 0.2f).normalized(), 0.7f),
                           btVector3(40, 1.5f, -25));
        object.setCollisionShape(&shape);
        object.setWorldTransform(pose);
    }
    btVector3 world(const btVector3& local) const { return pose * local; }
};

// A 16-sided disc, 2 m out and 0.65 m high (bottom at -0.15): the zones round the hunters' feet.
std::vector<btVector3> disc(float radius, float low, float high) {
    std::vector<btVector3> pts;
    for (int i = 0; i < 16; ++i) {
        const float a = static_cast<float>(i) * 6.2831853f / 16.0f;
        pts.emplace_back(radius * std::cos(a), low, radius * std::sin(a));
        pts.emplace_back(radius * std::cos(a), high, radius * std::sin(a));
    }
    return pts;
}

std::vector<btVector3> slab() {  // 2 m square, 2 cm thick
    std::vector<btVector3> pts;
    for (float x : {-1.0f, 1.0f})
        for (float y : {-0.01f, 0.01f})
            for (float z : {-1.0f, 1.0f}) pts.emplace_back(x, y, z);
    return pts;
}

std::vector<btVector3> octahedron() {
    return {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
}

std::vector<btVector3> flatSquare() {  // no thickness at all
    return {{-1, 0, -1}, {1, 0, -1}, {1, 0, 1}, {-1, 0, 1}};
}

struct Answer {
    std::optional<float> fraction;
    btVector3 normal{0, 0, 0};
    bool operator==(const Answer& o) const {
        return fraction == o.fraction && normal.x() == o.normal.x() && normal.y() == o.normal.y() &&
               normal.z() == o.normal.z();
    }
};

// The library's cast of the one shape, set up as the queries set it up.
Answer libraryAlone(const Hull& h, const btVector3& from, const btVector3& to, float limit) {
    struct Relay : btCollisionWorld::RayResultCallback {
        Answer answer;
        explicit Relay(float limit) {
            m_flags = btTriangleRaycastCallback::kF_FilterBackfaces;
            m_closestHitFraction = limit;
        }
        btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool) override {
            answer = {r.m_hitFraction, r.m_hitNormalLocal};
            m_closestHitFraction = r.m_hitFraction;
            return r.m_hitFraction;
        }
    } relay(limit);
    btTransform a = btTransform::getIdentity(), b = btTransform::getIdentity();
    a.setOrigin(from);
    b.setOrigin(to);
    btCollisionWorld::rayTestSingle(a, b, const_cast<btCollisionObject*>(&h.object), &h.shape, h.pose, relay);
    return relay.answer;
}

// The same ray in the hull's frame, as the queries put it there.
bool spared(const Hull& h, const btVector3& from, const btVector3& to, float limit) {
    const btMatrix3x3 back = h.pose.getBasis().transpose();
    const btVector3 s = back * (from - h.pose.getOrigin()), r = back * (to - from);
    const double scale = from.length() + h.pose.getOrigin().length();
    return physics::hullRayFindsNothing({s.x(), s.y(), s.z()}, {r.x(), r.y(), r.z()}, h.planes, h.faces,
                                        h.shape.getMargin(), scale, limit);
}

Answer withTest(const Hull& h, const btVector3& from, const btVector3& to, float limit) {
    if (spared(h, from, to, limit)) return {};
    return libraryAlone(h, from, to, limit);
}

struct Row {
    const char* name;
    int hull;             // 0 disc, 1 slab, 2 octahedron, 3 flat square
    btVector3 from, dir;  // in the hull's frame
    float length, limit;
    bool spared;  // the library's cast is not needed
    bool hits;    // the library finds an entry
};

// clang-format off
const Row kHullRayRows[] = {
    {"disc, down through its middle", 0, {0.3f, 3, 0.2f}, {0, -1, 0}, 10, 1, false, true},
    {"disc, down a metre beside it", 0, {3, 3, 0}, {0, -1, 0}, 10, 1, true, false},
    {"disc, from its top face down", 0, {0.4f, 0.5f, -0.3f}, {0, -1, 0}, 5, 1, true, false},
    {"disc, from its top face up", 0, {0.4f, 0.5f, -0.3f}, {0, 1, 0}, 5, 1, true, false},
    {"disc, from its top face across", 0, {0.4f, 0.5f, -0.3f}, {0.2f, -0.1f, 1}, 8, 1, true, false},
    {"disc, from 0.3 mm over its top, down", 0, {0, 0.5003f, 0}, {0, -1, 0}, 5, 1, true, false},
    {"disc, from 3 mm over its top, down", 0, {0, 0.503f, 0}, {0, -1, 0}, 5, 1, false, false},
    {"disc, from 3 cm over its top, down", 0, {0, 0.53f, 0}, {0, -1, 0}, 5, 1, false, true},
    {"disc, from inside, across", 0, {0, 0.1f, 0}, {1, 0, 0}, 8, 1, true, false},
    {"disc, level 5 mm over its top", 0, {-4, 0.505f, 0}, {1, 0, 0}, 8, 1, false, true},
    {"disc, level 20 cm over its top", 0, {-4, 0.7f, 0}, {1, 0, 0}, 8, 1, true, false},
    {"disc, grazing its rim", 0, {-4, 0.2f, 1.99f}, {1, 0, 0}, 8, 1, false, true},
    {"disc, heading away", 0, {0, 2, 0}, {0.1f, 1, 0}, 8, 1, true, false},
    {"disc, met beyond the nearest hit", 0, {0, 3, 0}, {0, -1, 0}, 10, 0.2f, true, false},
    {"disc, met just before the nearest hit", 0, {0, 3, 0}, {0, -1, 0}, 10, 0.26f, false, true},
    {"disc, an unlimited ray onto it", 0, {0, 3, 0}, {0, -1, 0.01f}, 100000, 1, false, true},
    {"disc, an unlimited ray passing 5 m by", 0, {7, 3, 0}, {0, 0, 1}, 100000, 1, true, false},
    {"slab, through it broadside", 1, {0.2f, 2, 0.3f}, {0, -1, 0}, 5, 1, false, true},
    {"slab, along its plane into its edge", 1, {-3, 0, 0.2f}, {1, 0, 0}, 5, 1, false, true},
    {"slab, level 3 cm over it", 1, {-3, 0.04f, 0}, {1, 0, 0}, 6, 1, false, false},
    {"slab, level 30 cm over it", 1, {-3, 0.3f, 0}, {1, 0, 0}, 6, 1, true, false},
    {"slab, from its face down", 1, {0.2f, 0.01f, 0.3f}, {0, -1, 0}, 5, 1, true, false},
    {"octahedron, onto a vertex", 2, {0, 0, -5}, {0, 0, 1}, 10, 1, false, true},
    {"octahedron, grazing an edge", 2, {0.45f, 0, -5}, {0, 0, 1}, 10, 1, false, true},
    {"octahedron, 5 mm past a vertex", 2, {0, 1.005f, -5}, {0, 0, 1}, 10, 1, false, false},
    {"octahedron, 10 cm past a vertex", 2, {0, 1.1f, -5}, {0, 0, 1}, 10, 1, true, false},
    {"octahedron, parallel to a face, just off it", 2, {-2, 1.01f, 0}, {1, -1, 0}, 4, 1, false, true},
    {"octahedron, from a vertex outward", 2, {0, 1, 0}, {0, 1, 0}, 4, 1, true, false},
    {"flat square, down through it", 3, {0.2f, 2, 0.1f}, {0, -1, 0}, 5, 1, false, true},
    {"flat square, level 20 cm over it", 3, {-3, 0.2f, 0}, {1, 0, 0}, 6, 1, true, false},
    {"flat square, from its face down", 3, {0.2f, 0, 0.1f}, {0, -1, 0}, 5, 1, false, false},
};
// clang-format on

struct Hulls {
    Hull disc{"disc", hull_ray_test::disc(2, -0.15f, 0.5f)}, slab{"slab", hull_ray_test::slab()},
        octa{"octahedron", octahedron()}, flat{"flat square", flatSquare()};
    const Hull& operator[](int i) const { return i == 0 ? disc : i == 1 ? slab : i == 2 ? octa : flat; }
};

TEST(HullRay, EachRayKeepsTheLibrarysAnswerAndTheClearOnesAreSpared) {
    const Hulls hulls;
    for (const Row& r : kHullRayRows) {
        SCOPED_TRACE(r.name);
        const Hull& h = hulls[r.hull];
        const btVector3 from = h.world(r.from);
        const btVector3 to = from + h.pose.getBasis() * r.dir.normalized() * r.length;
        const Answer alone = libraryAlone(h, from, to, r.limit);
        EXPECT_EQ(alone.fraction.has_value(), r.hits) << (alone.fraction ? *alone.fraction : -1.0f);
        EXPECT_EQ(spared(h, from, to, r.limit), r.spared);
        EXPECT_TRUE(withTest(h, from, to, r.limit) == alone);
    }
}

// Random rays about each hull: from all round it, from points on and just off its faces and
// vertices, passing close by, at every reach. Not one answer may move; most rays are spared.
TEST(HullRay, RandomRaysKeepTheLibrarysAnswer) {
    const Hulls hulls;
    std::mt19937 rng(61);
    std::uniform_real_distribution<float> unit(-1.0f, 1.0f), share(0.0f, 1.0f);
    for (int k = 0; k < 4; ++k) {
        const Hull& h = hulls[k];
        SCOPED_TRACE(h.name);
        int spares = 0, hits = 0, differ = 0;
        const int rays = 4000;
        for (int i = 0; i < rays; ++i) {
            btVector3 start;
            const int kind = i % 4;
            if (kind == 0) {  // anywhere round it
                start = btVector3(unit(rng), unit(rng), unit(rng)) * 4.0f;
            } else {  // on a vertex or between two, then nudged by up to 4 mm
                const btVector3& a = h.points[static_cast<int>(share(rng) * (h.points.size() - 1))];
                const btVector3& b = h.points[static_cast<int>(share(rng) * (h.points.size() - 1))];
                start = kind == 1 ? a : a.lerp(b, share(rng));
                if (kind == 3) start += btVector3(unit(rng), unit(rng), unit(rng)) * 0.004f;
            }
            // Aimed at a point near the hull, or anywhere.
            const btVector3 aim = i % 3 == 0 ? btVector3(unit(rng), unit(rng), unit(rng)) * 1.2f
                                             : start + btVector3(unit(rng), unit(rng), unit(rng));
            if ((aim - start).length() < 1e-3f) continue;
            const float length = i % 7 == 0 ? 100000.0f : 0.5f + 10.0f * share(rng);
            const float limit = i % 2 == 0 ? 1.0f : share(rng);
            const btVector3 from = h.world(start);
            const btVector3 to = from + h.pose.getBasis() * (aim - start).normalized() * length;
            const Answer alone = libraryAlone(h, from, to, limit);
            hits += alone.fraction.has_value();
            spares += spared(h, from, to, limit);
            if (!(withTest(h, from, to, limit) == alone)) ++differ;
        }
        EXPECT_EQ(differ, 0);
        EXPECT_GT(hits, rays / 40);
        EXPECT_GT(spares, rays / 8);
    }
}

TEST(HullRay, FacesAreTheHullsOwnAndAFlatHullHasNone) {
    btAlignedObjectArray<btVector3> box;
    for (const btVector3& p : slab()) box.push_back(p);
    box.push_back(btVector3(0.2f, 0, 0.3f));  // a point inside adds no face
    const std::vector<glm::dvec4> faces = physics::hullFaces(box);
    ASSERT_EQ(faces.size(), 6u);
    for (const glm::dvec4& f : faces) {
        const glm::dvec3 n(f);
        EXPECT_NEAR(glm::length(n), 1.0, 1e-12);
        const int axis = std::abs(n.x) > 0.5 ? 0 : std::abs(n.y) > 0.5 ? 1 : 2;
        EXPECT_NEAR(std::abs(n[axis]), 1.0, 1e-9);
        EXPECT_NEAR(-f.w, axis == 1 ? 0.01 : 1.0, 1e-7);  // outward, through the face
    }
    EXPECT_TRUE(physics::withinFaces({0.9, 0.0, -0.9}, faces, 0.0));
    EXPECT_TRUE(physics::withinFaces({0.0, 0.0104, 0.0}, faces, 5e-4));
    EXPECT_FALSE(physics::withinFaces({0.0, 0.0106, 0.0}, faces, 5e-4));
    EXPECT_FALSE(physics::withinFaces({1.001, 0.0, 0.0}, faces, 5e-4));

    btAlignedObjectArray<btVector3> flat;
    for (const btVector3& p : flatSquare()) flat.push_back(p);
    EXPECT_TRUE(physics::hullFaces(flat).empty());
    EXPECT_FALSE(physics::withinFaces({0.0, 0.0, 0.0}, {}, 1.0));
}

// In the hull's own frame a ray can run exactly along a face: clear only beyond the slack.
TEST(HullRay, ARayAlongAFaceIsClearOnlyBeyondTheSlack) {
    const Hull slab("slab", hull_ray_test::slab());
    const double slack = physics::hullRaySlack(0.001, 10.0);
    const glm::dvec3 along(6.0, 0.0, 0.0);
    EXPECT_TRUE(physics::rayClearOfHull({-3.0, 0.05, 0.0}, along, slab.planes, slack, 1.0));
    EXPECT_FALSE(physics::rayClearOfHull({-3.0, 0.03, 0.0}, along, slab.planes, slack, 1.0));
    EXPECT_FALSE(physics::rayClearOfHull({-3.0, 0.0, 0.0}, along, slab.planes, slack, 1.0));
    // Into its edge at a third of the way: clear only for a reach short of the slack before it.
    EXPECT_TRUE(physics::rayClearOfHull({-3.0, 0.0, 0.0}, along, slab.planes, slack, 0.32));
    EXPECT_FALSE(physics::rayClearOfHull({-3.0, 0.0, 0.0}, along, slab.planes, slack, 0.33));
    EXPECT_FALSE(physics::rayClearOfHull({-3.0, 0.05, 0.0}, along, {}, slack, 1.0));  // no planes: ask
}

// Through the world: a ray ends just past a hull or short of it, and a hull scaled or given new
// points is answered for its new shape at once (its faces go with the shape).
TEST(HullRay, TheWorldsRaysMeetAHullAsItStandsReshapedOrNot) {
    fixture::World w;
    w.load(R"({ "objects": [ { "name": "Block", "position": [3, 0, 2], "static": true, "components": [
        { "type": "MeshCollider", "convex": true,
          "vertices": [[-0.5, -0.5, -0.5], [0.5, -0.5, -0.5], [0.5, 0.5, -0.5], [-0.5, 0.5, -0.5],
                       [-0.5, -0.5, 0.5], [0.5, -0.5, 0.5], [0.5, 0.5, 0.5], [-0.5, 0.5, 0.5]],
          "triangles": [0, 2, 1, 0, 3, 2, 4, 5, 6, 4, 6, 7, 0, 1, 5, 0, 5, 4,
                        3, 7, 6, 3, 6, 2, 0, 4, 7, 0, 7, 3, 1, 2, 6, 1, 6, 5] } ] } ] })");
    w.runFrames(1);
    auto block = w.find("Block");
    auto& physics = *w.engine.module<PhysicsWorld>();
    const Vec3 onTop(3.1f, 0.5f, 2.1f), beside(3.8f, 2.0f, 2.0f), down(0, -1, 0);
    // From its top face it meets nothing; a metre beside, nothing.
    EXPECT_FALSE(physics.raycast(onTop, down, 5, physics::kAllLayers));
    EXPECT_FALSE(physics.raycast(beside, down, 5, physics::kAllLayers));

    // A ray that ends just past its top meets it, one and all; one that ends short of it, not.
    const Vec3 over(3.0f, 2.5f, 2.0f);
    auto reached = physics.raycast(over, down, 2.05f, physics::kAllLayers);
    ASSERT_TRUE(reached);
    EXPECT_NEAR(reached->distance, 2.0f, 1e-2f);
    EXPECT_EQ(physics.raycastAll(over, down, 2.05f, physics::kAllLayers).size(), 1u);
    EXPECT_FALSE(physics.raycast(over, down, 1.95f, physics::kAllLayers));

    // Half as high: that start is 25 cm over its top now.
    block->transform().setLocalScale(Vec3(1, 0.5f, 1));
    auto hit = physics.raycast(onTop, down, 5, physics::kAllLayers);
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->distance, 0.25f, 1e-2f);

    // Twice as wide: the ray beside it comes down on it.
    block->transform().setLocalScale(Vec3(2, 0.5f, 2));
    hit = physics.raycast(beside, down, 5, physics::kAllLayers);
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->distance, 1.75f, 1e-2f);

    // New points twice as high under the half scale: its top is back at the start.
    auto mesh = block->get<MeshCollider>();
    std::vector<Vec3> points = mesh->vertices;
    for (Vec3& p : points) p.y *= 2.0f;
    mesh->vertices = points;
    EXPECT_FALSE(physics.raycast(onTop, down, 5, physics::kAllLayers));
}

}  // namespace hull_ray_test
