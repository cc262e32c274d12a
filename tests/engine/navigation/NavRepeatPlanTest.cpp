// A goal asked for again by an agent that reached it (a guard at its post, every step) gets the
// answer of the last plan made from where it stands without a search, while nothing that plan read
// has changed: the mesh, where the agent stands, the goal. Anything else plans afresh.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>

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

const Vec3 kPost{4, 0, 4};

// The fields a plan reports, compared bit for bit.
struct Answer {
    bool ok = false;
    bool hasPath = false;
    bool pathComplete = false;
    Vec3 destination{0.0f};
    float remainingDistance = 0.0f;
};

Answer answerOf(bool ok, const NavMeshAgent& a) {
    return {ok, a.hasPath, a.pathComplete, a.destination, a.remainingDistance};
}

bool sameBits(const Answer& x, const Answer& y) {
    return x.ok == y.ok && x.hasPath == y.hasPath && x.pathComplete == y.pathComplete &&
           std::memcmp(&x.destination, &y.destination, sizeof x.destination) == 0 &&
           std::memcmp(&x.remainingDistance, &y.remainingDistance, sizeof(float)) == 0;
}

struct Case {
    const char* what;
    std::function<void(fixture::World&, NavMeshAgent&)> change;
    uint64_t searches;   // path searches the repeated goal costs after the change
    Vec3 goal = kPost;   // the goal asked for after the change
    bool moves = false;  // the answer differs from the one before the change
};

}  // namespace

TEST(NavRepeatPlan, AReachedGoalAskedAgainIsPlannedAfreshWheneverWhatThePlanReadChanged) {
    const auto step = [](fixture::World& w) { w.engine.step(engine::Time::kFixedDeltaTime); };
    const Case cases[] = {
        {"nothing", [](fixture::World&, NavMeshAgent&) {}, 0},
        {"a step of the world", [&](fixture::World& w, NavMeshAgent&) { step(w); }, 0},
        {"the agent turned on the spot",
         [&](fixture::World& w, NavMeshAgent& a) {
             a.transform().setRotation(engine::math::euler({0, 90, 0}));
             step(w);
         },
         0},
        {"held still and let go",
         [&](fixture::World& w, NavMeshAgent& a) {
             a.isStopped = true;
             step(w);
             a.isStopped = false;
         },
         0},
        {"a non-carving obstacle moved beside it",
         [&](fixture::World& w, NavMeshAgent&) {
             w.find("Pillar")->transform().setPosition({5.5f, 1, 4});
             step(w);
         },
         0},
        {"the mesh rebuilt",
         [](fixture::World& w, NavMeshAgent&) { w.engine.module<NavigationWorld>()->rebuild(); }, 1},
        {"a carving obstacle moved far off",
         [&](fixture::World& w, NavMeshAgent&) {
             w.find("Crate")->transform().setPosition({-8, 0.5f, 8});
             step(w);
         },
         1},
        {"a carving obstacle switched off",
         [&](fixture::World& w, NavMeshAgent&) {
             w.find("Crate")->get<NavMeshObstacle>()->carving = false;
             step(w);
         },
         1},
        // The hole takes the goal's polygon: a reused answer would walk the agent into it.
        {"a carving obstacle moved onto the goal",
         [&](fixture::World& w, NavMeshAgent&) {
             w.find("Crate")->transform().setPosition({4, 0.5f, 4});
             step(w);
         },
         1, kPost, true},
        {"warped onto its own spot",
         [](fixture::World&, NavMeshAgent& a) { a.warp(a.transform().position()); }, 1},
        {"its object moved a metre",
         [](fixture::World&, NavMeshAgent& a) {
             a.transform().setPosition(a.transform().position() + Vec3(1, 0, 0));
         },
         1, kPost, true},
        {"its path reset", [](fixture::World&, NavMeshAgent& a) { a.resetPath(); }, 1},
        {"disabled and enabled",
         [](fixture::World&, NavMeshAgent& a) {
             a.setEnabled(false);
             a.setEnabled(true);
         },
         1},
        {"asked for a goal a hair away", [](fixture::World&, NavMeshAgent&) {}, 1, kPost + Vec3(1e-4f, 0, 0),
         true},
        // Its last plan from no path was made elsewhere: standing at the goal is not that question.
        {"walked away and back",
         [&](fixture::World& w, NavMeshAgent& a) {
             for (const Vec3 to : {Vec3(0, 0, 4), kPost}) {
                 ASSERT_TRUE(a.setDestination(to));
                 for (int i = 0; i < 600 && a.hasPath; ++i) step(w);
                 ASSERT_FALSE(a.hasPath);
             }
         },
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fixture::World w;
        // The way to the post turns round the wall's end; the crate carves a hole far from it.
        w.load(
            scene({floorBox("Floor", -10, 10, -10, 10), wall("Wall", -10, 6, -0.2f, 0.2f),
                   R"({"name": "Crate", "position": [-8, 0.5, -8], "components": [)"
                   R"({"type": "NavMeshObstacle", "shape": "box", "size": [1, 1, 1], "carving": true}]})",
                   R"({"name": "Pillar", "position": [8, 1, 8], "components": [{"type": "NavMeshObstacle", )"
                   R"("shape": "cylinder", "radius": 0.3, "height": 2, "carving": false}]})",
                   agent("Guard", {-5, 0, -5}, R"("speed": 4)")}));
        auto& nav = *w.engine.module<NavigationWorld>();
        auto& a = *w.find("Guard")->get<NavMeshAgent>();
        ASSERT_TRUE(a.setDestination(kPost));
        for (int i = 0; i < 600 && a.hasPath; ++i) step(w);
        ASSERT_FALSE(a.hasPath) << "at its post";
        ASSERT_LT(flatDistance(a.transform().position(), kPost), 1e-2f);

        // The first ask from the post searches (the last plan was made at the start); the next is it.
        uint64_t seen = nav.pathSearches();
        const Answer first = answerOf(a.setDestination(kPost), a);
        EXPECT_EQ(nav.pathSearches() - seen, 1u);
        step(w);
        ASSERT_FALSE(a.hasPath);
        seen = nav.pathSearches();
        const Answer again = answerOf(a.setDestination(kPost), a);
        EXPECT_EQ(nav.pathSearches() - seen, 0u);
        EXPECT_TRUE(sameBits(first, again));
        step(w);
        ASSERT_FALSE(a.hasPath);

        c.change(w, a);
        seen = nav.pathSearches();
        const Answer after = answerOf(a.setDestination(c.goal), a);
        EXPECT_EQ(nav.pathSearches() - seen, c.searches);
        EXPECT_TRUE(after.ok && after.hasPath);
        if (c.moves)
            EXPECT_FALSE(sameBits(after, first));
        else
            EXPECT_TRUE(sameBits(after, first));
        // Whatever came, the agent walks the answer: at its post it stays; sent off it, it gets there.
        for (int i = 0; i < 600 && a.hasPath; ++i) step(w);
        EXPECT_FALSE(a.hasPath);
        EXPECT_LT(flatDistance(a.transform().position(), after.destination), 2e-3f);
    }
}

// Within one polygon the search still depends on where the agent stands: the last plan from no
// path, made on the other side of a block, is not the answer once the agent has walked across.
TEST(NavRepeatPlan, TheSameGoalFromElsewhereInTheSamePolygonIsSearchedFromThere) {
    fixture::World w;
    w.load(scene({floorBox("Floor", -10, 10, -10, 10), wall("Block", -1, 1, -1, 1),
                  agent("Guard", {-1, 0, -2}, R"("speed": 4)")}));
    auto& nav = *w.engine.module<NavigationWorld>();
    auto& a = *w.find("Guard")->get<NavMeshAgent>();
    const auto step = [&] { w.engine.step(engine::Time::kFixedDeltaTime); };
    const Vec3 goal{0, 0, 6};
    ASSERT_TRUE(a.setDestination(goal));
    step();
    EXPECT_LT(a.velocity.x, 0.0f) << "round the block's left";
    // Sent a metre across before it got far, it stands on the block's right when asked again.
    ASSERT_TRUE(a.setDestination({0.5f, 0, -2}));
    for (int i = 0; i < 600 && a.hasPath; ++i) step();
    ASSERT_FALSE(a.hasPath);
    const uint64_t seen = nav.pathSearches();
    ASSERT_TRUE(a.setDestination(goal));
    EXPECT_EQ(nav.pathSearches() - seen, 1u);
    step();
    EXPECT_GT(a.velocity.x, 0.0f) << "round the block's right";
}
