// The buttons of two spots of the grounds, walked to as a player walks: out of the start room by its
// door, then on foot to the house coffin in the hiding grounds and to the turntable door in the
// devices yard. Each button shows at its spot only, and works there.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "scenarios/BundledGame.h"
#include "scenarios/WayOut.h"

namespace {

using scenario::BundledGame;

struct Spot {
    const char* name;
    const char* button;             // its full path
    const char* press;              // the name a press takes
    std::vector<std::string> walk;  // from the start room's door, facing south
    float x, z;                     // where the walk leaves him
};

TEST(SpotButtons, EachShowsOnlyAtItsSpotOnTheWayThereAndWorksThere) {
    // Facing south: "0 1" walks south, "0 -1" back north, "1 0" west, "-1 0" east.
    const Spot spots[] = {
        // South past the east wall's window stretch, east onto the gravel, down it to the hiding
        // grounds and a step east to the coffin's foot.
        {"the house coffin",
         "Hud/BedButtons/CoffinButton",
         "CoffinButton",
         {"joystick Joystick 0 1 for 0.73", "joystick Joystick -1 0 for 1.17",
          "joystick Joystick 0 1 for 6.7", "joystick Joystick -1 0 for 0.17"},
         8,
         -48.2f},
        // A step south, west across the floor between the ledge's tower and the old man's cup, out
        // along the west path across the devices yard to its west side, down it and a step east to
        // the turntable door.
        {"the turntable door",
         "DeviceCanvas/TurntableButton",
         "TurntableButton",
         {"joystick Joystick 0 1 for 0.18", "joystick Joystick 1 0 for 7.38",
          "joystick Joystick 0 1 for 1.38", "joystick Joystick -1 0 for 0.38"},
         -42,
         -13},
    };
    for (const Spot& s : spots) {
        SCOPED_TRACE(s.name);
        BundledGame g;
        ASSERT_TRUE(g.toFirstMorning());
        EXPECT_FALSE(g.onScreen(s.button)) << "on screen at the wake-up";
        ASSERT_TRUE(scenario::leaveTheStartRoom(g));
        // Shown anywhere farther than its zone reaches from the spot.
        bool shownAway = false;
        const auto watch = [&] {
            const auto& p = g.find("Player")->transform().position();
            if (g.onScreen(s.button) && std::hypot(p.x - s.x, p.z - s.z) > 2.5f) shownAway = true;
        };
        for (const std::string& step : s.walk) ASSERT_TRUE(g.timed(step, 0.3, watch));
        EXPECT_FALSE(shownAway) << "shown away from its spot";
        const auto& p = g.find("Player")->transform().position();
        ASSERT_NEAR(p.x, s.x, 1.0f);
        ASSERT_NEAR(p.z, s.z, 1.0f);
        ASSERT_TRUE(g.onScreen(s.button)) << "not shown at its spot";

        const size_t before = g.engine.trace().events().size();
        ASSERT_TRUE(g.press(s.press, 0.5));
        EXPECT_GT(g.engine.trace().events().size(), before) << "the press did nothing";
        EXPECT_TRUE(g.onScreen(s.button)) << "gone at its spot after the press";
    }
}

}  // namespace
