// The look-at controls as a player meets them: the pick-up and open-door buttons and the centre ring
// show while he looks at what they serve, never because a morning or the options handed the controls
// back; the drop and fire buttons come back from a hiding place only for what the hand holds.
#include <gtest/gtest.h>

#include <string>

#include "scenarios/BundledGame.h"
#include "scenarios/WayOut.h"

namespace {

using scenario::BundledGame;

constexpr const char* kLookControls[] = {"ItemCanvas/PickUpButton", "ItemCanvas/MittenRing",
                                         "DoorCanvas/OpenDoorButton"};

// He wakes facing the lockpick on its shelf: the pick-up button and the ring offer it, the open-door
// button does not come up with the other controls. Turned round to the locked door, the open-door
// button offers it and the pick-up button goes; the options, opened and closed, hand back nothing
// he is not looking at; looking up at the ceiling takes the door button down.
TEST(LookButtons, AtTheWakeUpAndAfterTheOptionsEachShowsOnlyForWhatHeLooksAt) {
    BundledGame g;
    ASSERT_TRUE(g.toFirstMorning());
    EXPECT_TRUE(g.onScreen("ItemCanvas/PickUpButton")) << "the lockpick before him is not offered";
    EXPECT_TRUE(g.onScreen("ItemCanvas/MittenRing"));
    EXPECT_TRUE(g.onScreen("ItemCanvas/Labels/lockpickText"));
    EXPECT_FALSE(g.onScreen("DoorCanvas/OpenDoorButton")) << "came up with the morning";
    const auto mornings = g.engine.trace().of("show", "Canvas/JoystickParent");
    ASSERT_EQ(mornings.size(), 1u);
    EXPECT_EQ(g.count("show", "DoorCanvas/OpenDoorButton"), 0u);

    g.input("swipe SwipeArea 720 0 over 0.5", 0.8);
    ASSERT_TRUE(g.onScreen("DoorCanvas/OpenDoorButton")) << "the locked door behind him is not offered";
    EXPECT_FALSE(g.onScreen("ItemCanvas/PickUpButton"));
    EXPECT_FALSE(g.onScreen("ItemCanvas/MittenRing"));
    g.input("press Hud/OptionButton", 0.3);
    ASSERT_TRUE(g.onScreen("OptionMenuCanvas/OptionMenu"));
    for (const char* control : kLookControls)
        EXPECT_FALSE(g.onScreen(control)) << control << " over the options";
    g.input("press OptionMenuCanvas/OptionMenu/CloseOptionMenu", 0.3);
    EXPECT_TRUE(g.onScreen("DoorCanvas/OpenDoorButton")) << "not back at the door after the options";
    EXPECT_FALSE(g.onScreen("ItemCanvas/PickUpButton")) << "handed back by the options";
    EXPECT_FALSE(g.onScreen("ItemCanvas/MittenRing")) << "handed back by the options";

    for (int i = 0; i < 30 && g.onScreen("DoorCanvas/OpenDoorButton"); ++i)
        g.input("swipe SwipeArea 0 120 over 0.1", 0.2);
    EXPECT_FALSE(g.onScreen("DoorCanvas/OpenDoorButton")) << "kept while he looks at the ceiling";
    g.input("press Hud/OptionButton", 0.3);
    g.input("press OptionMenuCanvas/OptionMenu/CloseOptionMenu", 0.3);
    for (const char* control : kLookControls)
        EXPECT_FALSE(g.onScreen(control)) << control << " after the options";
}

// With empty hands he walks out of the start room, south past the window stretch, east onto the
// gravel, down it to the hiding grounds, west to the fourth bed, under it and out again: the holders
// are back, no drop or fire button with them.
TEST(LookButtons, TheFourthBedGivesBackNoDropOrFireButtonToEmptyHands) {
    BundledGame g;
    ASSERT_TRUE(g.toFirstMorning());
    ASSERT_TRUE(scenario::leaveTheStartRoom(g));
    // He faces south: "0 1" walks south, "-1 0" east, "1 0" west.
    g.input("joystick Joystick 0 1 for 0.73", 1.1);
    g.input("joystick Joystick -1 0 for 1.17", 1.5);
    g.input("joystick Joystick 0 1 for 6.7", 7.1);
    g.input("joystick Joystick 1 0 for 1.17", 1.5);
    const auto& at = g.find("Player")->transform().position();
    ASSERT_NEAR(at.x, 0.0f, 1.0f);
    ASSERT_NEAR(at.z, -47.5f, 1.0f);
    ASSERT_TRUE(g.onScreen("Hud/BedButtons/BedButton4")) << "no bed button at the fourth bed";
    g.input("press BedButton4", 0.5);
    ASSERT_FALSE(g.find("Player")) << "not under the bed";
    g.input("press BedButton4", 0.5);
    ASSERT_TRUE(g.find("Player")) << "still under the bed";
    EXPECT_TRUE(g.onScreen("ItemCanvas/DropButtonHolder"));
    EXPECT_TRUE(g.onScreen("ItemCanvas/ShootButtonHolder"));
    for (const char* button :
         {"ItemCanvas/DropButtonHolder/DropButton", "ItemCanvas/ShootButtonHolder/SlingshotButton",
          "ItemCanvas/ShootButtonHolder/ShootGunButtonHolder/ShotgunButton"})
        EXPECT_FALSE(g.onScreen(button)) << button;
}

}  // namespace
