// Up the loft's ladder and down again, as a player takes it: content/scripts/ladder.txt up, then
// back to the ladder's landing, the gap in the loft's south rail, and off it down to the floor.
#include <gtest/gtest.h>

#include <string>

#include "RouteScript.h"
#include "game/player/FPSControllerNEW.h"
#include "game/shared/SettingsKeys.h"

namespace {

namespace keys = game::keys;

// The ladder only climbs: the way down is the landing's edge, a 3 m drop to the floor beside the
// ladder's foot, an ordinary landing.
TEST(LoftLadder, UpByTheLadderAndDownOffItsLandingOntoTheFloor) {
    scenario::BundledGame g;
    const std::string down =
        "40.0  swipe    SwipeArea 720 0 over 0.5\n"
        "41.0  joystick Joystick 0 1 for 1.2\n";
    scenario::playRoute(g, scenario::bundledFile("scripts/ladder.txt") + down,
                        {{keys::kDifficulty, 4}, {keys::kIntroOnOff, 1}});
    g.runTo(40.0);
    auto player = g.find("Player");
    ASSERT_GT(player->transform().position().y, 3.5f) << "up on the loft";
    EXPECT_GT(g.first("area", "Loft"), 0.0);
    g.runTo(45.0);
    const engine::Vec3 at = player->transform().position();
    EXPECT_LT(at.y, 2.0f) << "still up at " << at.x << ", " << at.y << ", " << at.z;
    EXPECT_LT(at.z, 2.9f) << "south of the ladder, on the floor";
    EXPECT_EQ(g.count("capture"), 0u);
    EXPECT_TRUE(player->get<FPSControllerNEW>()->enabled()) << "walking again";
    EXPECT_EQ(player->get<FPSControllerNEW>()->forwardSpeed, 6.0f);
    EXPECT_TRUE(g.onScreen("Canvas/PlayerHukarSigButton"));
    EXPECT_FALSE(g.onScreen("Canvas/ClimbButton"));
    g.expectNoErrors();
}

}  // namespace
