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
// since the last step (its object, a parent, a field). Its world shape is kept between steps, and
// worked out again only on one of those signals.
TEST(NavObstacleReshape, AnAgentIsHeldOutOfTheObstacleAsItIsNowAfterAnyChange) {
    using Change = std::function<void(fixture::World & w, engine::GameObject & mount, NavMeshObstacle & o)>;
    struct Case {
        const char* what;
        Change change;
        Vec3 center;        // where the obstacle is after the change
        float keepAway;     // the least flat distance from there an agent keeps; 0: it walks through
        uint64_t reshapes;  // shapes worked out from the change to the end of the walk
        Vec3 box{0.0f};     // a box's half extents across, grown by the agent radius, which it keeps out of
    };
    const Case cases[] = {
        {"nothing", [](fixture::World&, engine::GameObject&, NavMeshObstacle&) {}, {0, 0, 0}, 0.6f + 0.5f, 0},
        {"the parent moves",
         [](fixture::World&, engine::GameObject& m, NavMeshObstacle&) {
             m.transform().setPosition({2, 0, 0});
         },
         {2, 0, 0},
         0.6f + 0.5f,
         1},
        {"the parent grows",
         [](fixture::World&, engine::GameObject& m, NavMeshObstacle&) {
             m.transform().setLocalScale(Vec3(2.5f));
         },
         {0, 0, 0},
         1.5f + 0.5f,
         1},
        {"the obstacle's object moves",
         [](fixture::World&, engine::GameObject&, NavMeshObstacle& o) {
             o.transform().setLocalPosition({-2, 1, 0});
         },
         {-2, 0, 0},
         0.6f + 0.5f,
         1},
        {"the obstacle's object grows",
         [](fixture::World&, engine::GameObject&, NavMeshObstacle& o) {
             o.transform().setLocalScale({2, 1, 2});
         },
         {0, 0, 0},
         1.2f + 0.5f,
         1},
        {"moved under another parent",
         [](fixture::World& w, engine::GameObject&, NavMeshObstacle& o) {
             o.transform().setParent(&w.find("Shelf")->transform(), false);
         },
         {3, 0, 0},
         0.6f + 0.5f,
         1},
        // A wall across the way turned end on: the walker is held out of where it lies now.
        {"turned",
         [](fixture::World& w, engine::GameObject&, NavMeshObstacle& o) {
             o.shape = engine::NavObstacleShape::Box;
             o.size = {0.4f, 2, 3};
             w.runFrames(2);
             o.transform().setLocalRotation(engine::math::euler({0, 90, 0}));
         },
         {0, 0, 0},
         0.2f + 0.5f,
         2,
         {1.5f + 0.5f, 0, 0.2f + 0.5f}},
        {"its centre",
         [](fixture::World&, engine::GameObject&, NavMeshObstacle& o) {
             o.center = {2.5f, 0, 0};
         },
         {2.5f, 0, 0},
         0.6f + 0.5f,
         1},
        {"its radius",
         [](fixture::World&, engine::GameObject&, NavMeshObstacle& o) { o.radius = 1.5f; },
         {0, 0, 0},
         1.5f + 0.5f,
         1},
        // Half out of the walker's height, then shrunk out of it: nothing holds it out any more.
        {"its height",
         [](fixture::World& w, engine::GameObject&, NavMeshObstacle& o) {
             o.center = {0, 1.2f, 0};
             w.runFrames(2);
             o.height = 0.2f;
         },
         {0, 0, 0},
         0.0f,
         2},
        {"a box now",
         [](fixture::World&, engine::GameObject&, NavMeshObstacle& o) {
             o.shape = engine::NavObstacleShape::Box;
         },
         {0, 0, 0},
         1.5f + 0.5f,
         1,
         {1.5f + 0.5f, 0, 1.5f + 0.5f}},
        {"a box, then its size",
         [](fixture::World& w, engine::GameObject&, NavMeshObstacle& o) {
             o.shape = engine::NavObstacleShape::Box;
             w.runFrames(2);
             o.size = {5, 2, 5};
         },
         {0, 0, 0},
         2.5f + 0.5f,
         2,
         {2.5f + 0.5f, 0, 2.5f + 0.5f}},
        // Neither changes its shape: it is kept, and it holds the walker out again.
        {"carving for a while, then not",
         [](fixture::World& w, engine::GameObject&, NavMeshObstacle& o) {
             o.carving = true;
             w.runFrames(2);
             o.carving = false;
         },
         {0, 0, 0},
         0.6f + 0.5f,
         0},
        {"switched off and on",
         [](fixture::World& w, engine::GameObject&, NavMeshObstacle& o) {
             o.setEnabled(false);
             w.runFrames(2);
             o.setEnabled(true);
         },
         {0, 0, 0},
         0.6f + 0.5f,
         0},
        {"switched off, moved and on",
         [](fixture::World& w, engine::GameObject&, NavMeshObstacle& o) {
             o.setEnabled(false);
             w.runFrames(2);
             o.transform().setLocalPosition({2, 1, 0});
             o.setEnabled(true);
         },
         {2, 0, 0},
         0.6f + 0.5f,
         1},
        // The new one, most often at the freed one's address and in its place in the list.
        {"destroyed and another made",
         [](fixture::World& w, engine::GameObject&, NavMeshObstacle& o) {
             auto& pillar = o.gameObject();
             w.engine.destroy(o);
             w.runFrames(1);
             auto made = pillar.add<NavMeshObstacle>();
             made->radius = 0.6f;
             made->center = {-2, 0, 0};
         },
         {-2, 0, 0},
         0.6f + 0.5f,
         1},
        {"the mesh rebuilt",
         [](fixture::World& w, engine::GameObject&, NavMeshObstacle&) {
             w.engine.module<engine::NavigationWorld>()->rebuild();
         },
         {0, 0, 0},
         0.6f + 0.5f,
         0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fixture::World w;
        w.load(scene(
            {floorBox("Floor", -10, 10, -5, 5), agent("Walker", {-6, 0, 0}),
             R"({"name": "Shelf", "position": [3, 0, 0]})",
             R"({"name": "Mount", "children": [{"name": "Pillar", "position": [0, 1, 0], "components": [)"
             R"({"type": "NavMeshObstacle", "shape": "cylinder", "radius": 0.6, "height": 2,)"
             R"( "size": [3, 2, 3]}]}]})"}));
        auto& nav = *w.engine.module<engine::NavigationWorld>();
        auto& a = *w.find("Walker")->get<NavMeshAgent>();
        w.runFrames(2);
        const uint64_t kept = nav.obstacleReshapes();
        w.runFrames(2);  // steps with the obstacle where it was, its shape kept
        EXPECT_EQ(nav.obstacleReshapes(), kept);
        c.change(w, *w.find("Mount"), *w.find("Pillar")->get<NavMeshObstacle>());
        ASSERT_TRUE(a.setDestination({6, 0, 0}));
        float closest = 1e9f;
        bool inBox = false;
        for (int i = 0; i < 10 * 60; ++i) {
            w.runFrames(1);
            const Vec3 p = a.transform().position();
            closest = std::min(closest, flatDistance(p, c.center));
            inBox = inBox || (std::abs(p.x - c.center.x) < c.box.x - 1e-3f &&
                              std::abs(p.z - c.center.z) < c.box.z - 1e-3f);
        }
        EXPECT_EQ(nav.obstacleReshapes() - kept, c.reshapes);
        if (c.keepAway > 0.0f)
            EXPECT_GE(closest, c.keepAway - 1e-3f);
        else
            EXPECT_LT(closest, 0.05f) << "walked round what is not there";
        EXPECT_FALSE(inBox);
        // Head on, a box stops the walker at its face; round a pillar it slides on.
        if (c.box.x == 0.0f) {
            EXPECT_LT(flatDistance(a.transform().position(), {6, 0, 0}), 0.05f) << "got past it";
        }
    }
}

// A carving obstacle's hole is cut for the shape kept since: it is cut again where the obstacle is
// now after any signal that shape reads, and stays as it is while none came.
TEST(NavObstacleReshape, AHoleIsCutAgainWhereTheObstacleIsNowAfterAnyChange) {
    using Change = std::function<void(fixture::World & w, engine::GameObject & mount, NavMeshObstacle & o)>;
    const auto moveTo = [](Vec3 at) {
        return [at](fixture::World&, engine::GameObject&, NavMeshObstacle& o) {
            o.transform().setLocalPosition(at);
        };
    };
    struct Case {
        const char* what;
        Change change;
        Vec3 hole;  // off the mesh after the change
        Vec3 open;  // on it
    };
    const Case cases[] = {
        {"nothing", [](fixture::World&, engine::GameObject&, NavMeshObstacle&) {}, {0, 0, 0}, {3, 0, 0}},
        {"its object moved", moveTo({4, 0.5f, 0}), {4, 0, 0}, {0, 0, 0}},
        {"its parent moved",
         [](fixture::World&, engine::GameObject& m, NavMeshObstacle&) {
             m.transform().setPosition({0, 0, 4});
         },
         {0, 0, 4},
         {0, 0, 0}},
        {"a bar turned",
         [](fixture::World& w, engine::GameObject&, NavMeshObstacle& o) {
             o.size = {4, 1, 0.4f};
             w.runFrames(2);
             o.transform().setLocalRotation(engine::math::euler({0, 90, 0}));
         },
         {0, 0, 1.6f},
         {1.6f, 0, 0}},
        {"grown",
         [](fixture::World&, engine::GameObject&, NavMeshObstacle& o) {
             o.transform().setLocalScale({3, 1, 3});
         },
         {1.5f, 0, 0},
         {2.7f, 0, 0}},
        {"its centre written",
         [](fixture::World&, engine::GameObject&, NavMeshObstacle& o) {
             o.center = {-4, 0, 0};
         },
         {-4, 0, 0},
         {0, 0, 0}},
        {"switched off, moved and on",
         [&](fixture::World& w, engine::GameObject& m, NavMeshObstacle& o) {
             o.setEnabled(false);
             w.runFrames(2);
             moveTo({4, 0.5f, 0})(w, m, o);
             o.setEnabled(true);
         },
         {4, 0, 0},
         {0, 0, 0}},
        {"carving off, moved and on",
         [&](fixture::World& w, engine::GameObject& m, NavMeshObstacle& o) {
             o.carving = false;
             w.runFrames(2);
             moveTo({4, 0.5f, 0})(w, m, o);
             o.carving = true;
         },
         {4, 0, 0},
         {0, 0, 0}},
        {"destroyed and another made",
         [](fixture::World& w, engine::GameObject&, NavMeshObstacle& o) {
             auto& crate = o.gameObject();
             w.engine.destroy(o);
             w.runFrames(1);
             auto made = crate.add<NavMeshObstacle>();
             made->shape = engine::NavObstacleShape::Box;
             made->center = {4, 0, 0};
             made->carving = true;
         },
         {4, 0, 0},
         {0, 0, 0}},
        {"the mesh rebuilt",
         [](fixture::World& w, engine::GameObject&, NavMeshObstacle&) {
             w.engine.module<engine::NavigationWorld>()->rebuild();
         },
         {0, 0, 0},
         {3, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fixture::World w;
        w.load(scene(
            {floorBox("Floor", -10, 10, -10, 10),
             R"({"name": "Mount", "children": [{"name": "Crate", "position": [0, 0.5, 0], "components": [)"
             R"({"type": "NavMeshObstacle", "shape": "box", "size": [1, 1, 1], "carving": true}]}]})"}));
        auto& nav = *w.engine.module<engine::NavigationWorld>();
        w.runFrames(2);
        const uint64_t version = nav.meshVersion();
        w.runFrames(2);
        EXPECT_EQ(nav.meshVersion(), version) << "cut again with nothing changed";
        c.change(w, *w.find("Mount"), *w.find("Crate")->get<NavMeshObstacle>());
        w.runFrames(2);
        EXPECT_FALSE(engine::samplePosition(c.hole + Vec3(0, 0.1f, 0), 0.05f));
        EXPECT_TRUE(engine::samplePosition(c.open + Vec3(0, 0.1f, 0), 0.05f));
    }
}
