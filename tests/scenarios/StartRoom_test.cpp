// The room the player wakes in, played as a player plays it: a real door that the open-door button
// shuts and opens, and no shelter from the old woman once that door stands open.
#include <gtest/gtest.h>

#include <string>

#include "BundledGame.h"
#include "engine/physics/Collider.h"
#include "game/hunters/EnemyEye.h"

namespace {

using Game = scenario::BundledGame;

constexpr const char* kDoor = "StartRoomDoorFrame/StartRoomDoor";
constexpr const char* kEye = "HexinaParent/Hexina/HexinaModel/HexinaHead/HexinaEye";

// From the splash to the first morning, as the main road goes.
const std::string kToTheFirstMorning =
    "16 press AcceptGdprButton\n16.5 press PlayButton\n17 press StartGameButton\n"
    "17.5 press MissionContinueButton\n18 press TipContinueButton\n25 press SkipIntroButton\n";

bool inTheRoom(const engine::Vec3& p) {
    return p.x > -2.0f && p.x < 2.0f && p.z > -2.0f && p.z < 2.0f;
}

// He fetches the shed key from its board outside the open door, backs into the room and drops it
// there; its fall calls her, and she takes him where he stands.
TEST(StartRoom, OnceItsDoorIsOpenTheOldWomanCatchesHimInside) {
    Game g;
    ASSERT_TRUE(g.play(kToTheFirstMorning + "42 joystick Joystick 0 1 for 0.6\n"
                                            "43.5 press PickUpButton\n"
                                            "44 joystick Joystick 0 -1 for 0.8\n"
                                            "45.5 press DropButton\n"));
    ASSERT_TRUE(g.runUntil([&] { return g.mornings() == 1; }, 60.0));
    auto door = g.at(kDoor);
    ASSERT_TRUE(door);
    EXPECT_EQ(door->tag, "innerdooropen");

    auto eye = g.at(kEye)->get<EnemyEye>();
    bool sheltered = false;
    engine::Vec3 caughtAt{};
    const auto watch = [&] {
        sheltered = sheltered || eye->notTouchPlayer;
        if (g.count("capture") == 0) caughtAt = g.find("Player")->transform().position();
    };
    ASSERT_TRUE(g.runUntil([&] { return g.count("capture") > 0; }, 30.0, watch));
    EXPECT_GT(g.first("capture", "hexinaTakePlayer"), g.first("sound", "itemDropFloor"));
    EXPECT_TRUE(inTheRoom(caughtAt)) << caughtAt.x << ", " << caughtAt.z;
    EXPECT_FALSE(sheltered);
}

// The day's reset has shut the door behind the first capture. Shut, it holds him back, but it is
// no lock: she opens it as she comes and takes him inside.
TEST(StartRoom, TheDoorTheResetShutHoldsHimInButNotHerOut) {
    Game g;
    ASSERT_TRUE(g.play(kToTheFirstMorning +
                       "42 joystick Joystick 0 1 for 0.6\n43.5 press PickUpButton\n45 press DropButton\n"
                       "75 joystick Joystick 0 1 for 1\n"));
    ASSERT_TRUE(g.runUntil([&] { return g.mornings() == 2; }, 90.0));
    auto door = g.at(kDoor);
    auto player = g.find("Player");
    EXPECT_EQ(door->tag, "innerdoorclosed");
    g.runTo(76.4);
    // Walked into the shut door, he is still in the room.
    EXPECT_TRUE(inTheRoom(player->transform().position()));
    EXPECT_EQ(door->tag, "innerdoorclosed");
    engine::Vec3 caughtAt{};
    ASSERT_TRUE(g.runUntil([&] { return g.count("capture") > 1; }, 20.0,
                           [&] {
                               if (g.count("capture") < 2) caughtAt = player->transform().position();
                           }));
    double opened = -1.0;
    for (const auto& e : g.engine.trace().of("sound", "doorOpen"))
        if (e.detail == kDoor && opened < 0) opened = e.t;
    EXPECT_GT(opened, 76.4);
    EXPECT_TRUE(inTheRoom(caughtAt)) << caughtAt.x << ", " << caughtAt.z;
}

}  // namespace
