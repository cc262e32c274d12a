#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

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

namespace {

std::string blockerCullObstacle(const std::string& name, const Vec3& at, const std::string& fields) {
    return R"({"name": ")" + name + R"(", "position": )" + navtest::vec(at) +
           R"(, "components": [{"type": "NavMeshObstacle", )" + fields + "}]}";
}

const char* kBlockerCullPillar = R"("shape": "cylinder", "radius": 0.3, "height": 2)";

}  // namespace

// An agent skips the exact tests of obstacles whose bounds are nowhere near its step; one that
// comes near, or that it comes near, or that reaches it from far off, holds it out as before.
TEST(NavBlockerCull, AnObstacleThatComesWithinReachHoldsTheAgentOut) {
    struct Case {
        const char* what;
        Vec3 start, goal;
        std::string obstacle;  // the second obstacle ("Far" is always there, a kilometre away)
        int framesBefore;      // walked before the change
        std::function<void(fixture::World&, NavMeshAgent&)> change;
        // Where the agent must never be from the change on (true: it is held out).
        std::function<bool(const Vec3&)> heldOut;
    };
    const auto outsidePillar = [](Vec3 c) {
        return [c](const Vec3& p) { return flatDistance(p, c) >= 0.3f + 0.5f - 1e-3f; };
    };
    const Case cases[] = {
        {"an obstacle from far off is moved into the way",
         {-6, 0, 0},
         {6, 0, 0},
         blockerCullObstacle("Near", {0, 1, 900}, kBlockerCullPillar),
         30,
         [](fixture::World& w, NavMeshAgent&) {
             w.find("Near")->transform().setPosition({2, 1, 0});
         },
         outsidePillar({2, 0, 0})},
        // Found by where its centre lies across x: it passes "Far" on its way in.
        {"an obstacle from beyond the others is moved into the way",
         {-6, 0, 0},
         {6, 0, 0},
         blockerCullObstacle("Near", {1900, 1, 0}, kBlockerCullPillar),
         30,
         [](fixture::World& w, NavMeshAgent&) {
             w.find("Near")->transform().setPosition({2, 1, 0});
         },
         outsidePillar({2, 0, 0})},
        {"one obstacle leaves as another is moved into the way",
         {-6, 0, 0},
         {6, 0, 0},
         blockerCullObstacle("Near", {1900, 1, 0}, kBlockerCullPillar),
         30,
         [](fixture::World& w, NavMeshAgent&) {
             w.find("Far")->get<NavMeshObstacle>()->setEnabled(false);
             w.find("Near")->transform().setPosition({2, 1, 0});
         },
         outsidePillar({2, 0, 0})},
        {"the agent is warped beside an obstacle it was far from",
         {-15, 0, -15},
         {-15, 0, -10},
         blockerCullObstacle("Near", {12, 1, 12}, kBlockerCullPillar),
         10,
         [](fixture::World&, NavMeshAgent& a) {
             ASSERT_TRUE(a.warp({8, 0, 12}));
             ASSERT_TRUE(a.setDestination({16, 0, 12}));
         },
         outsidePillar({12, 0, 12})},
        {"a carving obstacle in the way stops carving",
         {-6, 0, 0},
         {6, 0, 0},
         blockerCullObstacle("Near", {2, 1, 0}, std::string(kBlockerCullPillar) + R"(, "carving": true)"),
         10,
         [](fixture::World& w, NavMeshAgent& a) {
             w.find("Near")->get<NavMeshObstacle>()->carving = false;
             ASSERT_TRUE(a.setDestination({6, 0, 0}));
         },
         outsidePillar({2, 0, 0})},
        {"a long wall of an obstacle whose middle is far from the way",
         {-6, 0, 0},
         {6, 0, 0},
         blockerCullObstacle("Near", {3, 1, 14}, R"("shape": "box", "size": [0.4, 2, 30])"),
         0,
         [](fixture::World&, NavMeshAgent&) {},
         [](const Vec3& p) { return p.x <= 3 - 0.2f - 0.5f + 1e-3f; }},
        // Its middle lies 16 m along x from the agent, its near end across the way.
        {"a long wall along x whose middle is far from the way",
         {-6, 0, 0},
         {6, 0, 0},
         blockerCullObstacle("Near", {14, 1, 0}, R"("shape": "box", "size": [30, 2, 0.4])"),
         0,
         [](fixture::World&, NavMeshAgent&) {},
         [](const Vec3& p) { return p.x <= -1 - 0.5f + 1e-3f || std::abs(p.z) >= 0.2f + 0.5f - 1e-3f; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fixture::World w;
        w.load(scene({floorBox("Floor", -20, 20, -20, 20), agent("Walker", c.start),
                      blockerCullObstacle("Far", {1000, 1, 1000}, kBlockerCullPillar), c.obstacle}));
        auto& a = *w.find("Walker")->get<NavMeshAgent>();
        ASSERT_TRUE(a.setDestination(c.goal));
        w.runFrames(c.framesBefore);
        c.change(w, a);
        int firstInside = -1;
        for (int i = 0; i < 6 * 60 && firstInside < 0; ++i) {
            w.runFrames(1);
            if (!c.heldOut(a.transform().position())) firstInside = i;
        }
        EXPECT_EQ(firstInside, -1) << "inside at " << a.transform().position().x << ", "
                                   << a.transform().position().z;
    }
}

// Pushed out of an obstacle it stood in, the agent can land far from where it stood, in another
// obstacle its step would not have reached: that one holds it out too.
TEST(NavBlockerCull, APushFarOutOfOneObstacleIsHeldOutOfTheNextOne) {
    fixture::World w;
    // The agent stands in the big box, 7.5 m from its nearest side (grown by the agent radius);
    // the pillar stands just past that side, 8.2 m from the agent.
    w.load(scene({floorBox("Floor", -20, 20, -20, 20), agent("Walker", {-1, 0, 0}),
                  blockerCullObstacle("Big", {0, 1, 0}, R"("shape": "box", "size": [16, 2, 16])"),
                  blockerCullObstacle("Pillar", {-9.2f, 1, 0}, kBlockerCullPillar)}));
    auto& a = *w.find("Walker")->get<NavMeshAgent>();
    ASSERT_TRUE(a.setDestination({6, 0, 0}));
    float closest = 1e9f;
    for (int i = 0; i < 30; ++i) {
        w.runFrames(1);
        closest = std::min(closest, flatDistance(a.transform().position(), {-9.2f, 0, 0}));
    }
    EXPECT_LT(closest, 1.5f) << "pushed out by the big box's near side";
    EXPECT_GE(closest, 0.3f + 0.5f - 1e-3f);
}

// An obstacle switched off (the last of the list, all else as it was) holds no one out any more.
TEST(NavBlockerCull, AnObstacleSwitchedOffLetsTheAgentThrough) {
    fixture::World w;
    w.load(scene({floorBox("Floor", -20, 20, -20, 20), agent("Walker", {-6, 0, 0}),
                  blockerCullObstacle("Far", {1000, 1, 1000}, kBlockerCullPillar),
                  blockerCullObstacle("Near", {0, 1, 0}, kBlockerCullPillar)}));
    auto& a = *w.find("Walker")->get<NavMeshAgent>();
    ASSERT_TRUE(a.setDestination({6, 0, 0}));
    w.runFrames(10);
    w.find("Near")->get<NavMeshObstacle>()->setEnabled(false);
    float closest = 1e9f;
    for (int i = 0; i < 6 * 60 && a.hasPath; ++i) {
        w.runFrames(1);
        closest = std::min(closest, flatDistance(a.transform().position(), {0, 0, 0}));
    }
    EXPECT_LT(closest, 0.1f) << "walks straight over where it stood";
    EXPECT_FALSE(a.hasPath);
}
