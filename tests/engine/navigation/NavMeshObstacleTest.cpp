/*
 * Loads small JSON scenes into a fixture world, steps them, and checks how an obstacle affects
 * agents in two separate ways. With carving on it cuts a hole in the mesh, seen through
 * samplePosition, meshVersion and the paths agents get. With carving off the mesh stays whole and
 * the obstacle pushes agents aside as they move. Changes to a loaded obstacle are read by the
 * world's steps, so frames are run between a change and the checks on it.
 */
#include <gtest/gtest.h>

#include "NavScenes.h"
#include "engine/navigation/Navigation.h"
#include "support/Fixture.h"

using engine::NavigationWorld;
using engine::NavMeshAgent;
using engine::NavMeshObstacle;
using engine::Vec3;
using navtest::agent;
using navtest::flatDistance;
using navtest::floorBox;
using navtest::scene;
using navtest::wall;

namespace {

// Two rooms joined by one 2 m corridor through the wall at x = 0, with a door obstacle in it.
std::string twoRooms(const std::string& door) {
    // The door argument is raw JSON fields spliced in after the type, so it must be a
    // comma-separated list with no closing brace. The walls stop at z = -1 and z = 1, which leaves
    // the corridor between them.
    return scene({floorBox("Floor", -12, 12, -6, 6), wall("WallLeft", -0.2f, 0.2f, -6, -1),
                  wall("WallRight", -0.2f, 0.2f, 1, 6),
                  R"({"name": "Door", "position": [0, 1, 0], "components": [{"type": "NavMeshObstacle", )" +
                      door + "}]}",
                  agent("Walker", {-8, 0, 0})});
}

// At 2.4 deep the box reaches z = -1.2 to 1.2, past both wall ends, so no strip of mesh is left
// beside it.
const char* kBoxDoor = R"("shape": "box", "size": [0.3, 2, 2.4], "carving": true)";

}  // namespace

TEST(NavMeshObstacle, CarvingDoorClosesTheOnlyCorridorAndOpensItAgain) {
    fixture::World w;
    w.load(twoRooms(kBoxDoor));
    auto& a = *w.find("Walker")->get<NavMeshAgent>();
    auto& door = *w.find("Door")->get<NavMeshObstacle>();
    const Vec3 goal{8, 0, 0};

    // Carved: the goal is cut off, so the agent walks to the end of a partial path and stops.
    ASSERT_TRUE(a.setDestination(goal));
    // The walker starts at x = -8, so a whole path would measure about 16 and one ending before
    // the door under 8.
    EXPECT_LT(a.remainingDistance, 8.0f) << "measured to the near side of the door";
    w.runSeconds(6);
    EXPECT_LT(a.transform().position().x, -0.5f);
    EXPECT_EQ(a.velocity, Vec3(0.0f));
    EXPECT_LE(a.remainingDistance, a.stoppingDistance);

    // Carving off: the mesh opens, the same goal is whole again, but the obstacle itself still
    // keeps the agent out.
    door.carving = false;
    ASSERT_TRUE(a.setDestination(goal));
    w.runFrames(2);
    EXPECT_TRUE(a.hasPath);
    // The walker stands near x = -0.65, so the goal is over 8.5 away, while a leftover partial
    // path would measure almost nothing.
    EXPECT_GT(a.remainingDistance, 7.5f) << "a path to the goal itself";
    w.runSeconds(4);
    // Half the box's 0.3 thickness plus the agent radius of 0.5 gives 0.65; the bound leaves 0.05
    // of slack.
    EXPECT_LT(a.transform().position().x, -0.6f) << "held outside the obstacle";

    // The obstacle switched off: the agent walks through.
    door.setEnabled(false);
    // No new destination is set: the path held while blocked must still be usable once the door is
    // off.
    w.runSeconds(6);
    EXPECT_LT(flatDistance(a.transform().position(), goal), 0.05f);
}

TEST(NavMeshObstacle, CarvingSwitchedOnUnderWayStopsTheAgentShortOfTheDoor) {
    fixture::World w;
    w.load(twoRooms(R"("shape": "box", "size": [0.3, 2, 2.4], "carving": false)"));
    auto& a = *w.find("Walker")->get<NavMeshAgent>();
    auto& door = *w.find("Door")->get<NavMeshObstacle>();
    // Switched off before the goal is set, so the first path runs through the open corridor and
    // has to be given up midway.
    door.setEnabled(false);
    ASSERT_TRUE(a.setDestination({8, 0, 0}));
    w.runSeconds(1);
    door.setEnabled(true);
    door.carving = true;
    w.runSeconds(6);
    EXPECT_LT(a.transform().position().x, -0.5f);
    EXPECT_EQ(a.velocity, Vec3(0.0f));
}

TEST(NavMeshObstacle, WritingTheSameValueAgainCostsNothing) {
    fixture::World w;
    w.load(twoRooms(kBoxDoor));
    auto& door = *w.find("Door")->get<NavMeshObstacle>();
    auto* nav = w.engine.module<NavigationWorld>();
    w.runFrames(3);
    // Read after a few frames, so the hole cut for the loaded scene is already counted.
    const auto before = nav->meshVersion();
    for (int i = 0; i < 30; ++i) {
        door.carving = true;
        door.setEnabled(true);
        w.runFrames(1);
    }
    EXPECT_EQ(nav->meshVersion(), before);
    // A real change must raise the version, which shows that the equality above is not just a
    // counter that never moves.
    door.carving = false;
    w.runFrames(2);
    EXPECT_GT(nav->meshVersion(), before);
}

TEST(NavMeshObstacle, CarvedHoleFollowsShapeTurnAndGrowsByTheAgentRadius) {
    // A 6 m long box turned 30 degrees: its long axis runs along (cos 30, 0, -sin 30).
    struct Probe {
        const char* what;
        Vec3 point;
        bool mesh;
    };
    // 2.5 m along the turned axis is (2.5 cos 30, -2.5 sin 30) = (2.165, -1.25), within the half
    // length of 3. The grown half width is 0.2 + 0.5 = 0.7, which the line x = 0 crosses at z =
    // 0.7 / cos 30, about 0.81, between the last two probes.
    const Probe probes[] = {
        {"on the turned long axis", {2.165f, 0.1f, -1.25f}, false},
        {"mirrored across the x axis", {2.165f, 0.1f, 1.25f}, true},
        {"just inside the grown edge", {0, 0.1f, 0.6f}, false},
        {"beyond the grown edge", {0, 0.1f, 1.0f}, true},
    };
    fixture::World w;
    w.load(scene(
        {floorBox("Floor", -10, 10, -10, 10),
         R"({"name": "Slab", "position": [0, 1, 0], "rotation": [0, 30, 0], "components": [)"
         R"({"type": "NavMeshObstacle", "shape": "box", "size": [6, 2, 0.4], "carving": true}]})",
         R"({"name": "Post", "position": [-6, 1, -6], "components": [)"
         R"({"type": "NavMeshObstacle", "shape": "cylinder", "radius": 0.5, "height": 2, "carving": true}]})"}));
    for (const auto& p : probes) {
        SCOPED_TRACE(p.what);
        // The small search reach keeps a point inside the hole from snapping to mesh beyond its
        // edge.
        EXPECT_EQ(engine::samplePosition(p.point, 0.05f).has_value(), p.mesh);
    }
    // The post's hole: radius 0.5 grown by 0.5.
    EXPECT_FALSE(engine::samplePosition({-6, 0.1f, -5.1f}, 0.05f));
    // The hole's edge lies at z = -5: the point at -5.1 is 0.9 from the centre, this one 1.2.
    EXPECT_TRUE(engine::samplePosition({-6, 0.1f, -4.8f}, 0.05f));
}

TEST(NavMeshObstacle, MovedCarvingObstacleCarvesAtItsNewPlace) {
    fixture::World w;
    w.load(scene({floorBox("Floor", -10, 10, -10, 10),
                  R"({"name": "Crate", "position": [0, 0.5, 0], "components": [)"
                  R"({"type": "NavMeshObstacle", "shape": "box", "size": [1, 1, 1], "carving": true}]})"}));
    EXPECT_FALSE(engine::samplePosition({0, 0.1f, 0}, 0.1f));
    w.find("Crate")->transform().setPosition({5, 0.5f, 5});
    w.runFrames(2);
    // The old hole must close as well as the new one open.
    EXPECT_TRUE(engine::samplePosition({0, 0.1f, 0}, 0.1f));
    EXPECT_FALSE(engine::samplePosition({5, 0.1f, 5}, 0.1f));
}

TEST(NavMeshObstacle, NonCarvingCylinderTurnsAnAgentAside) {
    fixture::World w;
    w.load(scene({floorBox("Floor", -10, 10, -5, 5), agent("Walker", {-6, 0, 0}),
                  R"({"name": "Pillar", "position": [0, 1, 0], "components": [)"
                  R"({"type": "NavMeshObstacle", "shape": "cylinder", "radius": 0.6, "height": 2}]})"}));
    auto& a = *w.find("Walker")->get<NavMeshAgent>();
    ASSERT_TRUE(a.setDestination({6, 0, 0}));
    // Tracked on every frame, because the final position alone would not show whether the walker
    // cut through the pillar.
    float closest = 1e9f;
    for (int i = 0; i < 8 * 60; ++i) {
        w.runFrames(1);
        closest = std::min(closest, flatDistance(a.transform().position(), {0, 0, 0}));
    }
    // Pillar radius plus agent radius, less a millimetre for rounding.
    EXPECT_GE(closest, 0.6f + 0.5f - 1e-3f);
    EXPECT_LT(flatDistance(a.transform().position(), {6, 0, 0}), 0.05f) << "got past it";
}

TEST(NavMeshObstacle, AnAgentIsNotHeldOutOfAnObstacleOnItsOwnObject) {
    fixture::World w;
    w.load(scene({floorBox("Floor", -10, 10, -5, 5),
                  R"({"name": "Cart", "position": [-6, 0, 0], "components": [{"type": "NavMeshAgent"}, )"
                  R"({"type": "NavMeshObstacle", "shape": "box", "size": [1, 1, 1]}]})"}));
    auto& a = *w.find("Cart")->get<NavMeshAgent>();
    ASSERT_TRUE(a.setDestination({6, 0, 0}));
    // The agent starts at the centre of its own box, so being held out of it would keep it from
    // walking this straight line.
    w.runSeconds(6);
    EXPECT_LT(flatDistance(a.transform().position(), {6, 0, 0}), 0.05f);
}

TEST(NavMeshObstacle, UnknownShapeIsALoadErrorNamingTheField) {
    fixture::World w;
    const std::string err = w.tryLoad(scene({R"({"name": "Door", "components": [)"
                                             R"({"type": "NavMeshObstacle", "shape": "sphere"}]})"}));
    EXPECT_NE(err.find("shape"), std::string::npos) << err;
    EXPECT_NE(err.find(R"(expected "box" or "cylinder")"), std::string::npos) << err;
}
