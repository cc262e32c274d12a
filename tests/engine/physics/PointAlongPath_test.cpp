// A point kept at the end of a path from an eye, or just off the first solid thing the path meets:
// the open path, a wall and a floor on the way, the levelled heading, and what the path skips.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Api.h"
#include "engine/physics/PointAlongPath.h"
#include "support/Fixture.h"

using namespace engine;

namespace {

// The eye 2 m up at the origin, facing +z; the point's path goes 1 m ahead, then 2 m ahead and down
// to 0.5 m over the floor. A wall stands across z `wallZ` on `wallLayer`, a trigger or not.
std::string pointAlongPathScene(float wallZ, int wallLayer, bool wallIsTrigger) {
    return R"({ "objects": [
    { "name": "Floor", "static": true, "position": [0, -0.5, 0], "components": [
        { "type": "BoxCollider", "size": [20, 1, 20] } ] },
    { "name": "Wall", "static": true, "layer": )" +
           std::to_string(wallLayer) + R"(, "position": [0, 1, )" + std::to_string(wallZ) +
           R"(], "components": [
        { "type": "BoxCollider", "size": [4, 2, 0.2], "isTrigger": )" +
           (wallIsTrigger ? "true" : "false") + R"( } ] },
    { "name": "Eye", "position": [0, 2, 0] },
    { "name": "Point", "components": [
        { "type": "PointAlongPath", "origin": "@Eye", "path": [[0, -0.5, 1], [0, -1.5, 2], [0, -3, 2]],
          "clearance": 0.25, "levelled": true, "layerMask": -5 } ] }
] })";
}

struct PathWorld : fixture::World {
    Vec3 point() {
        engine.step(0.02f);
        find("Point")->get<PointAlongPath>()->place();
        return find("Point")->transform().position();
    }
};

void expectNear(const Vec3& a, const Vec3& b, const std::string& what) {
    EXPECT_NEAR(a.x, b.x, 1e-3f) << what;
    EXPECT_NEAR(a.y, b.y, 1e-3f) << what;
    EXPECT_NEAR(a.z, b.z, 1e-3f) << what;
}

TEST(PointAlongPath, StopsJustOffTheFirstSolidThingItsPathMeets) {
    struct Case {
        const char* what;
        float wallZ;
        int layer;
        bool trigger;
        Vec3 expected;
    };
    const Case cases[] = {
        // Past the path's ground end: it meets the floor under its last leg, 0.25 over it.
        {"open floor", 10, 0, false, {0, 0.25f, 2}},
        // Across the first leg (at z 0.7, its near face 0.6): 0.25 back toward the eye's side.
        {"wall close by", 0.7f, 0, false, {0, 1.7f, 0.35f}},
        // Across the second leg (near face 1.4): short of it, on the eye's side.
        {"wall further", 1.5f, 0, false, {0, 1.1f, 1.15f}},
        {"a trigger is no wall", 0.7f, 0, true, {0, 0.25f, 2}},
        {"a layer the mask leaves out", 0.7f, 2, false, {0, 0.25f, 2}},
    };
    for (const Case& c : cases) {
        PathWorld w;
        w.load(pointAlongPathScene(c.wallZ, c.layer, c.trigger));
        expectNear(w.point(), c.expected, c.what);
    }
}

TEST(PointAlongPath, LevelledItTurnsWithTheHeadingAloneAndKeepsItsPlaceLookingStraightDown) {
    PathWorld w;
    w.load(pointAlongPathScene(10, 0, false));
    auto& eye = w.find("Eye")->transform();
    // Facing east and looking 60 degrees down: the same path, turned east.
    eye.setRotation(math::euler(Vec3(60, 90, 0)));
    expectNear(w.point(), {2, 0.25f, 0}, "east, looking down");
    // Straight down there is no heading: the point stays where it was.
    eye.setRotation(math::euler(Vec3(90, 0, 0)));
    expectNear(w.point(), {2, 0.25f, 0}, "straight down");
    // Not levelled, the path pitches with the look.
    w.find("Point")->get<PointAlongPath>()->levelled = false;
    eye.setRotation(math::euler(Vec3(0, 0, 0)));
    expectNear(w.point(), {0, 0.25f, 2}, "not levelled, level look");
    eye.setRotation(math::euler(Vec3(-90, 0, 0)));
    const Vec3 up = w.point();
    EXPECT_GT(up.y, 2.5f) << "looking straight up, the path goes up";
}

// Frames alone never move it: only a read's ask does, from where the origin stands then.
TEST(PointAlongPath, StaysPutUntilAskedToPlaceItself) {
    PathWorld w;
    w.load(pointAlongPathScene(10, 0, false));
    auto& point = w.find("Point")->transform();
    point.setPosition(Vec3(5, 5, 5));
    for (int i = 0; i < 3; ++i) w.engine.step(0.02f);
    expectNear(point.position(), {5, 5, 5}, "after three frames");
    w.find("Eye")->transform().setPosition(Vec3(1, 2, 0));
    w.find("Point")->get<PointAlongPath>()->place();
    expectNear(point.position(), {1, 0.25f, 2}, "asked, from the eye moved 1 m east");
}

}  // namespace
