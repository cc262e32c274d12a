// The room the player wakes in, played as a player plays it: walled, its door locked, it hides him
// from the hunters; the lockpick on its shelf opens the padlock, and once the lock is picked the old
// woman takes him there like anywhere else.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "BundledGame.h"
#include "engine/ui/Image.h"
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

// From the splash to the first morning, as the main road goes; `huntersChoice` is a line that sets the
// start screen's hunter list, or nothing for both hunters.
std::string toTheFirstMorning(const std::string& huntersChoice) {
    return "16 press AcceptGdprButton\n16.5 press PlayButton\n" + huntersChoice +
           "17 press StartGameButton\n17.5 press MissionContinueButton\n18 press TipContinueButton\n"
           "25 press SkipIntroButton\n";
}
const std::string kTheOldWomanAlone = "16.8 select Canvas/OptionsPanel/ChooseEnemy/HunterDropdown 1\n";

bool inTheRoom(const engine::Vec3& p) {
    return p.x > -2.0f && p.x < 2.0f && p.z > -2.0f && p.z < 2.0f;
}

struct StartRoomMorning : Game {
    explicit StartRoomMorning(const std::string& huntersChoice = "") {
        started = play(toTheFirstMorning(huntersChoice)) && runUntil([&] { return mornings() == 1; }, 60.0);
        if (started) runSeconds(0.5);
    }
    bool sheltered() const {
        return at(kHerEye)->get<EnemyEye>()->notTouchPlayer &&
               at(kHisEye)->get<EnemyEyeGranpa>()->notTouchPlayer;
    }
    // One script at a time plays: a new one takes the place of what is left of the last.
    void input(const std::vector<std::pair<double, std::string>>& lines) {
        std::string text;
        for (const auto& [after, line] : lines) text += std::to_string(now() + after) + " " + line + "\n";
        script(text);
    }
    bool started = false;
};

// How a player gets out: the lockpick on the shelf he faces as he wakes, then round to the padlock
// on the door behind him, held until it gives, then the door opened.
const char* const kTakeTheLockpick = "press PickUpButton";
const char* const kTurnToTheDoor = "swipe SwipeArea 720 0 over 0.5";
const char* const kPickTheLock = "hold HoldButton for 10.5";
const char* const kOpenTheDoor = "press DoorCanvas/OpenDoorButton";

TEST(StartRoom, WhileItsDoorIsLockedTheRoomHidesHimAndItsWallsHoldHimIn) {
    StartRoomMorning g;
    ASSERT_TRUE(g.started);
    EXPECT_EQ(g.at(kDoor)->tag, "innerdoorlocked");
    EXPECT_TRUE(g.at(kPadlock)->activeSelf());
    EXPECT_TRUE(g.sheltered());
    // Every way he walks, the walls and the locked door keep him in.
    for (const char* way : {"0 1", "1 0", "-1 0", "0 -1"}) {
        g.input({{0.1, std::string("joystick Joystick ") + way + " for 1.5"}});
        g.runSeconds(2.0);
        const auto p = g.find("Player")->transform().position();
        EXPECT_TRUE(inTheRoom(p)) << way << ": " << p.x << ", " << p.z;
        EXPECT_TRUE(g.sheltered()) << way;
    }
}

// Out of the room as a player gets out; the door stays shut until the lock is picked.
TEST(StartRoom, TheLockpickOnItsShelfAndThePickedPadlockLetHimOut) {
    StartRoomMorning g;
    ASSERT_TRUE(g.started);
    // The door will not open while it is locked: the press only rattles it.
    g.input({{0.1, kTurnToTheDoor}, {1.0, kOpenTheDoor}});
    g.runSeconds(2.0);
    EXPECT_EQ(g.at(kDoor)->tag, "innerdoorlocked");
    bool rattled = false;
    for (const auto& e : g.engine.trace().of("sound", "doorLocked")) rattled = rattled || e.detail == kDoor;
    EXPECT_TRUE(rattled);
    // Without the lockpick the padlock gives no hold button.
    EXPECT_FALSE(g.find("Hud/LockpickButton/HoldButton")->get<engine::Image>()->enabled());

    g.input({{0.1, kTurnToTheDoor}, {0.8, kTakeTheLockpick}});
    g.runSeconds(1.2);
    ASSERT_TRUE(g.find("LockpickHolder")->get<LockpickDoor>()->haveFoundLockpick);
    g.input({{0.1, kTurnToTheDoor}, {1.0, kPickTheLock}});
    const bool picked = g.runUntil([&] { return g.at(kDoor)->tag == "innerdoorclosed"; }, 15.0);
    ASSERT_TRUE(picked) << "the padlock held";
    EXPECT_FALSE(g.at(kPadlock)->activeSelf());
    g.input({{0.5, kOpenTheDoor}, {2.0, "joystick Joystick 0 1 for 1"}});
    g.runSeconds(3.5);
    const auto p = g.find("Player")->transform().position();
    EXPECT_FALSE(inTheRoom(p)) << p.x << ", " << p.z;
    EXPECT_LT(p.z, -2.5f) << "out through the door, on its south side";
}

// The old woman, kept off while the door was locked, takes him in the room once he has opened it:
// he fetches the shed key from its board round the room, comes back in and drops it, and its fall
// calls her to him. She plays alone, as the main road picks her: with both, the old man on the
// gravel sees him round the room's east side through the house's open east side and shoots first.
TEST(StartRoom, OnceHeHasUnlockedItsDoorTheOldWomanCatchesHimInside) {
    StartRoomMorning g(kTheOldWomanAlone);
    ASSERT_TRUE(g.started);
    g.input({{0.1, kTakeTheLockpick},
             {0.6, kTurnToTheDoor},
             {1.5, kPickTheLock},
             {12.5, kOpenTheDoor},
             {14.0, "joystick Joystick 0 1 for 0.6"},  // out through the door
             {15.0, kTurnToTheDoor},                   // north again
             {15.8, "joystick Joystick 1 0 for 0.7"},  // round the room's south-east corner
             {16.8, "joystick Joystick 0 1 for 1.3367"},
             {18.5, "joystick Joystick -1 0 for 0.7"},  // before the key board
             {19.7, "press PickUpButton"},
             {20.5, "joystick Joystick 1 0 for 0.7"},  // and back the same way
             {21.5, "joystick Joystick 0 -1 for 2"},   // backing up is slower
             {23.8, "joystick Joystick -1 0 for 0.7"},
             {24.8, "joystick Joystick 0 1 for 0.6"},  // in through the door
             {25.8, "press DropButton"}});
    double unlocked = -1.0;
    engine::Vec3 caughtAt{};
    bool hiddenAfter = false;
    bool hiddenBefore = true;
    ASSERT_TRUE(g.runUntil([&] { return g.count("capture") > 0; }, 120.0,
                           [&] {
                               if (unlocked < 0 && g.at(kDoor)->tag == "innerdoorclosed") unlocked = g.now();
                               if (unlocked < 0) hiddenBefore = hiddenBefore && g.sheltered();
                               // The zone renews its hold every step: the step after the unlock lets go.
                               hiddenAfter = hiddenAfter ||
                                             (unlocked >= 0 && g.now() > unlocked + 0.05 && g.sheltered());
                               if (g.count("capture") == 0)
                                   caughtAt = g.find("Player")->transform().position();
                           }));
    ASSERT_GT(unlocked, 0.0) << "the padlock never came off";
    EXPECT_TRUE(hiddenBefore) << "locked, the room hid him all along";
    EXPECT_FALSE(g.at(kPadlock)->activeSelf());
    EXPECT_GT(g.first("capture", "hexinaTakePlayer"), unlocked);
    EXPECT_TRUE(inTheRoom(caughtAt)) << caughtAt.x << ", " << caughtAt.z;
    EXPECT_FALSE(hiddenAfter) << "unlocked, the room hides him no longer";
}

}  // namespace
