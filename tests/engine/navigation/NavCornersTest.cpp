// Measuring a path reuses the last corner search while the agent's corridor stands, and searches
// again as soon as the agent, its goal or the mesh under it has changed.
#include <gtest/gtest.h>

#include <functional>

#include "NavScenes.h"
#include "engine/navigation/Navigation.h"
#include "support/Fixture.h"

using engine::NavigationWorld;
using engine::NavMeshAgent;
using engine::Vec3;
using navtest::agent;
using navtest::floorBox;
using navtest::scene;
using navtest::wall;

TEST(NavCorners, ASearchIsReusedUntilTheAgentItsGoalOrTheMeshChanges) {
    fixture::World w;
    // The way to the goal turns round the wall's end; the post, carved later, stands tiles away.
    w.load(scene({floorBox("Floor", -10, 30, -10, 30), wall("Wall", -10, 4, -0.2f, 0.2f),
                  R"({"name": "Post", "position": [25, 1, 25], "components": [{"type": "NavMeshObstacle", )"
                  R"("shape": "cylinder", "radius": 0.5, "height": 2, "carving": false}]})",
                  agent("Hunter", {-6, 0, -6}, R"("speed": 3)")}));
    auto& hunter = *w.find("Hunter")->get<NavMeshAgent>();
    auto& post = *w.find("Post")->get<engine::NavMeshObstacle>();
    auto& nav = *w.engine.module<NavigationWorld>();
    uint64_t seen = nav.cornerSearches();
    const auto searches = [&] {
        const uint64_t n = nav.cornerSearches() - seen;
        seen = nav.cornerSearches();
        return n;
    };
    const auto step = [&] { w.engine.step(engine::Time::kFixedDeltaTime); };

    ASSERT_TRUE(hunter.setDestination({-6, 0, 6}));
    EXPECT_EQ(searches(), 1u);
    const float planned = hunter.remainingDistance;
    EXPECT_GT(planned, 20.0f) << "round the wall's end";

    // Standing still on the same corridor: the plan's corners serve every step.
    hunter.isStopped = true;
    step();
    step();
    EXPECT_EQ(searches(), 0u);
    EXPECT_EQ(hunter.remainingDistance, planned);

    // The goal moves: searched again, and measured to the new end.
    ASSERT_TRUE(hunter.setDestination({-6, 0, 7}));
    EXPECT_EQ(searches(), 1u);
    const float moved = hunter.remainingDistance;
    // A metre further on, the last leg (about 12 m long, crossing back over the wall's end) grows by half a
    // metre.
    EXPECT_NEAR(moved, planned + 0.5f, 0.05f);

    // The mesh changes far from the path: the corridor's ends and polygons stay, but the mesh
    // under them is not the one searched on.
    post.carving = true;
    step();
    EXPECT_GE(searches(), 1u);
    EXPECT_EQ(hunter.remainingDistance, moved);
    step();
    EXPECT_EQ(searches(), 0u);

    // The agent walks: the step measures from where it now stands.
    hunter.isStopped = false;
    step();
    EXPECT_EQ(searches(), 1u) << "the search at the start of the step is the one in hand";
    EXPECT_LT(hunter.remainingDistance, moved);
    const float walked = hunter.remainingDistance;
    step();
    EXPECT_EQ(searches(), 1u);
    EXPECT_LT(hunter.remainingDistance, walked);
}

// A search goes on from the turns the agent's last search found (to a goal that moved, from where
// it has walked to) and gives Detour's own corners bit for bit; what the turns depend on changing
// lets them go: the mesh carved or whole again or built anew, the agent warped, a new goal.
TEST(NavCorners, TurnsKeptFromTheLastSearchGiveDetoursOwnCorners) {
    fixture::World w;
    // Small tiles, so that the way crosses many tile edges; walls staggered so that it turns often.
    w.load(
        scene({floorBox("Floor", -20, 20, -20, 20), wall("W1", -20, 12, -12.2f, -11.8f),
               wall("W2", -12, 20, -6.2f, -5.8f), wall("W3", -20, 12, -0.2f, 0.2f),
               wall("W4", -12, 20, 5.8f, 6.2f), wall("W5", -20, 12, 11.8f, 12.2f),
               R"({"name": "Post", "position": [15, 1, 3], "components": [{"type": "NavMeshObstacle", )"
               R"("shape": "cylinder", "radius": 0.6, "height": 2, "carving": false}]})",
               agent("Hunter", {-16, 0, -16}, R"("speed": 4)"), agent("Other", {16, 0, 16}, R"("speed": 3)")},
              R"({"tileSize": 24})"));
    auto& nav = *w.engine.module<NavigationWorld>();
    nav.checkCorners = true;
    auto& hunter = *w.find("Hunter")->get<NavMeshAgent>();
    auto& other = *w.find("Other")->get<NavMeshAgent>();
    auto& post = *w.find("Post")->get<engine::NavMeshObstacle>();
    struct Case {
        const char* what;
        std::function<void()> change;
    };
    Vec3 goal{-16, 0, 16};
    const Case cases[] = {
        {"the goal moves a little every frame", [] {}},
        {"the post carves the way", [&] { post.carving = true; }},
        {"the post is whole again", [&] { post.carving = false; }},
        {"the hunter is warped",
         [&] {
             ASSERT_TRUE(hunter.warp({16, 0, -16}));
         }},
        {"a new goal far off",
         [&] {
             goal = {16, 0, 16};
         }},
        {"the mesh is built anew", [&] { nav.rebuild(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.change();
        const uint64_t searches = nav.cornerSearches(), resumes = nav.cornerResumes();
        for (int i = 0; i < 90; ++i) {
            goal.x += i % 30 < 15 ? 0.02f : -0.02f;
            ASSERT_TRUE(hunter.setDestination(goal));
            ASSERT_TRUE(other.setDestination(hunter.transform().position()));
            w.runFrames(1);
        }
        EXPECT_EQ(nav.cornerMismatches(), 0u);
        EXPECT_GT(nav.cornerSearches() - searches, 150u);
        EXPECT_GT(nav.cornerResumes() - resumes, (nav.cornerSearches() - searches) / 2);
    }
}

// Starts and goals all over a mesh of rooms, posts and tile edges, each kept a while and walked
// on: whatever the last search's turns were, the corners are Detour's own.
TEST(NavCorners, KeptTurnsGiveDetoursCornersFromAnyStartToAnyGoal) {
    fixture::World w;
    w.load(scene(
        {floorBox("Floor", -20, 20, -20, 20), wall("W1", -20, 10, -10.2f, -9.8f),
         wall("W2", -10, 20, -0.2f, 0.2f), wall("W3", -20, 10, 9.8f, 10.2f),
         navtest::box("P1", {5, 1, -5}, {1, 2, 1}, 30), navtest::box("P2", {-5, 1, 5}, {1.5f, 2, 0.6f}, 60),
         navtest::box("P3", {12, 1, 15}, {2, 2, 2}, 45), agent("Hunter", {-16, 0, -16}, R"("speed": 5)")},
        R"({"tileSize": 20})"));
    auto& nav = *w.engine.module<NavigationWorld>();
    nav.checkCorners = true;
    auto& hunter = *w.find("Hunter")->get<NavMeshAgent>();
    navtest::Spread next(12345, -18.0f, 36.0f);
    for (int round = 0; round < 100; ++round) {
        if (round % 2 == 0) hunter.warp({next(), 0, next()});
        Vec3 goal{next(), 0, next()};
        for (int i = 0; i < 12; ++i) {
            goal.z += 0.05f;
            // A short jump now and then: the first turn from there may be on the other side of
            // the same portal as the last search's.
            if (i == 6) hunter.warp(hunter.transform().position() + Vec3(next() / 12, 0, next() / 12));
            hunter.setDestination(goal);
            w.runFrames(1);
        }
    }
    EXPECT_EQ(nav.cornerMismatches(), 0u);
    EXPECT_GT(nav.cornerResumes(), nav.cornerSearches() / 3);
}

// Through a doorway the way turns round one jamb or the other as the agent stands; past the door a
// post stands in the way from one jamb only. A search from across the room turns at the other jamb
// of the same door, over the same corridor beyond it, and must not take the last search's way on.
TEST(NavCorners, ATurnAtTheOtherJambOfTheSameDoorIsNotTheLastSearchsTurn) {
    fixture::World w;
    w.load(scene({floorBox("Floor", -12, 12, -12, 12), wall("Left", -12, -1, -0.2f, 0.2f),
                  wall("Right", 1, 12, -0.2f, 0.2f), navtest::box("Post", {-1, 1, 5}, {1, 2, 1}),
                  agent("Hunter", {6, 0, -4})}));
    auto& nav = *w.engine.module<NavigationWorld>();
    nav.checkCorners = true;
    auto& hunter = *w.find("Hunter")->get<NavMeshAgent>();
    const Vec3 starts[] = {{6, 0, -4}, {-6, 0, -4}, {5, 0, -2}, {-5, 0, -2}, {8, 0, -6}, {-8, 0, -6}};
    for (int round = 0; round < 4; ++round)
        for (const Vec3& s : starts) {
            ASSERT_TRUE(hunter.warp(s));
            ASSERT_TRUE(hunter.setDestination({0, 0, 10}));
            w.runFrames(2);
        }
    EXPECT_EQ(nav.cornerMismatches(), 0u);
    EXPECT_GT(nav.cornerResumes(), 0u);
}

// The portals between polygons are read once a mesh: a polygon left by other portals on other
// ways, over a mesh of many small polygons, still gives Detour's own corners.
TEST(NavCorners, APolygonLeftByManyPortalsGivesDetoursCornersOnEachWay) {
    fixture::World w;
    std::initializer_list<std::string> objects = {floorBox("Floor", -24, 24, -24, 24),
                                                  navtest::box("P1", {-12, 1, -12}, {1, 2, 1}, 20),
                                                  navtest::box("P2", {0, 1, -12}, {1, 2, 1}, 50),
                                                  navtest::box("P3", {12, 1, -12}, {1, 2, 1}, 70),
                                                  navtest::box("P4", {-12, 1, 0}, {1, 2, 1}, 35),
                                                  navtest::box("P5", {0, 1, 0}, {1, 2, 1}, 10),
                                                  navtest::box("P6", {12, 1, 0}, {1, 2, 1}, 80),
                                                  navtest::box("P7", {-12, 1, 12}, {1, 2, 1}, 65),
                                                  navtest::box("P8", {0, 1, 12}, {1, 2, 1}, 25),
                                                  navtest::box("P9", {12, 1, 12}, {1, 2, 1}, 40),
                                                  agent("Hunter", {-20, 0, -20}, R"("speed": 6)")};
    w.load(scene(objects, R"({"tileSize": 16})"));
    auto& nav = *w.engine.module<NavigationWorld>();
    nav.checkCorners = true;
    auto& hunter = *w.find("Hunter")->get<NavMeshAgent>();
    navtest::Spread next(777, -22.0f, 44.0f);
    for (int round = 0; round < 300; ++round) {
        hunter.warp({next(), 0, next()});
        hunter.setDestination({next(), 0, next()});
        w.runFrames(3);
    }
    EXPECT_EQ(nav.cornerMismatches(), 0u);
}

// A mesh built anew numbers its polygons as the last one did: the portals read on the last mesh
// are not this one's, whatever the polygons' numbers.
TEST(NavCorners, AMeshBuiltAnewOverMovedWallsGivesDetoursCorners) {
    fixture::World w;
    w.load(scene({floorBox("Floor", -12, 12, -12, 12), wall("W1", -12, 4, -4.2f, -3.8f),
                  wall("W2", -4, 12, 3.8f, 4.2f), agent("Hunter", {-8, 0, -8}, R"("speed": 4)")}));
    auto& nav = *w.engine.module<NavigationWorld>();
    nav.checkCorners = true;
    auto& hunter = *w.find("Hunter")->get<NavMeshAgent>();
    const Vec3 goal{8, 0, 8};
    for (int round = 0; round < 6; ++round) {
        SCOPED_TRACE(round);
        ASSERT_TRUE(hunter.warp({-8, 0, -8}));
        ASSERT_TRUE(hunter.setDestination(goal));
        w.runFrames(20);
        // The walls shift along their length, so the polygons beside them change shape.
        const float shift = round % 2 == 0 ? 1.5f : -1.5f;
        w.find("W1")->transform().setPosition(w.find("W1")->transform().position() + Vec3(shift, 0, 0));
        w.find("W2")->transform().setPosition(w.find("W2")->transform().position() - Vec3(shift, 0, 0));
        nav.rebuild();
    }
    EXPECT_EQ(nav.cornerMismatches(), 0u);
}
