// The moat as a player meets it: however far he steps in from its south gravel, the monster comes up
// in the moat's middle out of his reach, rises in place, and only then wades over to take him; its
// water is there to look at with a vase in hand.
#include <gtest/gtest.h>

#include <string>

#include "game/hunters/MoatMonsterControls.h"
#include "game/items/InventorySystem.h"
#include "game/player/CameraFollowExample.h"
#include "scenarios/BundledGame.h"
#include "scenarios/WayOut.h"

namespace {

using scenario::BundledGame;

TEST(MoatEdge, TheMonsterRisesOutOfReachAndWadesOverHoweverFarHeStepsIn) {
    const struct {
        const char* name;
        double north;  // seconds walked north from the south gravel's middle; the edge is 0.55 s on
    } cases[] = {{"one step over the edge", 0.62}, {"three metres in", 1.05}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        BundledGame g;
        ASSERT_TRUE(g.toFirstMorning());
        // On the moat path, facing north: up it past the splash, east along the south gravel.
        g.find("Player")->transform().setPosition({33, 1.4f, 37});
        g.runSeconds(0.3);
        g.walk("0 1", 1.1);
        g.walk("1 0", 2.0);
        EXPECT_EQ(g.count("sound", "moatMonsterSplash"), 1u) << "it never surfaced";
        EXPECT_EQ(g.count("sound", "moatMonsterRoar"), 0u) << "woken on the gravel";
        auto monster = g.find("MoatMonster");
        const engine::Vec3 surfaced = monster->transform().position();

        g.walk("0 1", c.north);
        ASSERT_GT(g.count("sound", "moatMonsterRoar"), 0u) << "it never woke";
        const double woke = g.first("sound", "moatMonsterRoar");
        ASSERT_GT(g.find("Player")->transform().position().z, 47.0f) << "not in the moat";
        ASSERT_TRUE(g.runUntil([&] { return g.count("capture") > 0; }, 15.0)) << "it never took him";
        EXPECT_EQ(g.engine.trace().of("capture").front().name, "monsterTakePlayer");
        EXPECT_GT(g.first("capture", "monsterTakePlayer") - woke, 1.7) << "seized before it had risen";
        EXPECT_GT(engine::math::distance(monster->transform().position(), surfaced), 1.0f)
            << "it never waded";
    }
}

// He takes the vase off the floor on his way out of the house, walks out across the gravel and up
// the moat path to the moat's south edge, looks down at its water and presses: the moat is too
// dangerous to fill a vase at.
TEST(MoatEdge, AtTheMoatsWaterTheVaseInHandIsToldItIsTooDangerous) {
    BundledGame g;
    ASSERT_TRUE(g.toFirstMorning());
    ASSERT_TRUE(scenario::leaveTheStartRoom(g));
    // He faces south: "0 1" walks south, "0 -1" back north, "1 0" west, "-1 0" east.
    g.walk("1 0", 0.67);
    int down = 0;
    for (; down < 40 && !g.onScreen("ItemCanvas/Labels/vasText"); ++down) g.swipe("0 -20");
    ASSERT_TRUE(g.onScreen("ItemCanvas/PickUpButton")) << "looking down never met the vase";
    g.press("PickUpButton", 0.4);
    ASSERT_TRUE(g.controller()->get<InventorySystem>()->handvas);
    for (int i = 0; i < down; ++i) g.swipe("0 20");
    // South past the window stretch, east onto the gravel, north up it to the moat path, east
    // along it and north up to the moat's south gravel.
    const struct {
        const char* pad;
        double seconds;
    } steps[] = {{"0 1", 0.6},  {"-1 0", 1.83}, {"0 -1", 6.8}, {"-1 0", 4.25},
                 {"0 -1", 6.5}, {"-1 0", 1.2},  {"0 -1", 0.2}};
    for (const auto& step : steps) g.walk(step.pad, step.seconds);
    const auto& p = g.find("Player")->transform().position();
    ASSERT_NEAR(p.z, 45.0f, 1.0f);
    ASSERT_GT(p.x, 30.0f) << "not at the moat";
    EXPECT_EQ(g.count("sound", "moatMonsterRoar"), 0u) << "woken on the gravel";

    // Turned round to face the moat, he looks down at the water until it is offered, and presses.
    g.swipe("720 0");
    for (int i = 0; i < 40 && !g.onScreen("ItemCanvas/PickUpButton"); ++i) g.swipe("0 -20");
    ASSERT_TRUE(g.onScreen("ItemCanvas/PickUpButton")) << "looking down never met the moat's water";
    g.press("PickUpButton", 0.4);
    ASSERT_TRUE(g.runUntil([&] { return g.onScreen("ItemCanvas/Messages/itsTooDangerous"); }, 4.0))
        << "nothing said of the moat's water";
    EXPECT_TRUE(g.controller()->get<InventorySystem>()->handvas) << "the vase left his hand";
    // Said, it goes again as the other hints do.
    const double shown = g.now();
    ASSERT_TRUE(g.runUntil([&] { return !g.onScreen("ItemCanvas/Messages/itsTooDangerous"); }, 5.0))
        << "the message never goes";
    EXPECT_GT(g.now() - shown, 2.5) << "gone before it could be read";
}

}  // namespace
