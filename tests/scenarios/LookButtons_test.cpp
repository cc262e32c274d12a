// The look-at controls as a player meets them: the pick-up and open-door buttons and the centre ring
// show while he looks at what they serve, never because a morning, the options or a hiding place
// handed the controls back; the drop and fire buttons come back from a hiding place only for what
// the hand holds.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "game/shared/SettingsKeys.h"
#include "scenarios/BundledGame.h"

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

// The main road wakes him three times, looking at nothing he can use: none of the look controls
// comes up with the others; the shed key ahead of him brings the pick-up button and the ring.
TEST(LookButtons, NoneComesUpAtAWakeUpWithNothingInView) {
    BundledGame g;
    ASSERT_TRUE(g.playRoad());
    g.runTo(120.0);
    const auto mornings = g.engine.trace().of("show", "Canvas/JoystickParent");
    ASSERT_GE(mornings.size(), 3u);
    for (const auto& morning : mornings)
        for (const char* control : kLookControls)
            for (const auto& shown : g.engine.trace().of("show", control))
                EXPECT_FALSE(shown.t >= morning.t && shown.t < morning.t + 0.3)
                    << control << " came up with the morning at " << morning.t;
    EXPECT_GT(g.first("show", "ItemCanvas/PickUpButton"), mornings[0].t) << "the shed key never offered";
    EXPECT_GT(g.first("show", "ItemCanvas/MittenRing"), mornings[0].t);
}

// Awake in the start room he turns round to its door: the open-door button shows while he looks at
// it and goes when he looks away; the options, opened and closed, hand back nothing he is not
// looking at.
TEST(LookButtons, TheOpenDoorButtonFollowsHisLookNotTheOptions) {
    BundledGame g;
    ASSERT_TRUE(toFirstMorning(g));
    for (const char* control : kLookControls) EXPECT_FALSE(onScreen(g, control)) << control << " at the wake-up";
    input(g, "press Hud/OptionButton", 0.3);
    ASSERT_TRUE(onScreen(g, "OptionMenuCanvas/OptionMenu"));
    input(g, "press OptionMenuCanvas/OptionMenu/CloseOptionMenu", 0.3);
    for (const char* control : kLookControls) EXPECT_FALSE(onScreen(g, control)) << control << " after the options";

    for (int i = 0; i < 30 && !onScreen(g, "DoorCanvas/OpenDoorButton"); ++i)
        input(g, "swipe SwipeArea 60 0 over 0.1", 0.2);
    ASSERT_TRUE(onScreen(g, "DoorCanvas/OpenDoorButton")) << "turning round never met the door";
    input(g, "press Hud/OptionButton", 0.3);
    input(g, "press OptionMenuCanvas/OptionMenu/CloseOptionMenu", 0.3);
    EXPECT_TRUE(onScreen(g, "DoorCanvas/OpenDoorButton")) << "still at the door after the options";
    for (int i = 0; i < 30 && onScreen(g, "DoorCanvas/OpenDoorButton"); ++i)
        input(g, "swipe SwipeArea 0 120 over 0.1", 0.2);
    EXPECT_FALSE(onScreen(g, "DoorCanvas/OpenDoorButton")) << "kept while he looks at the ceiling";
}

// With empty hands he walks out of the start room, south to the hiding grounds and under the fourth
// bed, and out again: the holders are back, no drop or fire button with them.
TEST(LookButtons, TheFourthBedGivesBackNoDropOrFireButtonToEmptyHands) {
    BundledGame g;
    ASSERT_TRUE(toFirstMorning(g));
    input(g, "joystick Joystick 1 0 for 1.17", 1.5);
    input(g, "joystick Joystick 0 -1 for 12.08", 12.5);
    input(g, "joystick Joystick -1 0 for 1.17", 1.5);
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
    for (const char* button : {"ItemCanvas/DropButtonHolder/DropButton", "ItemCanvas/ShootButtonHolder/SlingshotButton",
                               "ItemCanvas/ShootButtonHolder/ShootGunButtonHolder/ShotgunButton"})
        EXPECT_FALSE(onScreen(g, button)) << button;
}

}  // namespace
