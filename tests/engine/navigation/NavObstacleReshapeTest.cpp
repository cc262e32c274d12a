#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "NavScenes.h"
#include "engine/navigation/Navigation.h"
#include "support/Fixture.h"

using engine::NavMeshAgent;
using engine::NavMeshObstacle;
using engine::Vec3;
using navtest::agent;
using navtest::flatDistance;
using navtest::floorBox;
using navtest::scene;

// A non-carving obstacle holds agents out of where it is now: whatever moved it or reshaped it
// since the last step (its object, a parent, a field).
TEST(NavObstacleReshape, AnAgentIsHeldOutOfTheObstacleAsItIsNowAfterAnyChange) {
    struct Case {
        const char* what;
        std::function<void(fixture::World& w, engine::GameObject& mount, NavMeshObstacle& o)> change;
        Vec3 center;     // where the obstacle is after the change
        float keepAway;  // the least flat distance from there an agent keeps
    };
    const Case cases[] = {
        {"nothing", [](fixture::World&, engine::GameObject&, NavMeshObstacle&) {}, {0, 0, 0}, 0.6f + 0.5f},
        {"the parent moves",
         [](fixture::World&, engine::GameObject& m, NavMeshObstacle&) {
             m.transform().setPosition({2, 0, 0});
         },
         {2, 0, 0},
         0.6f + 0.5f},
        {"the parent grows",
         [](fixture::World&, engine::GameObject& m, NavMeshObstacle&) {
             m.transform().setLocalScale(Vec3(2.5f));
         },
         {0, 0, 0},
         1.5f + 0.5f},
        {"the obstacle's object moves",
         [](fixture::World&, engine::GameObject&, NavMeshObstacle& o) {
             o.transform().setLocalPosition({-2, 1, 0});
         },
         {-2, 0, 0},
         0.6f + 0.5f},
        {"its centre",
         [](fixture::World&, engine::GameObject&, NavMeshObstacle& o) {
             o.center = {2.5f, 0, 0};
         },
         {2.5f, 0, 0},
         0.6f + 0.5f},
        {"its radius",
         [](fixture::World&, engine::GameObject&, NavMeshObstacle& o) { o.radius = 1.5f; },
         {0, 0, 0},
         1.5f + 0.5f},
        {"a box now",
         [](fixture::World&, engine::GameObject&, NavMeshObstacle& o) {
             o.shape = engine::NavObstacleShape::Box;
         },
         {0, 0, 0},
         1.5f + 0.5f},
        {"a box, then its size",
         [](fixture::World& w, engine::GameObject&, NavMeshObstacle& o) {
             o.shape = engine::NavObstacleShape::Box;
             w.runFrames(2);
             o.size = {5, 2, 5};
         },
         {0, 0, 0},
         2.5f + 0.5f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fixture::World w;
        w.load(scene(
            {floorBox("Floor", -10, 10, -5, 5), agent("Walker", {-6, 0, 0}),
             R"({"name": "Mount", "children": [{"name": "Pillar", "position": [0, 1, 0], "components": [)"
             R"({"type": "NavMeshObstacle", "shape": "cylinder", "radius": 0.6, "height": 2,)"
             R"( "size": [3, 2, 3]}]}]})"}));
        auto& a = *w.find("Walker")->get<NavMeshAgent>();
        w.runFrames(3);  // steps with the obstacle where it was
        c.change(w, *w.find("Mount"), *w.find("Pillar")->get<NavMeshObstacle>());
        ASSERT_TRUE(a.setDestination({6, 0, 0}));
        float closest = 1e9f;
        for (int i = 0; i < 10 * 60; ++i) {
            w.runFrames(1);
            closest = std::min(closest, flatDistance(a.transform().position(), c.center));
        }
        EXPECT_GE(closest, c.keepAway - 1e-3f);
        // Head on, a box stops the walker at its face; round a pillar it slides on.
        if (w.find("Pillar")->get<NavMeshObstacle>()->shape == engine::NavObstacleShape::Cylinder) {
            EXPECT_LT(flatDistance(a.transform().position(), {6, 0, 0}), 0.05f) << "got past it";
        }
    }
}
