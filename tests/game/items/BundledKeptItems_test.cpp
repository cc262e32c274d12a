// The use targets that leave the item in the hand, as the bundled game scene sets them up: the
// drop button stays with the item, so the player can still put it down.
#include <gtest/gtest.h>

#include <string>

#include "engine/input/InputScript.h"
#include "game/hunters/TicketRobotScript.h"
#include "game/items/InventorySystem.h"
#include "support/Bundled.h"
#include "support/Fixture.h"

namespace {

constexpr const char* kDrop = "ItemCanvas/DropButtonHolder/DropButton";

struct BundledKeptItemsGame : fixture::World {
    explicit BundledKeptItemsGame(bool practice) {
        engine.settings().setInt("introOnOff", 1);
        if (practice) engine.settings().setInt("DifficultyData", 4);
        loaded = fixture::loadBundled(*this, "Scene");
    }
    InventorySystem& hand() const { return *find("GameController")->get<InventorySystem>(); }
    bool loaded = false;
};

}  // namespace

TEST(BundledKeptItems, TheMatchesThatLightTheFireStayInTheHandWithTheirDropButton) {
    BundledKeptItemsGame w(true);
    ASSERT_TRUE(w.loaded);
    ASSERT_FALSE(
        engine::startInputScript(w.engine, fixture::bundledScript("light-fire.txt"), "light-fire.txt"));
    // Out of the room he wakes in, round it, and the firewood laid; the matches taken.
    w.runSeconds(38.3);
    ASSERT_TRUE(w.hand().handmatches);
    ASSERT_TRUE(fixture::shown(w, kDrop));
    w.runSeconds(1.5);  // the press at the laid firewood
    ASSERT_EQ(w.engine.trace().of("sound", "lightFire").size(), 1u);
    EXPECT_TRUE(w.hand().handmatches);
    EXPECT_TRUE(fixture::shown(w, kDrop));
    fixture::expectNoLogs(w);
}

TEST(BundledKeptItems, TheDoorActivatorAtItsSensorStaysInTheHandWithItsDropButton) {
    BundledKeptItemsGame w(true);
    ASSERT_TRUE(w.loaded);
    w.runSeconds(16.5);
    // Three stones from the slingshot bring the robot down, and its activator falls off.
    ASSERT_TRUE(fixture::shootTheTicketRobotDown(w));
    w.runSeconds(2);
    ASSERT_TRUE(w.find("RobotDoorActivator"));
    const engine::Vec3 lying = w.find("RobotDoorActivator")->transform().position();
    fixture::standAndLook(w, lying.x, lying.z + 3, lying);  // from the north, clear of the robot
    fixture::press(w, "PickUpButton");
    ASSERT_TRUE(w.hand().handdooractivator);
    ASSERT_TRUE(fixture::shown(w, kDrop));
    fixture::standAndLook(w, 13, -15.5f, {13, 2.75f, -17.9f});  // the sensor on the train's side
    fixture::press(w, "PickUpButton");
    ASSERT_TRUE(w.find("ActivateDoorsOK"));
    EXPECT_TRUE(w.hand().handdooractivator);
    EXPECT_TRUE(fixture::shown(w, kDrop));
    fixture::expectNoLogs(w);
}
