// The hunters' rage in the bundled game does not outlive the day: the player takes the shotgun and
// shoots the crow on its nest, which sends both hunters into the teddy rage; the rage chase ends in
// a capture, and the next morning starts without it.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "BundledDayWorld.h"
#include "engine/input/InputScript.h"
#include "engine/navigation/NavMeshAgent.h"
#include "game/house/fadeUpDownTeddyMusic.h"
#include "game/hunters/EnemyAIGrandpa.h"
#include "game/hunters/EnemyAIHexina.h"
#include "game/items/InventorySystem.h"
#include "game/shared/SettingsKeys.h"
#include "support/Bundled.h"
#include "support/Fixture.h"

using Game = BundledDayWorld;

TEST(BundledRageAfterCapture, TheMorningAfterTheRageChaseCaughtHimStartsWithoutTheRage) {
    Game w;
    ASSERT_TRUE(w.loaded);
    // The bundled shotgun walk: out of the room he wakes in, round it to the gun cabinet, and the
    // gun taken.
    ASSERT_FALSE(engine::startInputScript(w.engine, fixture::outOfTheStartRoom(16.05) +
                                                        "31.5 swipe SwipeArea 720 0 over 0.5\n"
                                                        "32.3 joystick Joystick 1 0 for 0.7\n"
                                                        "33.3 joystick Joystick 0 1 for 0.5867\n"
                                                        "34.3 joystick Joystick 1 0 for 0.6333\n"
                                                        "35.5 press PickUpButton\n"));
    w.runSeconds(36);
    ASSERT_TRUE(w.find("GameController")->get<InventorySystem>()->handshotgun);
    // Before the crow's nest, and a shot into it: the crow's death enrages both.
    const engine::Vec3 nest = w.find("CrowNest")->transform().position();
    fixture::standAndLook(w, nest.x, nest.z - 4, nest + engine::Vec3(0, -0.1f, -0.5f));
    fixture::press(w, "ShotgunButton");
    w.runSeconds(0.5);
    ASSERT_TRUE(w.her().playerHaveTeddy && w.him().playerHaveTeddy);

    // She comes for him on the floor of the hiding places south of the house, as in the capture
    // roads; the old man waits far off.
    w.find("GranpaParent/Granpa")->get<engine::NavMeshAgent>()->warp(engine::Vec3(15, 0, -15));
    auto her = w.find("HexinaParent/Hexina");
    ASSERT_TRUE(her->get<engine::NavMeshAgent>()->warp(engine::Vec3(6, 0, -38)));
    her->transform().setRotation(engine::math::euler(engine::Vec3(0, 180, 0)));
    w.find("Player")->transform().setPosition(engine::Vec3(6, 1.4f, -43));
    ASSERT_TRUE(w.runUntil([&] { return w.captures() > 0; }, 20)) << "the rage chase caught him";
    EXPECT_EQ(w.engine.trace().of("capture").front().name, "hexinaTakePlayer");
    ASSERT_TRUE(w.runUntil([&] { return w.mornings() == 2; }, 40)) << "no second morning";
    w.runSeconds(3);
    EXPECT_FALSE(w.her().playerHaveTeddy);
    EXPECT_FALSE(w.him().playerHaveTeddy);
    EXPECT_FALSE(w.find("TeddyMusic")->get<fadeUpDownTeddyMusic>()->startFade) << "no rage music";
}
