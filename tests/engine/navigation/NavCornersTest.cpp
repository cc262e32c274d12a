// Measuring a path reuses the last corner search while the agent's corridor stands, and searches
// again as soon as the agent, its goal or the mesh under it has changed.
#include <gtest/gtest.h>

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
