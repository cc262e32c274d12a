// The chaser in the bundled game on its own rounds, the player far off in the room he wakes in: every
// draw of 1 sends it to its first waypoint, which it then walks to, so that waypoint is one of its
// patrol goals like the others.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/math/Math.h"
#include "game/hunters/AIfollow.h"
#include "support/Bundled.h"
#include "support/Fixture.h"

namespace {

// With this seed its first patrol draw after the first wait is a 1.
constexpr uint64_t kBundledChaserSeed = 3;

struct BundledChaserDraw {
    double t;
    int number;
    std::string goal;
};

}  // namespace

TEST(BundledChaserPatrol, ADrawOfOneOnItsRoundsSendsItToItsFirstWaypoint) {
    fixture::World w;
    w.engine.random().setSeed(kBundledChaserSeed);
    fixture::practiceWithoutIntro(w);
    ASSERT_TRUE(fixture::loadBundled(w, "Scene"));
    auto chaser = w.find("Chaser")->get<AIfollow>();
    auto first = w.find("Nav1");
    ASSERT_TRUE(chaser && first);

    const auto goalName = [&] { return chaser->target ? chaser->target->name : std::string("-"); };
    // The start draw picks among all nineteen; the rounds go on from there.
    w.runFrames(1);
    const std::string startGoal = goalName();
    float lastNumber = chaser->number;
    std::vector<BundledChaserDraw> draws;
    double reachedFirst = -1.0;
    while (w.engine.time().unscaledTime() < 120.0 && reachedFirst < 0) {
        w.runFrames(1);
        if (chaser->number != lastNumber) {
            lastNumber = chaser->number;
            draws.push_back({w.engine.time().unscaledTime(), static_cast<int>(chaser->number), goalName()});
        }
        const bool drawnOne = !draws.empty() && draws.back().number == 1;
        if (drawnOne &&
            engine::math::distance(chaser->transform().position(), first->transform().position()) < 3.0f)
            reachedFirst = w.engine.time().unscaledTime();
    }

    ASSERT_NE(startGoal, "Nav1") << "the seed is to start it elsewhere";
    bool drewOne = false;
    for (const auto& d : draws) {
        SCOPED_TRACE(testing::Message() << "draw " << d.number << " at " << d.t);
        if (d.number != 1) continue;
        drewOne = true;
        EXPECT_EQ(d.goal, "Nav1");
    }
    ASSERT_TRUE(drewOne) << "the seed is to draw a 1 within two minutes";
    EXPECT_GT(reachedFirst, 0.0) << "it never walked to its first waypoint";
    // No one sees it or is seen: it stays on its rounds throughout.
    EXPECT_FALSE(chaser->seePlayer);
    fixture::expectNoErrors(w);
}
