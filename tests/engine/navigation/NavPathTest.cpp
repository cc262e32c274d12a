// The path query: the way a walker takes over the mesh as its turning corners, round walls, short of
// a carved doorway, and nothing off the mesh.
#include <gtest/gtest.h>

#include "NavScenes.h"
#include "engine/navigation/Navigation.h"
#include "support/Fixture.h"

using engine::NavigationWorld;
using engine::NavMeshObstacle;
using engine::Vec3;
using navtest::flatDistance;
using navtest::floorBox;
using navtest::scene;
using navtest::wall;

namespace {

float length(const engine::NavMeshPath& p) {
    float n = 0.0f;
    for (size_t i = 1; i < p.corners.size(); ++i) n += flatDistance(p.corners[i - 1], p.corners[i]);
    return n;
}

}  // namespace

TEST(NavPath, CornersGoRoundAWallAndStopShortOfAClosedDoorway) {
    fixture::World w;
    // A long wall with one doorway at its north end, a door obstacle that carves in it, and a box
    // far out of the floor's reach.
    w.load(scene({floorBox("Floor", -10, 10, -10, 10), wall("Wall", -0.2f, 0.2f, -10, 6),
                  R"({"name": "Door", "position": [0, 1, 8], "components": [{"type": "NavMeshObstacle", )"
                  R"("shape": "box", "size": [0.4, 2, 4.4], "carving": true}]})"}));
    auto& nav = *w.engine.module<NavigationWorld>();
    auto& door = *w.find("Door")->get<NavMeshObstacle>();
    const Vec3 from{-5, 0, -5}, to{5, 0, -5};

    // The doorway carved shut: the way ends on this side, and says it is partial.
    const auto shut = nav.calculatePath(from, to);
    ASSERT_TRUE(shut);
    EXPECT_FALSE(shut->complete);
    EXPECT_LT(shut->corners.back().x, 0.0f);

    // Opened, once a fixed step has seen it: the way goes through the doorway.
    door.carving = false;
    w.runFrames(2);
    const auto open = nav.calculatePath(from, to);
    ASSERT_TRUE(open);
    EXPECT_TRUE(open->complete);
    ASSERT_GE(open->corners.size(), 3u) << "it turns at the doorway";
    EXPECT_LT(flatDistance(open->corners.front(), from), 0.1f);
    EXPECT_LT(flatDistance(open->corners.back(), to), 0.1f);
    EXPECT_GT(length(*open), 25.0f) << "round the wall's end, not through it";
    for (const Vec3& c : open->corners) EXPECT_TRUE(c.x < -0.2f || c.x > 0.2f || c.z > 6.0f);
    // The free function asks the current engine's mesh.
    const auto same = engine::calculatePath(from, to);
    ASSERT_TRUE(same);
    EXPECT_EQ(same->corners.size(), open->corners.size());

    // An end off the mesh by more than a snap: none.
    EXPECT_FALSE(nav.calculatePath(from, {300, 0, 300}));
    EXPECT_FALSE(nav.calculatePath({300, 0, 300}, to));
}

TEST(NavPath, NoMeshNoPath) {
    fixture::World w;
    w.load(scene({wall("Wall", -0.2f, 0.2f, -1, 1)}));
    EXPECT_FALSE(w.engine.module<NavigationWorld>()->calculatePath({-1, 0, 0}, {1, 0, 0}));
}
