// The items as the bundled game scene sets them up, played with the bundled input script.
#include <gtest/gtest.h>

#include <string>

#include "engine/input/InputScript.h"
#include "game/items/InventorySystem.h"
#include "game/items/PickUpSystem.h"
#include "game/items/disableText.h"
#include "support/Bundled.h"
#include "support/Fixture.h"

namespace {

// The pick-up system shows these and the hub takes them down: both must name the same object.
struct Shared {
    // Used in failure messages, to tell which row broke; it follows the pick-up system's spelling
    // of the field.
    const char* name;
    // Pointers to members let one loop compare the fields of two different classes. They name the
    // field only, and the object is supplied when a row is checked.
    engine::Ref<engine::GameObject> PickUpSystem::*pick;
    engine::Ref<engine::GameObject> disableText::*hub;
};
// The two classes don't always spell a field alike, as with gatefuseText and FuseText or
// NeedShedKeyText and needShedKeyText, so the pairs are written out by hand. A label missing from
// this table isn't compared, so a new shared label needs a row of its own.
const Shared kBundledItemsShared[] = {
    {"gatefuseText", &PickUpSystem::gatefuseText, &disableText::FuseText},
    {"shotgunText", &PickUpSystem::shotgunText, &disableText::ShotgunText},
    {"teddyText", &PickUpSystem::teddyText, &disableText::TeddyText},
    {"matchesText", &PickUpSystem::matchesText, &disableText::MatchesText},
    {"firewoodText", &PickUpSystem::firewoodText, &disableText::firewoodText},
    {"bridgecrankText", &PickUpSystem::bridgecrankText, &disableText::bridgecrankText},
    {"plankaText", &PickUpSystem::plankaText, &disableText::plankaText},
    {"safekeyText", &PickUpSystem::safekeyText, &disableText::safekeyText},
    {"slingshotText", &PickUpSystem::slingshotText, &disableText::slingshotText},
    {"stoneText", &PickUpSystem::stoneText, &disableText::stoneText},
    {"ammoText", &PickUpSystem::ammoText, &disableText::ammoText},
    {"vasText", &PickUpSystem::vasText, &disableText::vasText},
    {"shedkeyText", &PickUpSystem::shedkeyText, &disableText::shedkeyText},
    {"padlockkeyText", &PickUpSystem::padlockkeyText, &disableText::padlockkeyText},
    {"gencableText", &PickUpSystem::gencableText, &disableText::gencableText},
    {"coconutText", &PickUpSystem::coconutText, &disableText::coconutText},
    {"weaponkeyText", &PickUpSystem::weaponkeyText, &disableText::weaponkeyText},
    {"coinText", &PickUpSystem::coinText, &disableText::coinText},
    {"electricswitchText", &PickUpSystem::electricswitchText, &disableText::electricswitchText},
    {"trainkeyText", &PickUpSystem::trainkeyText, &disableText::trainKeyText},
    {"acceleratorText", &PickUpSystem::acceleratorText, &disableText::acceleratorText},
    {"dooractivatorText", &PickUpSystem::dooractivatorText, &disableText::doorActivatorText},
    {"crowbarText", &PickUpSystem::crowbarText, &disableText::crowbarText},
    {"NeedBridgeCrankText", &PickUpSystem::NeedBridgeCrankText, &disableText::NeedBridgeCrankText},
    {"ItNotWorkText", &PickUpSystem::ItNotWorkText, &disableText::ItNotWorkText},
    {"NeedFuseText", &PickUpSystem::NeedFuseText, &disableText::NeedFuseText},
    {"NeedFirewoodText", &PickUpSystem::NeedFirewoodText, &disableText::NeedFirewoodText},
    {"NeedMatchesText", &PickUpSystem::NeedMatchesText, &disableText::NeedMatchesText},
    {"NeedSafekeyText", &PickUpSystem::NeedSafekeyText, &disableText::NeedSafekeyText},
    {"CantCarryMoreText", &PickUpSystem::CantCarryMoreText, &disableText::CantCarryMoreText},
    {"shotgunLoadedText", &PickUpSystem::shotgunLoadedText, &disableText::shotgunLoadedText},
    {"needShotgunText", &PickUpSystem::needShotgunText, &disableText::needShotgunText},
    {"NeedShedKeyText", &PickUpSystem::NeedShedKeyText, &disableText::needShedKeyText},
    {"NeedPadlockKeyText", &PickUpSystem::NeedPadlockKeyText, &disableText::needPadlockKeyText},
    {"someKindOfPedestal", &PickUpSystem::someKindOfPedestal, &disableText::someKindOfPedestal},
    {"needsToBeHeavier", &PickUpSystem::needsToBeHeavier, &disableText::needsToBeHeavier},
    {"somethingMissingHere", &PickUpSystem::somethingMissingHere, &disableText::somethingMissingHere},
    {"YouCanCutThingsText", &PickUpSystem::YouCanCutThingsText, &disableText::YouCanCutThingsText},
    {"barrelFullWaterText", &PickUpSystem::barrelFullWaterText, &disableText::barrelFullWaterText},
    {"VaseFullWaterText", &PickUpSystem::VaseFullWaterText, &disableText::VaseFullWaterText},
    {"DisgustingWaterText", &PickUpSystem::DisgustingWaterText, &disableText::DisgustingWaterText},
    {"OldCribText", &PickUpSystem::OldCribText, &disableText::OldCribText},
    {"NeedWeaponKeyText", &PickUpSystem::NeedWeaponKeyText, &disableText::NeedWeaponKeyText},
    {"someKindOfSensorText", &PickUpSystem::someKindOfSensorText, &disableText::someKindOfSensorText},
    {"NeedAcoinText", &PickUpSystem::NeedAcoinText, &disableText::NeedAcoinText},
    {"needTrainKeyText", &PickUpSystem::needTrainKeyText, &disableText::needTrainKeyText},
    {"needAcceleratorText", &PickUpSystem::needAcceleratorText, &disableText::needAcceleratorText},
    {"TrainNoPowerText", &PickUpSystem::TrainNoPowerText, &disableText::TrainNoPowerText},
    {"NeedCloseDoorsText", &PickUpSystem::NeedCloseDoorsText, &disableText::NeedCloseDoorsText},
    {"NeedCrowbarText", &PickUpSystem::NeedCrowbarText, &disableText::NeedCrowbarText},
};

}  // namespace

TEST(BundledItems, TheSceneRunsWithoutAnError) {
    fixture::World w;
    ASSERT_TRUE(fixture::loadBundled(w, "Scene"));
    // Long enough to go past the opening, which ends at about 16 s, and well into normal play.
    w.runSeconds(30);
    fixture::expectNoLogs(w);
}

// A label shown through one component and hidden through the other would stay on screen if the two
// held different objects, so the test compares the objects themselves and not their names.
TEST(BundledItems, ThePickUpAndTheHubShareEveryLabelAndHint) {
    fixture::World w;
    ASSERT_TRUE(fixture::loadBundled(w, "Scene"));
    // The two components sit on different objects of the scene, each with its own set of
    // references, so nothing but the scene's wiring keeps them equal.
    auto pick = w.find("PickUpHolder")->get<PickUpSystem>();
    auto hub = w.find("GameController")->get<disableText>();
    for (const Shared& s : kBundledItemsShared) {
        // Checked first because two empty references would compare equal, and a label wired on
        // neither side would pass the next line.
        ASSERT_TRUE((*pick).*s.pick) << s.name;
        EXPECT_EQ((*pick).*s.pick, (*hub).*s.hub) << s.name;
    }
    auto hand = w.find("GameController")->get<InventorySystem>();
    // The inventory and the pick-up system must also agree on the objects held in the hand and on
    // the buttons. Only a few are sampled here, and the names differ: shedkeyHand on one side is
    // shedkey on the other.
    EXPECT_EQ(hand->shedkeyHand, pick->shedkey);
    EXPECT_EQ(hand->teddyHand, pick->teddy);
    EXPECT_EQ(hand->vasHand, pick->vas);
    EXPECT_EQ(hand->pickUpButton, pick->pickUpButton);
    EXPECT_EQ(hand->dropObjectButton, pick->dropObjectButton);
}

// The whole path is driven by recorded input, so the times below depend on the script's own timing
// and on the scene's layout. If either changes, the windows have to be measured again.
TEST(BundledItems, TheScriptedPlayerTakesTheShedKeyAndDropsItInFrontOfHim) {
    fixture::World w;
    // Without the intro the player has his controls from 16 s on; the script starts then.
    // In practice, as the script is played: no hunter about.
    fixture::practiceWithoutIntro(w);
    ASSERT_TRUE(fixture::loadBundled(w, "Scene"));
    const auto script = fixture::bundledScript("pickup-key.txt");
    // Starting the script gives back something that tests true when it fails, so a false result
    // here means it was accepted. The script comes after the load, since it plays on the scene
    // that is running.
    ASSERT_FALSE(engine::startInputScript(w.engine, script, "pickup-key.txt"));
    auto hand = w.find("GameController")->get<InventorySystem>();
    // Out of the room he wakes in, and round it to the key board.
    w.runSeconds(35.5);
    // The key is still on its board at 35.5 s and in his hand at 36.5 s, so the two checks pin the
    // pick-up to one second.
    EXPECT_FALSE(hand->handshedkey);
    // Counted before the key is taken, because an earlier pick-up has already made the same sound;
    // only the difference of one belongs to the key.
    const size_t pickUps = w.engine.trace().of("sound", "itemPickUp").size();  // the lockpick's
    w.runSeconds(1);
    EXPECT_TRUE(hand->handshedkey);
    // The original leaves the scene when it is taken, so what is dropped later is a clone and has
    // to be looked up under the clone's name.
    EXPECT_FALSE(w.find("ShedKey"));
    EXPECT_EQ(w.engine.trace().of("sound", "itemPickUp").size(), pickUps + 1);
    // By 38.5 s the script has also pressed the drop, which empties the hand.
    w.runSeconds(2);
    EXPECT_FALSE(hand->handshedkey);
    auto copy = w.find("ShedKey(Clone)");
    ASSERT_TRUE(copy);
    // The clone has to carry the key's tag, or it could not be told as a shed key when it is
    // picked up again.
    EXPECT_EQ(copy->tag, "shedkey");
    // Two more seconds let the copy fall and settle before its height is read.
    w.runSeconds(2);
    const auto at = copy->transform().position();
    EXPECT_LT(at.y, 0.5f) << "it fell to the floor";
    // A greater z counts as in front only because the script leaves him facing +z; a route that
    // ends facing another way needs a different comparison.
    EXPECT_GT(at.z, w.find("Player")->transform().position().z) << "in front of the player";
    fixture::expectNoLogs(w);
}
