// The look-at controls as a player meets them: the pick-up and open-door buttons and the centre ring
// show while he looks at what they serve, never because a morning or the options handed the controls
// back; the drop and fire buttons come back from a hiding place only for what the hand holds.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "game/shared/SettingsKeys.h"
#include "scenarios/BundledGame.h"
#include "scenarios/WayOut.h"

namespace {

using scenario::BundledGame;

constexpr const char* kLookControls[] = {"ItemCanvas/PickUpButton", "ItemCanvas/MittenRing",
                                         "DoorCanvas/OpenDoorButton"};

bool onScreen(const BundledGame& g, const std::string& path) {
    auto o = g.at(path);
    return o && o->activeInHierarchy();
}

void input(BundledGame& g, const std::string& event, double run) {
    char at[32];
    std::snprintf(at, sizeof at, "%.3f ", g.now() + 0.05);
    ASSERT_TRUE(g.script(at + event + "\n"));
    g.runSeconds(run);
}

bool toFirstMorning(BundledGame& g) {
    g.engine.settings().setInt(game::keys::kIntroOnOff, 1);
    g.engine.settings().setInt(game::keys::kDifficulty, 4);
    if (!g.start("Scene")) return false;
    if (!g.runUntil([&] { return g.mornings() == 1; }, 30.0)) return false;
    g.runSeconds(0.5);
    return true;
}

// He wakes facing the lockpick on its shelf: the pick-up button and the ring offer it, the open-door
// button does not come up with the other controls. Turned round to the locked door, the open-door
// button offers it and the pick-up button goes; the options, opened and closed, hand back nothing
// he is not looking at; looking up at the ceiling takes the door button down.
TEST(LookButtons, AtTheWakeUpAndAfterTheOptionsEachShowsOnlyForWhatHeLooksAt) {
    BundledGame g;
    ASSERT_TRUE(toFirstMorning(g));
    EXPECT_TRUE(onScreen(g, "ItemCanvas/PickUpButton")) << "the lockpick before him is not offered";
    EXPECT_TRUE(onScreen(g, "ItemCanvas/MittenRing"));
    EXPECT_TRUE(onScreen(g, "ItemCanvas/Labels/lockpickText"));
    EXPECT_FALSE(onScreen(g, "DoorCanvas/OpenDoorButton")) << "came up with the morning";
    const auto mornings = g.engine.trace().of("show", "Canvas/JoystickParent");
    ASSERT_EQ(mornings.size(), 1u);
    EXPECT_EQ(g.count("show", "DoorCanvas/OpenDoorButton"), 0u);

    input(g, "swipe SwipeArea 720 0 over 0.5", 0.8);
    ASSERT_TRUE(onScreen(g, "DoorCanvas/OpenDoorButton")) << "the locked door behind him is not offered";
    EXPECT_FALSE(onScreen(g, "ItemCanvas/PickUpButton"));
    EXPECT_FALSE(onScreen(g, "ItemCanvas/MittenRing"));
    input(g, "press Hud/OptionButton", 0.3);
    ASSERT_TRUE(onScreen(g, "OptionMenuCanvas/OptionMenu"));
    for (const char* control : kLookControls)
        EXPECT_FALSE(onScreen(g, control)) << control << " over the options";
    input(g, "press OptionMenuCanvas/OptionMenu/CloseOptionMenu", 0.3);
    EXPECT_TRUE(onScreen(g, "DoorCanvas/OpenDoorButton")) << "not back at the door after the options";
    EXPECT_FALSE(onScreen(g, "ItemCanvas/PickUpButton")) << "handed back by the options";
    EXPECT_FALSE(onScreen(g, "ItemCanvas/MittenRing")) << "handed back by the options";

    for (int i = 0; i < 30 && onScreen(g, "DoorCanvas/OpenDoorButton"); ++i)
        input(g, "swipe SwipeArea 0 120 over 0.1", 0.2);
    EXPECT_FALSE(onScreen(g, "DoorCanvas/OpenDoorButton")) << "kept while he looks at the ceiling";
    input(g, "press Hud/OptionButton", 0.3);
    input(g, "press OptionMenuCanvas/OptionMenu/CloseOptionMenu", 0.3);
    for (const char* control : kLookControls)
        EXPECT_FALSE(onScreen(g, control)) << control << " after the options";
}

// With empty hands he walks out of the start room, south past the window stretch, east onto the
// gravel, down it to the hiding grounds, west to the fourth bed, under it and out again: the holders
// are back, no drop or fire button with them.
TEST(LookButtons, TheFourthBedGivesBackNoDropOrFireButtonToEmptyHands) {
    BundledGame g;
    ASSERT_TRUE(toFirstMorning(g));
    ASSERT_TRUE(scenario::leaveTheStartRoom(g));
    // He faces south: "0 1" walks south, "-1 0" east, "1 0" west.
    input(g, "joystick Joystick 0 1 for 0.73", 1.1);
    input(g, "joystick Joystick -1 0 for 1.17", 1.5);
    input(g, "joystick Joystick 0 1 for 6.7", 7.1);
    input(g, "joystick Joystick 1 0 for 1.17", 1.5);
    const auto& at = g.find("Player")->transform().position();
    ASSERT_NEAR(at.x, 0.0f, 1.0f);
    ASSERT_NEAR(at.z, -47.5f, 1.0f);
    ASSERT_TRUE(onScreen(g, "Hud/BedButtons/BedButton4")) << "no bed button at the fourth bed";
    input(g, "press BedButton4", 0.5);
    ASSERT_FALSE(g.find("Player")) << "not under the bed";
    input(g, "press BedButton4", 0.5);
    ASSERT_TRUE(g.find("Player")) << "still under the bed";
    EXPECT_TRUE(onScreen(g, "ItemCanvas/DropButtonHolder"));
    EXPECT_TRUE(onScreen(g, "ItemCanvas/ShootButtonHolder"));
    for (const char* button :
         {"ItemCanvas/DropButtonHolder/DropButton", "ItemCanvas/ShootButtonHolder/SlingshotButton",
          "ItemCanvas/ShootButtonHolder/ShootGunButtonHolder/ShotgunButton"})
        EXPECT_FALSE(onScreen(g, button)) << button;
}

}  // namespace
