// The drop and fire buttons hang under holders: the window jump, the hiding places and the captures
// switch a holder off and on again, and a button inside shows only while the hand has its item.
#include <gtest/gtest.h>

#include "BundledGame.h"
#include "support/Bundled.h"

namespace {

constexpr const char* kDrop = "ItemCanvas/DropButtonHolder/DropButton";
constexpr const char* kShotgun = "ItemCanvas/ShootButtonHolder/ShootGunButtonHolder/ShotgunButton";
constexpr const char* kSlingshot = "ItemCanvas/ShootButtonHolder/SlingshotButton";

using Yard = scenario::PracticeMorning;

// With empty hands he jumps in through the broken window: the holders come back on, their buttons
// stay off.
TEST(ButtonHolders, AfterTheWindowJumpEmptyHandsShowNoDropOrFireButton) {
    Yard g;
    ASSERT_TRUE(g.started);
    fixture::standAndLook(g, 6.5f, -5.0f, {5, 2.2f, -5});
    ASSERT_TRUE(fixture::shown(g, "DoorCanvas/OpenDoorButton"));
    fixture::press(g, "OpenDoorButton");
    g.runSeconds(0.5);
    EXPECT_FALSE(g.onScreen("ItemCanvas/DropButtonHolder"));
    EXPECT_FALSE(g.onScreen("ItemCanvas/ShootButtonHolder"));
    g.runSeconds(4.0);
    EXPECT_TRUE(g.find("Player")) << "back on his feet inside";
    EXPECT_TRUE(g.onScreen("ItemCanvas/DropButtonHolder"));
    EXPECT_TRUE(g.onScreen("ItemCanvas/ShootButtonHolder"));
    for (const char* button : {kDrop, kShotgun, kSlingshot}) EXPECT_FALSE(g.onScreen(button)) << button;
}

// With the shed key in hand the drop button is his again after the jump.
TEST(ButtonHolders, AfterTheWindowJumpAHeldItemKeepsItsDropButton) {
    Yard g;
    ASSERT_TRUE(g.started);
    fixture::standAndLook(g, 0, 4.3f, {0, 2.75f, 7.15f});
    fixture::press(g, "PickUpButton");
    ASSERT_TRUE(g.onScreen(kDrop));
    fixture::standAndLook(g, 6.5f, -5.0f, {5, 2.2f, -5});
    fixture::press(g, "OpenDoorButton");
    g.runSeconds(0.5);
    EXPECT_FALSE(g.onScreen(kDrop));
    g.runSeconds(4.0);
    EXPECT_TRUE(g.onScreen(kDrop));
    EXPECT_FALSE(g.onScreen(kShotgun));
}

}  // namespace
