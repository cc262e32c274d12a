// The use targets as the bundled game scene sets them up: the fire lit by the bundled input
// script, the padlock picked with the lockpick from its shelf, the train doors activated.
#include <gtest/gtest.h>

#include <string>

#include "engine/input/InputScript.h"
#include "game/days/playerCaught.h"
#include "game/house/FireplaceTimer.h"
#include "game/house/OpenCloseTrainDoors.h"
#include "game/hunters/EnemyAIGrandpa.h"
#include "game/hunters/TicketRobotScript.h"
#include "game/items/InventorySystem.h"
#include "game/items/LockpickDoor.h"
#include "game/items/PickUpSystem.h"
#include "support/Bundled.h"
#include "support/Fixture.h"

namespace {

// The bundled scene without its intro, run to the first morning: the controls are up from 16 s.
struct BundledUseTargetsGame : fixture::World {
    explicit BundledUseTargetsGame(bool practice = false) {
        engine.settings().setInt("introOnOff", 1);
        if (practice) engine.settings().setInt("DifficultyData", 4);
        loaded = fixture::loadBundled(*this, "Scene");
    }
    // The player stands at `at` looking along `yaw` (degrees; 0 is north, -90 west).
    void playerLooks(const engine::Vec3& at, float yaw) {
        auto player = find("Player");
        player->transform().setPosition(at);
        player->transform().setRotation(engine::math::euler(engine::Vec3(0, yaw, 0)));
        runFrames(2);
    }
    PickUpSystem& pick() const { return *find("PickUpHolder")->get<PickUpSystem>(); }
    void press() {
        pick().pickUp = true;
        runFrames(2);
    }
    bool loaded = false;
};

}  // namespace

TEST(BundledUseTargets, TheScriptedPlayerLaysTheFireAndLightsItAndItBurnsTwoMinutes) {
    // In practice, as the script is played: no hunter stands in his way.
    BundledUseTargetsGame w(true);
    ASSERT_TRUE(w.loaded);
    // No capture ends the day, and with it the fire, within the two minutes.
    w.find("Player")->getInChildren<playerCaught>(true)->setEnabled(false);
    const auto script = fixture::bundledScript("light-fire.txt");
    ASSERT_FALSE(engine::startInputScript(w.engine, script, "light-fire.txt"));
    auto fire = w.find("GameController")->get<FireplaceTimer>();
    auto hand = w.find("GameController")->get<InventorySystem>();
    w.runSeconds(16.5);
    ASSERT_TRUE(fire->Crow->activeSelf()) << "the crow is at its post in the morning";
    // Out of the room he wakes in, and round it to the firewood.
    w.runSeconds(16.8);
    w.runSeconds(2);
    EXPECT_TRUE(hand->handfirewood);
    w.runSeconds(1.5);
    EXPECT_FALSE(hand->handfirewood);
    EXPECT_TRUE(w.find("FirewoodInPlace"));
    EXPECT_FALSE(w.find("FirewoodPlaceColl"));
    w.runSeconds(1.5);
    EXPECT_TRUE(hand->handmatches);
    EXPECT_FALSE(fire->fireIsStarted);
    w.runSeconds(1);
    EXPECT_TRUE(fire->fireIsStarted);
    EXPECT_TRUE(fire->Fire->activeSelf());
    EXPECT_FALSE(fire->Crow->activeSelf());
    EXPECT_EQ(w.engine.trace().of("sound", "lightFire").size(), 1u);
    EXPECT_TRUE(hand->handmatches) << "the matches stay in the hand";
    w.runSeconds(119);
    EXPECT_TRUE(fire->fireIsStarted);
    w.runSeconds(2);
    EXPECT_FALSE(fire->fireIsStarted);
    EXPECT_FALSE(fire->Fire->activeSelf());
    EXPECT_TRUE(fire->Crow->activeSelf());
}

TEST(BundledUseTargets, TheLockpickFromItsShelfPicksThePadlockAndTheDoorThenOpens) {
    BundledUseTargetsGame w(true);
    ASSERT_TRUE(w.loaded);
    w.runSeconds(16.5);
    // From his morning start the old man may walk by the shelf; the long hold needs him out of the way.
    w.find("GranpaParent/Granpa")->get<EnemyAIGrandpa>()->setEnabled(false);
    auto picker = w.find("LockpickHolder")->get<LockpickDoor>();
    // He wakes facing it on its shelf.
    ASSERT_TRUE(w.find("ItemCanvas/Labels/lockpickText"));
    w.press();
    ASSERT_TRUE(picker->haveFoundLockpick);
    EXPECT_TRUE(w.find("ItemCanvas/LockpickImage"));

    // The day's start shows the door button; looking at the leaf first makes the door system own it.
    w.playerLooks({-10.5f, 0.88f, 15.2f}, -90);
    ASSERT_TRUE(w.find("DoorCanvas/OpenDoorButton"));
    w.playerLooks({-10.5f, 0.88f, 15.75f}, -90);  // at the padlock
    EXPECT_TRUE(w.find("Hud/LockpickButton/HoldButton"));
    EXPECT_TRUE(w.find("Hud/LockpickButton/HoldToPickLockText"));
    EXPECT_FALSE(w.find("DoorCanvas/OpenDoorButton")) << "the hold button takes over";
    ASSERT_FALSE(engine::startInputScript(w.engine, "0 hold HoldButton for 10.5\n"));
    w.runSeconds(9.5);
    EXPECT_TRUE(w.find("Padlock"));
    w.runSeconds(1);
    EXPECT_FALSE(w.find("Padlock"));
    auto door = w.find("HouseDoor2");
    EXPECT_EQ(door->tag, "innerdoorclosed");
    EXPECT_EQ(w.engine.trace().of("sound", "lockpickUnlock").size(), 1u);
    EXPECT_FALSE(w.find("Hud/LockpickButton"))
        << "the hold button goes with the padlock, and its hint with it";

    w.playerLooks({-10.5f, 0.88f, 15.2f}, -90);  // at the leaf
    ASSERT_TRUE(w.find("DoorCanvas/OpenDoorButton"));
    ASSERT_FALSE(engine::startInputScript(w.engine, "0 press DoorCanvas/OpenDoorButton\n"));
    w.runSeconds(1);
    EXPECT_EQ(door->tag, "innerdooropen");
    fixture::expectNoLogs(w);
}

TEST(BundledUseTargets, TheDoorActivatorOpensBothTrainPairsAndLetsTheHuntersThrough) {
    BundledUseTargetsGame w(true);
    ASSERT_TRUE(w.loaded);
    w.runSeconds(16.5);
    // Three stones from the slingshot bring the robot down, and its activator falls off.
    ASSERT_TRUE(fixture::shootTheTicketRobotDown(w));
    w.runSeconds(2);
    auto activator = w.find("RobotDoorActivator");
    ASSERT_TRUE(activator);
    EXPECT_LT(activator->transform().position().y, 0.6f) << "on the platform";
    const engine::Vec3 lying = activator->transform().position();
    fixture::standAndLook(w, lying.x, lying.z + 3, lying);  // from the north, clear of the robot
    ASSERT_TRUE(w.find("ItemCanvas/Labels/dooractivatorText"));
    w.press();
    auto hand = w.find("GameController")->get<InventorySystem>();
    ASSERT_TRUE(hand->handdooractivator);
    fixture::standAndLook(w, 13, -15.5f, {13, 2.75f, -17.9f});  // the sensor on the train's side
    w.press();
    EXPECT_TRUE(w.find("ActivateDoorsOK"));
    EXPECT_TRUE(hand->handdooractivator) << "kept";
    EXPECT_TRUE(w.find("SubwayRobotParent")->get<TicketRobotScript>()->AfterDoorsActivated);
    EXPECT_TRUE(w.find("TrainDoors1")->get<OpenCloseTrainDoors>()->hexina_granpaCanOpen);
    EXPECT_FALSE(w.find("TempCarveInTrain"));
    w.runSeconds(0.5);
    EXPECT_EQ(w.find("TrainDoorButton1")->tag, "trainpairopen");
    EXPECT_EQ(w.find("TrainDoorButton2")->tag, "trainpairopen2");
    EXPECT_EQ(w.engine.trace().of("sound", "doorActivate").size(), 1u);
    EXPECT_EQ(w.engine.trace().of("sound", "trainDoorOpen").size(), 2u);
    for (const char* leaf : {"Subway1_DoorL", "Subway1_DoorR", "Subway2_DoorL", "Subway2_DoorR"})
        EXPECT_FALSE(w.find(leaf)->get<engine::NavMeshObstacle>()->enabled()) << "practice: " << leaf;
    fixture::expectNoLogs(w);
}
