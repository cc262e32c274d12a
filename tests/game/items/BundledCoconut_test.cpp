// The coconut as the bundled game scene has it: taken from its shelf by the guillotine, laid under
// the blade, and split by the guillotine's lever; dropped, it lands as a copy that can be taken
// again.
#include <gtest/gtest.h>

#include <string>

#include "game/items/InventorySystem.h"
#include "game/items/giljotinTrigger.h"
#include "game/shared/SettingsKeys.h"
#include "support/Bundled.h"
#include "support/Fixture.h"

namespace {

// Practice with the intro off: no hunters, the controls at 16 s.
struct BundledGuillotine : fixture::World {
    BundledGuillotine() {
        fixture::practiceWithoutIntro(*this);
        loaded = fixture::loadBundled(*this, "Scene");
        if (!loaded) return;
        runSeconds(16.5);
        hand = find("GameController")->get<InventorySystem>();
    }
    bool loaded = false;
    engine::Ref<InventorySystem> hand;
};

const engine::Vec3 kShelf{-7.3f, 2.75f, -19.8f};
const engine::Vec3 kUnderTheBlade{-6, 0.6f, -19};
const engine::Vec3 kLever{-5.3f, 1, -18.7f};

}  // namespace

TEST(BundledCoconut, TakenLaidUnderTheBladeAndSplitByTheLever) {
    BundledGuillotine w;
    ASSERT_TRUE(w.loaded);
    fixture::standAndLook(w, -7.3f, -18.3f, kShelf);
    ASSERT_TRUE(w.find("ItemCanvas/Labels/coconutText"));
    fixture::press(w, "PickUpButton");
    EXPECT_TRUE(w.hand->handcoconut);
    EXPECT_TRUE(w.find("HandHolder/CoconutHand"));
    EXPECT_FALSE(w.find("Coconut"));
    w.runSeconds(1.1);
    EXPECT_TRUE(w.find("ItemCanvas/Messages/somethingInsideCoconut")) << "the first time something rattles";

    fixture::standAndLook(w, -6, -15.2f, kUnderTheBlade);
    fixture::press(w, "PickUpButton");
    EXPECT_FALSE(w.hand->handcoconut);
    EXPECT_FALSE(w.find("HandHolder/CoconutHand"));
    EXPECT_FALSE(w.find("GiljoCutArea"));
    EXPECT_TRUE(w.find("Giljotin/GiljotinTrigger/CoconutInPlace"));
    EXPECT_TRUE(w.find("Giljotin/GiljotinTrigger")->get<giljotinTrigger>()->coconutInPlace);

    fixture::standAndLook(w, -5.3f, -15.0f, kLever);
    fixture::press(w, "DoorCanvas/OpenDoorButton");
    w.runSeconds(0.6);
    EXPECT_FALSE(w.find("Giljotin/GiljotinTrigger/CoconutInPlace"));
    EXPECT_TRUE(w.find("Giljotin/GiljotinTrigger/DeladCoconut"));
    EXPECT_TRUE(w.find("Giljotin/GiljotinTrigger/KeyShow"));
    EXPECT_GT(fixture::first(w, "sound", "coconutSplit"), 0);
    EXPECT_TRUE(w.find("TempNavObjects(Clone)")) << "the old woman is called to the blade";
    fixture::expectNoLogs(w);
}

TEST(BundledCoconut, WithoutItTheBladeSpotSaysSoAndADroppedOneLandsToBeTakenAgain) {
    BundledGuillotine w;
    ASSERT_TRUE(w.loaded);
    // Through the first day's trigger round the guillotine first: until then it takes the view.
    fixture::standAndLook(w, -7.3f, -18.3f, kShelf);
    fixture::standAndLook(w, -6, -15.2f, kUnderTheBlade);
    fixture::press(w, "PickUpButton");
    EXPECT_TRUE(w.find("ItemCanvas/Hints/YouCanCutThingsText"));
    EXPECT_TRUE(w.find("GiljoCutArea"));

    fixture::standAndLook(w, -7.3f, -18.3f, kShelf);
    fixture::press(w, "PickUpButton");
    ASSERT_TRUE(w.hand->handcoconut);
    fixture::press(w, "DropButton");
    EXPECT_FALSE(w.hand->handcoconut);
    w.runSeconds(2);
    auto copy = w.find("Coconut(Clone)");
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->tag, "coconut");
    EXPECT_LT(copy->transform().position().y, 1.0f) << "it fell to the floor";
    fixture::expectNoLogs(w);
}

TEST(BundledCoconut, TheKeyInsideOpensTheWeaponLockerAndItsSlingshotCanBeTaken) {
    BundledGuillotine w;
    ASSERT_TRUE(w.loaded);
    fixture::standAndLook(w, -7.3f, -18.3f, kShelf);
    fixture::press(w, "PickUpButton");
    fixture::standAndLook(w, -6, -15.2f, kUnderTheBlade);
    fixture::press(w, "PickUpButton");
    fixture::standAndLook(w, -5.3f, -15.0f, kLever);
    fixture::press(w, "DoorCanvas/OpenDoorButton");
    w.runSeconds(0.6);
    ASSERT_TRUE(w.find("Giljotin/GiljotinTrigger/KeyShow"));

    const engine::Vec3 key{-6, 0.8f, -18.65f};
    fixture::standAndLook(w, -6, -15.2f, key);
    fixture::press(w, "PickUpButton");
    EXPECT_TRUE(w.hand->handweaponkey);
    EXPECT_FALSE(w.find("Giljotin/GiljotinTrigger/KeyShow"));

    // Before the key the slingshot inside is no item.
    auto slingshot = w.find("WeaponLocker/LockerSlingshot");
    ASSERT_TRUE(slingshot);
    EXPECT_NE(slingshot->tag, "slingshot");
    const engine::Vec3 door{-3.5f, 1.4f, -19.45f};
    fixture::standAndLook(w, -3.5f, -17.0f, door);
    fixture::press(w, "PickUpButton");
    EXPECT_FALSE(w.hand->handweaponkey);
    EXPECT_TRUE(w.find("WeaponLocker/WeaponKeyInPlace"));
    EXPECT_EQ(slingshot->tag, "slingshot");
    EXPECT_TRUE(w.find("WeaponLocker/WeapondoorUnlocked"));

    // The unlocked door swings open with the open-door button; the slingshot inside is taken.
    fixture::standAndLook(w, -3.5f, -17.0f, door);
    fixture::press(w, "DoorCanvas/OpenDoorButton");
    w.runSeconds(0.6);
    EXPECT_GT(fixture::first(w, "sound", "safeDoorOpen"), 0);
    // Open, the door no longer stands before the slingshot.
    fixture::standAndLook(w, -3.5f, -17.0f, engine::Vec3{-3.5f, 1.2f, -19.6f});
    fixture::press(w, "PickUpButton");
    EXPECT_TRUE(w.hand->handslingshot);
    EXPECT_FALSE(w.find("WeaponLocker/LockerSlingshot"));
    fixture::expectNoLogs(w);
}
