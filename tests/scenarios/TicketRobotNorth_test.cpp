// The ticket robot and a player without a ticket who comes onto the station platform from the
// north, across the gravel yard, in practice: its eyes find him there and it rolls up and raises its
// alarm. The calls that alarm makes are skipped while a hunter holds the player; in practice the
// unseen old man, brushing past him on his rounds of the gravel, holds no one, so the alarm sounds
// all the same.
#include <gtest/gtest.h>

#include <string>

#include "BundledGame.h"
#include "game/hunters/HunterBlackboard.h"
#include "game/hunters/TicketRobotScript.h"
#include "game/shared/Noise.h"
#include "game/shared/SettingsKeys.h"

namespace {

using scenario::BundledGame;
namespace keys = game::keys;

// Out of the start room; after `wait` seconds in its doorway east past the gun cabinet, round to
// the gravel north of the station, and south at x 13 onto the platform, where he stays.
std::string northWalk(double wait) {
    const char* way[] = {
        "30.5  joystick Joystick 0 1 for 0.6",      "31.5  swipe    SwipeArea 720 0 over 0.5",
        "32.3  joystick Joystick 1 0 for 0.7",      "33.3  joystick Joystick 0 1 for 0.5867",
        "34.3  joystick Joystick 1 0 for 0.6333",   "36.0  swipe    SwipeArea 720 0 over 0.5",
        "36.8  joystick Joystick 1 0 for 0.15",     "37.2  joystick Joystick 0 1 for 1.75",
        "39.2  joystick Joystick -1 0 for 1.0",     "40.5  joystick Joystick 0 1 for 0.6",
        "41.3  swipe    SwipeArea -360 0 over 0.5",
    };
    std::string s =
        "16.65 press PickUpButton\n"
        "17.15 swipe SwipeArea 720 0 over 0.5\n"
        "18.05 hold HoldButton for 10.5\n"
        "29.05 press DoorCanvas/OpenDoorButton\n";
    for (const std::string line : way) {
        const auto cut = line.find(' ');
        s += std::to_string(std::stod(line.substr(0, cut)) + wait) + line.substr(cut) + "\n";
    }
    return s;
}

bool onPlatform(const engine::Vec3& p) {
    return p.x > 9 && p.x < 20 && p.z > -17.9f && p.z < -13;
}

struct NorthWalk : BundledGame {
    explicit NorthWalk(double wait) {
        engine.settings().setInt(keys::kDifficulty, 4);
        engine.settings().setInt(keys::kIntroOnOff, 1);
        ok = script(northWalk(wait), "north.txt") && start("Scene");
        if (!ok) return;
        robot = find("SubwayRobotParent")->get<TicketRobotScript>();
        granpa = game::hunterBelow(robot->granpa);
        hexina = game::hunterBelow(robot->hexina);
        ok = granpa && hexina;
    }
    bool held() const { return granpa->playerGetCaught || hexina->playerGetCaught; }
    engine::Vec3 player() const { return find("Player")->transform().position(); }
    bool ok = false;
    engine::Ref<TicketRobotScript> robot;
    engine::Ref<game::HunterBlackboard> granpa, hexina;
};

}  // namespace

// Out of the old man's way: seen on the platform, the alarm sounds and calls.
TEST(TicketRobotNorth, ATicketlessPlayerFromTheNorthIsSeenAndTheAlarmSounds) {
    NorthWalk g(6.0);
    ASSERT_TRUE(g.ok);
    bool held = false, seenOnPlatform = false;
    const bool alarm = g.runUntil([&] { return g.count("sound", "robotAlarm") > 0; }, 100.0,
                                  [&] {
                                      held = held || g.held();
                                      seenOnPlatform =
                                          seenOnPlatform || (g.robot->SeePlayer && onPlatform(g.player()));
                                  });
    EXPECT_FALSE(held);
    ASSERT_TRUE(alarm) << "no alarm in 100 s";
    EXPECT_TRUE(seenOnPlatform);
    EXPECT_TRUE(onPlatform(g.player())) << g.player().x << ", " << g.player().z;
    EXPECT_TRUE(g.robot->noTicket);
    EXPECT_TRUE(g.robot->alarm);
    EXPECT_FALSE(g.robot->playerOK);
    EXPECT_EQ(g.count("capture"), 0u);
    EXPECT_EQ(g.summary(), "1 day played, 0 captures, still playing (stopped in \"Scene\")");
    g.expectNoLogs();
}

// Straight on, he meets the unseen old man on the gravel: a strike at nobody holds him for no
// moment, and the robot sees him on the platform and sounds its alarm.
TEST(TicketRobotNorth, AfterTheUnseenOldManHasPassedHimTheAlarmSoundsAllTheSame) {
    NorthWalk g(0.0);
    ASSERT_TRUE(g.ok);
    bool held = false;
    const bool alarm = g.runUntil([&] { return g.count("sound", "robotAlarm") > 0; }, 100.0,
                                  [&] { held = held || g.held(); });
    EXPECT_FALSE(held);
    ASSERT_TRUE(alarm) << "no alarm in 100 s";
    EXPECT_TRUE(g.robot->alarm);
    EXPECT_TRUE(onPlatform(g.player())) << g.player().x << ", " << g.player().z;
    EXPECT_EQ(g.count("capture"), 0u);
    g.expectNoLogs();
}
