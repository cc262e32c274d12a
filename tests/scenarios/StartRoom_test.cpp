// The room the player wakes in, played as a player plays it: its door locked, it hides him from the
// hunters; once he has picked the lock, the old woman takes him there like anywhere else.
#include <gtest/gtest.h>

#include <string>

#include "BundledGame.h"
#include "game/hunters/EnemyEye.h"
#include "game/hunters/EnemyEyeGranpa.h"
#include "game/items/LockpickDoor.h"
#include "support/Bundled.h"

namespace {

using Game = scenario::BundledGame;

constexpr const char* kDoor = "StartRoomDoorFrame/StartRoomDoor";
constexpr const char* kPadlock = "StartRoomDoorFrame/StartRoomDoor/StartRoomPadlock";
using scenario::kHerEye;
using scenario::kHisEye;

// From the splash to the first morning, as the main road goes.
const std::string kToTheFirstMorning =
    "16 press AcceptGdprButton\n16.5 press PlayButton\n17 press StartGameButton\n"
    "17.5 press MissionContinueButton\n18 press TipContinueButton\n25 press SkipIntroButton\n";

bool inTheRoom(const engine::Vec3& p) {
    return p.x > -2.0f && p.x < 2.0f && p.z > -2.0f && p.z < 2.0f;
}

struct Morning : Game {
    Morning() {
        started = play(kToTheFirstMorning) && runUntil([&] { return mornings() == 1; }, 60.0);
        if (started) runSeconds(0.5);
    }
    bool sheltered() const {
        return at(kHerEye)->get<EnemyEye>()->notTouchPlayer &&
               at(kHisEye)->get<EnemyEyeGranpa>()->notTouchPlayer;
    }
    void input(double after, const std::string& line) {
        script(std::to_string(now() + after) + " " + line + "\n");
    }
    bool started = false;
};

TEST(StartRoom, WhileItsDoorIsLockedTheRoomHidesHim) {
    Morning g;
    ASSERT_TRUE(g.started);
    EXPECT_EQ(g.at(kDoor)->tag, "innerdoorlocked");
    EXPECT_TRUE(g.at(kPadlock)->activeSelf());
    EXPECT_TRUE(g.sheltered());
    // Stepping out of the room ends it; back in, it holds again.
    g.input(0.1, "joystick Joystick 0 1 for 0.5");
    g.runSeconds(1.0);
    EXPECT_FALSE(inTheRoom(g.find("Player")->transform().position()));
    EXPECT_FALSE(g.sheltered());
    g.input(0.1, "joystick Joystick 0 -1 for 0.6");
    g.runSeconds(1.0);
    EXPECT_TRUE(inTheRoom(g.find("Player")->transform().position()));
    EXPECT_TRUE(g.sheltered());
}

// He takes the lockpick from its shelf and picks the door's padlock from inside. The old woman,
// kept off while the door was locked, takes him in the room as soon as it is not.
TEST(StartRoom, OnceHeHasUnlockedItsDoorTheOldWomanCatchesHimInside) {
    Morning g;
    ASSERT_TRUE(g.started);
    fixture::standAndLook(g, -9, 16, {-9, 2.7f, 18.6f});
    fixture::press(g, "PickUpButton");
    ASSERT_TRUE(g.find("LockpickHolder")->get<LockpickDoor>()->haveFoundLockpick);

    fixture::standAndLook(g, 0.7f, 1.0f, g.at(kPadlock)->transform().position());
    ASSERT_TRUE(g.find("Hud/LockpickButton/HoldButton"));
    EXPECT_TRUE(g.sheltered());
    g.input(0.0, "hold HoldButton for 10.5");
    double unlocked = -1.0;
    engine::Vec3 caughtAt{};
    bool hiddenAfter = false;
    ASSERT_TRUE(g.runUntil([&] { return g.count("capture") > 0; }, 60.0,
                           [&] {
                               if (unlocked < 0 && g.at(kDoor)->tag == "innerdoorclosed") unlocked = g.now();
                               // The zone renews its hold every step: the step after the unlock lets go.
                               hiddenAfter = hiddenAfter ||
                                             (unlocked >= 0 && g.now() > unlocked + 0.05 && g.sheltered());
                               if (g.count("capture") == 0)
                                   caughtAt = g.find("Player")->transform().position();
                           }));
    ASSERT_GT(unlocked, 0.0) << "the padlock never came off";
    EXPECT_FALSE(g.at(kPadlock)->activeSelf());
    EXPECT_GT(g.first("capture", "hexinaTakePlayer"), unlocked);
    EXPECT_TRUE(inTheRoom(caughtAt)) << caughtAt.x << ", " << caughtAt.z;
    EXPECT_FALSE(hiddenAfter) << "unlocked, the room hides him no longer";
}

}  // namespace
