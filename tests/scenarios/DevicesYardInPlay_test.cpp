// The door row's window and the brick panel in the devices yard, walked to from
// the start room as a player goes: his step swings the window, and the panel's
// landing raises its dust and breaks the plate.
#include <gtest/gtest.h>

#include "engine/animation/Animation.h"
#include "engine/physics/Rigidbody.h"
#include "game/house/openCloseWindow.h"
#include "game/shared/SettingsKeys.h"
#include "scenarios/BundledGame.h"
#include "scenarios/Steer.h"
#include "scenarios/WayOut.h"

namespace devicesyard {

// Practice, the ghost off, out of the start room and along the west path into
// the yard.
struct InTheYard : scenario::BundledGame {
    InTheYard() {
        engine.settings().setInt(game::keys::kDuskmaidOnOff, 1);
        ok = toFirstMorning(0.2) && scenario::leaveTheStartRoom(*this) &&
             scenario::walkAlong(*this,
                                 {{-6, -5.2f}, {-12, -5.2f}, {-22.5f, -4.5f}, {-28, -1.8f}, {-31, -1.8f}});
    }
    bool ok = false;
};

// The cog's shelf stands before its south face, so the swing is what a player
// meets of it.
TEST(DevicesYardInPlay, TheRowWindowSwingsOnHisStepBeforeIt) {
    InTheYard g;
    ASSERT_TRUE(g.ok);
    auto window = g.find("RowWindow")->get<openCloseWindow>();
    ASSERT_FALSE(window->WindowMoving);
    ASSERT_TRUE(scenario::walkTo(g, {-31, -0.7f}, 0.2f));
    EXPECT_TRUE(window->WindowMoving);
    EXPECT_TRUE(g.find("RowWindow")->get<engine::Animation>()->isPlaying("windowOpenClose"));
    ASSERT_TRUE(scenario::walkTo(g, {-29.5f, -1.8f}));
    auto clip = g.find("RowWindow")->get<engine::Animation>();
    EXPECT_TRUE(g.runUntil([&] { return !clip->isPlaying("windowOpenClose"); }, 10.0));
    g.runSeconds(1.8);
    EXPECT_FALSE(window->WindowMoving) << "still moving 1.7 s after its clip";
    g.expectNoLogs();
}

TEST(DevicesYardInPlay, ThePanelFallsOnHisStepAndItsLandingRaisesTheDustAndBreaksThePlate) {
    InTheYard g;
    ASSERT_TRUE(g.ok);
    auto wall = g.find("SmallScripts/BrickWall");
    auto dust = g.at("SmallScripts/WallDust");
    auto plate = g.at("SmallScripts/WallPlate/Plate");
    ASSERT_TRUE(wall && dust && plate);
    // Round the row's east end and in under the panel from the north.
    ASSERT_TRUE(scenario::walkAlong(g, {{-29.5f, -1.8f}, {-29.5f, 3.4f}, {-33.5f, 3.4f}}));
    EXPECT_TRUE(wall->get<engine::Rigidbody>()->isKinematic);
    ASSERT_TRUE(scenario::walkTo(g, {-33.5f, 2.3f}, 0.2f));
    EXPECT_FALSE(wall->get<engine::Rigidbody>()->isKinematic) << "his step never set it loose";
    ASSERT_TRUE(g.runUntil([&] { return !g.at("SmallScripts/DustTrigger"); }, 3.0)) << "no landing met";
    EXPECT_LT(wall->transform().position().y, 1.0f);
    EXPECT_TRUE(dust->activeSelf());
    EXPECT_FALSE(plate->activeSelf());
    g.expectNoLogs();
}

}  // namespace devicesyard
