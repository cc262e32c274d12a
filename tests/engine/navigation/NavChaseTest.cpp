// Chasing a goal that moves every step: the path is kept and its end moved, and the agent still
// goes, and stops, where searching the whole path again at every step would take it.
#include <gtest/gtest.h>

#include <vector>

#include "NavScenes.h"
#include "engine/navigation/Navigation.h"
#include "support/Fixture.h"

using engine::NavigationWorld;
using engine::NavMeshAgent;
using engine::Vec3;
using navtest::agent;
using navtest::box;
using navtest::flatDistance;
using navtest::floorBox;
using navtest::scene;
using navtest::wall;

namespace {

// A chase course: the rooms, the hunter in them, and the goal's walk at 2 m/s, after which it
// stands still.
struct Course {
    const char* what;
    std::string scene;
    std::vector<Vec3> route;
};

const std::string kHunterAt = R"("stoppingDistance": 1.5)";

// Two rooms joined by a doorway at x in [4, 6], a table in the far one; the hunter outruns the
// goal through the doorway and round the table.
Course throughTheDoor() {
    return {"through the doorway",
            scene({floorBox("Floor", -10, 10, -10, 10), wall("Wall", -10, 4, -0.2f, 0.2f),
                   wall("Wall2", 6, 10, -0.2f, 0.2f), box("Table", {0, 0.4f, 5}, {3, 0.8f, 1.5f}),
                   agent("Hunter", {-6, 0, -6}, R"("speed": 3, )" + kHunterAt)}),
            {{5, 0, -3}, {5, 0, 3}, {2, 0, 7.5f}, {-2, 0, 7.5f}, {-4, 0, 3}}};
}

// Doorways at both ends of the wall; the goal goes out by one and back by the other while a slow
// hunter lags behind, so that the short way to it turns round on the way.
Course roundTheLoop() {
    return {"round the loop",
            scene({floorBox("Floor", -10, 10, -10, 10), wall("West", -10, -6, -0.2f, 0.2f),
                   wall("Middle", -4, 4, -0.2f, 0.2f), wall("East", 6, 10, -0.2f, 0.2f),
                   agent("Hunter", {8, 0, -8}, R"("speed": 0.6, )" + kHunterAt)}),
            {{5, 0, -3}, {5, 0, 3}, {-5, 0, 3}, {-5, 0, -3}, {-2, 0, -6}}};
}

Vec3 goalAt(const Course& course, int step) {
    const auto& route = course.route;
    float left = static_cast<float>(step) * 2.0f * engine::Time::kFixedDeltaTime;
    for (size_t i = 0; i + 1 < route.size(); ++i) {
        const float leg = engine::math::distance(route[i], route[i + 1]);
        if (left <= leg) return route[i] + (route[i + 1] - route[i]) * (left / leg);
        left -= leg;
    }
    return route.back();
}

struct ChaseRun {
    std::vector<Vec3> positions;  // the agent's, after each step
    uint64_t searches = 0;
    float remaining = 0.0f;
    Vec3 velocity{0.0f};
};

// `research`: every step, drop the path first so that the goal is searched for from scratch.
ChaseRun chase(const Course& course, bool research, int steps) {
    fixture::World w;
    w.load(course.scene);
    auto& hunter = *w.find("Hunter")->get<NavMeshAgent>();
    auto& nav = *w.engine.module<NavigationWorld>();
    const uint64_t before = nav.pathSearches();
    ChaseRun run;
    for (int i = 0; i < steps; ++i) {
        if (research) {
            const Vec3 v = hunter.velocity;
            hunter.resetPath();
            hunter.velocity = v;
        }
        hunter.setDestination(goalAt(course, i));
        w.engine.step(engine::Time::kFixedDeltaTime);
        run.positions.push_back(hunter.transform().position());
    }
    run.searches = nav.pathSearches() - before;
    run.remaining = hunter.remainingDistance;
    run.velocity = hunter.velocity;
    return run;
}

}  // namespace

TEST(NavChase, AChaseGoesAndStopsWhereSearchingAnewEveryStepWould) {
    constexpr int kSteps = 3000;  // the goal walks for 13 s at most, then stands
    for (const Course& course : {throughTheDoor(), roundTheLoop()}) {
        SCOPED_TRACE(course.what);
        const ChaseRun kept = chase(course, false, kSteps);
        const ChaseRun searched = chase(course, true, kSteps);
        ASSERT_EQ(kept.positions.size(), searched.positions.size());
        float worst = 0.0f;
        for (size_t i = 0; i < kept.positions.size(); ++i)
            worst = std::max(worst, engine::math::distance(kept.positions[i], searched.positions[i]));
        // Within a polygon the goal's end is moved, not searched for, so a hunter lagging far
        // behind can part from the searching one for a while (by half a metre round the loop).
        EXPECT_LT(worst, 0.6f) << "the two chases part on the way";
        EXPECT_LT(engine::math::distance(kept.positions.back(), searched.positions.back()), 0.05f);
        // Both stand within the stopping distance of where the goal stopped.
        for (const ChaseRun* r : {&kept, &searched}) {
            EXPECT_EQ(r->velocity, Vec3(0.0f));
            EXPECT_LE(r->remaining, 1.5f);
            EXPECT_NEAR(flatDistance(r->positions.back(), goalAt(course, kSteps)), 1.5f, 0.05f);
        }
        EXPECT_EQ(searched.searches, static_cast<uint64_t>(kSteps));
        EXPECT_LT(kept.searches, 10u);
    }
}

TEST(NavChase, APathIsSearchedAnewWhenItsGoalJumpsWandersFarOrCrossesAWall) {
    fixture::World w;
    // A thin wall and a slim agent, so that a small move of the goal can take it across.
    w.load(scene({floorBox("Floor", -10, 10, -10, 10), wall("Wall", -10, 6, -0.1f, 0.1f),
                  agent("Hunter", {-6, 0, -6}, R"("speed": 3, "stoppingDistance": 1.5)")},
                 R"({"agentRadius": 0.1})"));
    auto& hunter = *w.find("Hunter")->get<NavMeshAgent>();
    auto& nav = *w.engine.module<NavigationWorld>();
    auto step = [&](const Vec3& goal) {
        const uint64_t before = nav.pathSearches();
        EXPECT_TRUE(hunter.setDestination(goal));
        w.engine.step(engine::Time::kFixedDeltaTime);
        return nav.pathSearches() - before;
    };
    EXPECT_EQ(step({-3, 0, -2}), 1u);
    EXPECT_EQ(step({-3, 0, -2}), 0u);
    EXPECT_EQ(step({2, 0, -5}), 1u) << "jumped";
    for (float z = -4.9f; z < -3.45f; z += 0.1f) EXPECT_EQ(step({2, 0, z}), 0u) << "walked to z " << z;
    // Gone 2 m in small moves: searched again, as its own track need no longer be the short way.
    uint64_t searched = 0;
    for (float z = -3.4f; z < -0.35f; z += 0.1f) searched += step({2, 0, z});
    EXPECT_GE(searched, 1u);
    EXPECT_LE(searched, 2u);
    // Just across the wall: the path must now go round by the opening at x = 6.
    EXPECT_EQ(step({2, 0, 0.4f}), 1u) << "the wall came between";
    EXPECT_GT(hunter.remainingDistance, 8.0f);
    EXPECT_NEAR(hunter.destination.z, 0.4f, 1e-4f);
}
