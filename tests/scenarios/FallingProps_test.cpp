// The props that stand loose about the house, as a player meets them: each stays on its stand until
// he walks into it, then it falls to its floor and its noise maker calls its hunters to the spot.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "scenarios/BundledGame.h"
#include "scenarios/WayOut.h"

namespace {

using scenario::BundledGame;

struct Prop {
    const char* name;
    const char* marker;             // the marker its landing leaves
    std::vector<std::string> walk;  // from the wake-up into it
};

TEST(FallingProps, EachStaysOnItsStandUntilHeWalksIntoItThenFallsAndCallsItsHunters) {
    // Each walk starts where the way out of the start room leaves him, facing south: "0 1" walks
    // south, "1 0" west.
    const Prop props[] = {
        // A step west, then straight down onto the toy.
        {"BabyToy",
         "TempNavObjects(Clone)",
         {"joystick Joystick 1 0 for 0.33", "joystick Joystick 0 1 for 1.3"}},
        // A step east, then down the floor onto the jug by the south wall.
        {"FallingJug",
         "HexinaGranpaHearObj(Clone)",
         {"joystick Joystick -1 0 for 0.33", "joystick Joystick 0 1 for 2.6"}},
        // A short step south, in line with the old man's cup, then west along the room into it.
        {"GranpaCup",
         "TempNavObjectsGranpa(Clone)",
         {"joystick Joystick 0 1 for 0.07", "joystick Joystick 1 0 for 1.8"}},
        // South, then west, clear of the board the hunters break, into the plate.
        {"FallingPlate",
         "TempNavObjects(Clone)",
         {"joystick Joystick 0 1 for 0.6", "joystick Joystick 1 0 for 2.7"}},
        // South to the south wing, west clear of the motion detector, then back up into the vase.
        {"FallingVase",
         "TempNavObjects(Clone)",
         {"joystick Joystick 0 1 for 1.67", "joystick Joystick 1 0 for 2.33",
          "joystick Joystick 0 -1 for 0.6"}},
    };
    for (const Prop& p : props) {
        SCOPED_TRACE(p.name);
        BundledGame g;
        ASSERT_TRUE(g.toFirstMorning(0));
        auto prop = g.find(p.name);
        ASSERT_TRUE(prop);
        const float stand = prop->transform().position().y;
        g.runSeconds(1.0);
        EXPECT_NEAR(prop->transform().position().y, stand, 0.01f) << "it fell of itself";
        EXPECT_GT(stand, 1.0f) << "not at hip height";
        ASSERT_TRUE(scenario::leaveTheStartRoom(g));
        EXPECT_FALSE(g.find(p.marker)) << "called before he came";
        for (const std::string& step : p.walk) ASSERT_TRUE(g.timed(step, 0.2));
        ASSERT_TRUE(g.runUntil([&] { return static_cast<bool>(g.find(p.marker)); }, 3.0))
            << "no call for its hunters";
        EXPECT_LT(g.find(p.marker)->transform().position().y, 0.5f) << "called from its stand, not its floor";
        // The jug is gone 5 s after its landing; the others lie where they fell.
        if (auto fallen = g.find(p.name)) {
            EXPECT_LT(fallen->transform().position().y, 0.5f);
        }
    }
}

}  // namespace
