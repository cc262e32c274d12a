// The look-at pick-up: what the ray decides each frame, the item chain, the stocks and the gates.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ItemScene.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Button.h"
#include "game/hunters/granpaRestartReal.h"
#include "game/items/LockpickDoor.h"
#include "game/items/SeeObjects.h"
#include "game/player/FPSControllerNEW.h"

using items_test::ItemWorld;

namespace {

// One item that goes into the hand. A row matched by name is tagged Untagged and a row matched by
// tag is named Item, so just one of the two can cause the match. The kind serves as the name of
// both the hand flag and the hand model.
struct SwapCase {
    const char* tag;    // the item's tag ...
    const char* name;   // ... or its name ("Item" when matched by tag)
    const char* label;  // shown in sight ("" for none)
    const char* kind;   // the hand flag and model
    bool hidden;        // the world object is hidden rather than destroyed
    const char* sound;
    const char* button;  // a control the take shows besides the drop button ("" for none)
};

// Some rows end in the same thing: three give the shotgun under one label, and two give the
// crowbar with different sounds. The vases in place carry no label. The rows marked hidden are
// those whose object stays in the scene after the take.
const SwapCase kSwapRows[] = {
    {"gatefuse", "Item", "gatefuseText", "gatefuse", false, "pickUp", ""},
    {"shotgun", "Item", "shotgunText", "shotgun", false, "pickUp", "shotgunButton"},
    {"shotgungranpa", "Item", "shotgunText", "shotgun", true, "pickUp", "shotgunButton"},
    {"Untagged", "ShotgunBed", "shotgunText", "shotgun", true, "pickUp", "shotgunButton"},
    {"teddy", "Item", "teddyText", "teddy", false, "pickUpTeddy", ""},
    {"matches", "Item", "matchesText", "matches", false, "pickUp", ""},
    {"firewood", "Item", "firewoodText", "firewood", false, "pickUp", ""},
    {"bridgecrank", "Item", "bridgecrankText", "bridgecrank", false, "pickUp", ""},
    {"planka", "Item", "plankaText", "planka", false, "pickUp", ""},
    {"safekey", "Item", "safekeyText", "safekey", false, "pickUp", ""},
    {"slingshot", "Item", "slingshotText", "slingshot", false, "pickUp", "slingshotButton"},
    {"vas", "Item", "vasText", "vas", false, "pickUp", ""},
    {"vas2", "Item", "vasText", "vas2", false, "pickUp", ""},
    {"Untagged", "Vas1_InPlace", "", "vas", true, "pickUp", ""},
    {"Untagged", "Vas2_InPlace", "", "vas2", true, "pickUp", ""},
    {"shedkey", "Item", "shedkeyText", "shedkey", false, "pickUp", ""},
    {"padlockkey", "Item", "padlockkeyText", "padlockkey", false, "pickUp", ""},
    {"generatorcable", "Item", "gencableText", "gencable", false, "pickUp", ""},
    {"coconut", "Item", "coconutText", "coconut", false, "pickUp", ""},
    {"weaponkey", "Item", "weaponkeyText", "weaponkey", false, "pickUp", ""},
    {"coin", "Item", "coinText", "coin", false, "pickUpCoin", ""},
    {"electricswitch", "Item", "electricswitchText", "electricswitch", false, "pickUp", ""},
    {"trainkey", "Item", "trainkeyText", "trainkey", false, "pickUp", ""},
    {"accelerator", "Item", "acceleratorText", "accelerator", false, "pickUp", ""},
    {"dooractivator", "Item", "dooractivatorText", "dooractivator", false, "pickUp", ""},
    {"Untagged", "CrowbarInPlace", "crowbarText", "crowbar", false, "pickUpCrowbar", ""},
    {"crowbar", "Item", "crowbarText", "crowbar", false, "pickUp", ""},
};

// Returns the names in table order, so comparing the result with an exact list also catches a
// second label left on.
std::vector<std::string> shownLabels(const ItemWorld& w) {
    std::vector<std::string> out;
    for (const auto& l : items_test::kLabels)
        if (w.labelShown(l.pick)) out.push_back(l.pick);
    return out;
}

}  // namespace

// Runs each row in a new world through two frames: the first must offer the item without taking
// it, the second uses the press. Hand flags and hand models are compared as whole lists, so one
// left over from another item fails too.
TEST(PickUpCatalogue, EachItemIsOfferedThenTakenIntoTheHand) {
    for (const SwapCase& c : kSwapRows) {
        SCOPED_TRACE(std::string(c.tag) + " / " + c.name);
        ItemWorld w;
        w.look(c.tag, c.name);
        w.frame();
        EXPECT_TRUE(w.shown("Canvas/pickUpButton"));
        EXPECT_TRUE(w.shown("Canvas/mittenRing"));
        EXPECT_EQ(shownLabels(w), *c.label ? std::vector<std::string>{c.label} : std::vector<std::string>{});
        EXPECT_FALSE(w.pick->textBort);
        EXPECT_TRUE(w.heldFlags().empty());

        w.pressAndFrame();
        // Cleared by the take; otherwise the same press would also take the next item looked at.
        EXPECT_FALSE(w.pick->pickUp);
        EXPECT_EQ(w.heldFlags(), std::vector<std::string>{c.kind});
        EXPECT_EQ(w.heldKinds(), std::vector<std::string>{c.kind});
        EXPECT_TRUE(w.shown("Canvas/dropObjectButton"));
        EXPECT_TRUE(w.shown("Canvas/pickUpButton")) << "the next frame's ray decides the button";
        EXPECT_FALSE(w.shown("Canvas/mittenRing"));
        EXPECT_TRUE(shownLabels(w).empty());
        EXPECT_EQ(w.sounds(c.sound), 1u);
        if (*c.button) {
            EXPECT_TRUE(w.shown(std::string("Canvas/") + c.button));
        }
        // Whichever shotgun it is, the old man no longer carries one.
        EXPECT_EQ(w.w.find("GameController")->get<granpaRestartReal>()->granpaHoldWeapon,
                  std::string(c.kind) != "shotgun");
        if (c.hidden) {
            // The item reference turns false once its object is destroyed, so a hidden object must
            // still be there before its state can be read.
            ASSERT_TRUE(w.item);
            EXPECT_FALSE(w.item->activeSelf());
        } else {
            EXPECT_FALSE(w.item) << "destroyed at the end of the frame";
        }
        // The streamed front() is evaluated only when the check fails, and then there is at least
        // one log line to show.
        EXPECT_TRUE(w.w.logs().empty()) << w.w.logs().front();
    }
}

TEST(PickUpCatalogue, TheFirstMatchingRowIsTheOnlyOne) {
    // Tagged as a shell but named as the pedestal vase: the tag row comes first in the chain.
    ItemWorld w;
    w.look("ammo", "Vas1_InPlace");
    w.frame();
    EXPECT_EQ(shownLabels(w), std::vector<std::string>{"ammoText"});
    w.pressAndFrame();
    EXPECT_FALSE(w.hand->handvas);
    // The shell row refuses because no shotgun is in hand. Had the vase row run as well, the hand
    // flag would be set and the object hidden.
    EXPECT_TRUE(w.hintShown("needShotgunText"));
    EXPECT_TRUE(w.item->activeSelf());
}

TEST(PickUpCatalogue, ASwapDropsTheHeldTeddyInFrontOfThePlayer) {
    ItemWorld w;
    // The held state is built by hand: the flag, the model and the flags on both hunters have to
    // agree, as a real take of the teddy would leave them.
    w.hand->handteddy = true;
    w.at("Hands/teddy").setActive(true);
    w.hexina().playerHaveTeddy = w.granpa().playerHaveTeddy = true;
    w.look("shotgun");
    w.frame();
    w.pressAndFrame();

    EXPECT_EQ(w.heldFlags(), std::vector<std::string>{"shotgun"});
    EXPECT_EQ(w.heldKinds(), std::vector<std::string>{"shotgun"});
    EXPECT_TRUE(w.shown("Canvas/shotgunButton"));
    EXPECT_FALSE(w.hexina().playerHaveTeddy);
    EXPECT_FALSE(w.granpa().playerHaveTeddy);
    auto copy = w.w.find("teddy(Clone)");
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->tag, "teddy") << "the copy can be taken again";
    EXPECT_EQ(copy->transform().position(), w.w.find("DropPoint")->transform().position());
    EXPECT_EQ(w.hand->dropObject, copy);
}

TEST(PickUpCatalogue, TheTeddyTakenSetsTheFlagOnBothHunters) {
    ItemWorld w;
    w.look("teddy");
    w.frame();
    EXPECT_FALSE(w.hexina().playerHaveTeddy);
    w.pressAndFrame();
    EXPECT_TRUE(w.hexina().playerHaveTeddy);
    EXPECT_TRUE(w.granpa().playerHaveTeddy);
}

TEST(PickUpCatalogue, AVaseTakenOffItsPedestalLeavesItsWater) {
    for (const char* name : {"Vas1_InPlace", "Vas2_InPlace"}) {
        SCOPED_TRACE(name);
        const bool first = std::string(name) == "Vas1_InPlace";
        ItemWorld w;
        auto& ped = w.pedestals();
        ped.vas1InPlace = ped.vas2InPlace = ped.vas1Water = ped.vas2Water = true;
        w.look("Untagged", name);
        w.frame();
        w.pressAndFrame();
        // For the first vase this expects vas1InPlace false and vas2InPlace still true, and the
        // reverse for the second. Both start true, so clearing the wrong one shows.
        EXPECT_EQ(ped.vas1InPlace, !first);
        EXPECT_EQ(ped.vas2InPlace, first);
        EXPECT_TRUE(ped.vas1Water && ped.vas2Water);
    }
}

TEST(PickUpCatalogue, TheCrowbarFromTheDoorFreesTheTicketRoom) {
    ItemWorld w;
    // Set beforehand so that the take has something to clear on both hunters.
    w.hexina().playerHiding = w.hexina().playerHidingNotTouch = true;
    w.granpa().playerHiding = w.granpa().playerHidingNotTouch = true;
    // Fetched while it is still shown: the take hides it, and a lookup by name would then no
    // longer find it.
    auto carve = w.w.find("NavCarve");
    w.look("Untagged", "CrowbarInPlace");
    w.frame();
    w.pressAndFrame();
    EXPECT_EQ(w.at("TicketRoomDoor").tag, "innerdoorclosed");
    EXPECT_FALSE(carve->activeSelf());
    EXPECT_FALSE(w.hexina().playerHiding || w.hexina().playerHidingNotTouch);
    EXPECT_FALSE(w.granpa().playerHiding || w.granpa().playerHidingNotTouch);
}

TEST(PickUpCatalogue, TheSlingshotComesLoadedOnlyWithAStone) {
    // No stone and exactly one, the two sides of the threshold.
    for (float stones : {0.0f, 1.0f}) {
        SCOPED_TRACE(stones);
        ItemWorld w;
        w.slingshot().HowMuchStones = stones;
        w.look("slingshot");
        w.frame();
        w.pressAndFrame();
        EXPECT_EQ(w.shown("Canvas/shootButton"), stones >= 1.0f);
        EXPECT_EQ(w.sounds("slingLoad"), stones >= 1.0f ? 1u : 0u);
        // Loading the slingshot does not use the stone up: the count is the same after the take.
        EXPECT_EQ(w.slingshot().HowMuchStones, stones);
    }
}

TEST(PickUpCatalogue, TheLockpickAndTheTicketLeaveTheHandAsItIs) {
    ItemWorld w;
    // With something already in hand a swap would show at once: the teddy flag would go and a
    // teddy(Clone) would appear, as in the shotgun test above. Neither may happen here.
    w.hand->handteddy = true;
    w.look("Untagged", "Lockpick");
    w.frame();
    EXPECT_TRUE(w.labelShown("lockpickText"));
    w.pressAndFrame();
    EXPECT_TRUE(w.at("LockpickHolder").get<LockpickDoor>()->haveFoundLockpick);
    EXPECT_TRUE(w.shown("Canvas/lockpickImage"));
    EXPECT_FALSE(w.labelShown("lockpickText"));
    EXPECT_FALSE(w.shown("Canvas/mittenRing"));
    EXPECT_FALSE(w.shown("Canvas/dropObjectButton"));
    EXPECT_FALSE(w.item);
    EXPECT_EQ(w.sounds("pickUp"), 1u);
    EXPECT_EQ(w.heldFlags(), std::vector<std::string>{"teddy"});
    EXPECT_FALSE(w.w.find("teddy(Clone)"));

    ItemWorld t;
    t.hand->handteddy = true;
    t.look("Untagged", "Subway_TrainTicket");
    t.frame();
    t.pressAndFrame();
    EXPECT_TRUE(t.shown("Canvas/ticketPick"));
    EXPECT_TRUE(t.labelShown("trainTicketText")) << "the label stays until the next clear";
    EXPECT_FALSE(t.shown("Canvas/mittenRing"));
    EXPECT_FALSE(t.item);
    EXPECT_EQ(t.sounds("pickUp"), 1u);
    EXPECT_EQ(t.heldFlags(), std::vector<std::string>{"teddy"});
}

namespace {

// One press on a counted item, with the count before and after it. A refusal has a hint and leaves
// the count as it was; its empty sound field is not checked.
struct StockCase {
    const char* what;
    const char* tag;
    bool shotgunInHand;
    float before;
    float after;
    const char* hint;  // "" when taken
    const char* sound;
};

// Three stones and two shells are the maximum, and both kinds are tried one below the limit and at
// it. Shells also need the shotgun in hand.
const StockCase kStockCases[] = {
    {"first stone", "stone", false, 0, 1, "", "pickUp"},
    {"third stone", "stone", false, 2, 3, "", "pickUp"},
    {"a fourth stone is refused", "stone", false, 3, 3, "CantCarryMoreText", ""},
    {"a shell without the gun", "ammo", false, 0, 0, "needShotgunText", ""},
    {"a second shell", "ammo", true, 1, 2, "", "ammoIn"},
    {"a third shell is refused", "ammo", true, 2, 2, "shotgunLoadedText", ""},
};

}  // namespace

TEST(PickUpStocks, StonesAndShellsAreCountedUpToTheirMaximum) {
    for (const StockCase& c : kStockCases) {
        SCOPED_TRACE(c.what);
        ItemWorld w;
        const bool stone = std::string(c.tag) == "stone";
        // A reference to the live counter in the component, so the same variable sets the stock
        // before the press and reads it afterwards.
        float& count = stone ? w.slingshot().HowMuchStones : w.shotgun().HowMuchAmmo;
        count = c.before;
        w.hand->handshotgun = c.shotgunInHand;
        w.look(c.tag);
        w.frame();
        const std::string label = stone ? "stoneText" : "ammoText";
        EXPECT_TRUE(w.labelShown(label));
        w.pressAndFrame();
        EXPECT_EQ(count, c.after);
        EXPECT_FALSE(w.labelShown(label));
        EXPECT_FALSE(w.shown("Canvas/mittenRing"));
        EXPECT_EQ(w.hand->handshotgun, c.shotgunInHand) << "a stock never takes the hand";
        EXPECT_FALSE(w.shown("Canvas/dropObjectButton"));
        if (*c.hint) {
            EXPECT_TRUE(w.hintShown(c.hint));
            EXPECT_TRUE(w.hub->textPickUpOn) << "the hub takes the hint down later";
            ASSERT_TRUE(w.item) << "a refused item stays";
            EXPECT_TRUE(w.item->activeSelf());
        } else {
            EXPECT_EQ(w.sounds(c.sound), 1u);
            EXPECT_FALSE(w.item);
        }
    }
}

TEST(PickUpStocks, AHintTakesTheOtherHintsDownFirst) {
    ItemWorld w;
    w.at("Canvas/Hints/NeedFuseText").setActive(true);
    w.at("Canvas/Hints/cantStartGenYet").setActive(true);  // not one of the pick-up system's
    // Three stones is the maximum, so the press below is refused and brings up its hint.
    w.slingshot().HowMuchStones = 3;
    w.look("stone");
    w.frame();
    w.pressAndFrame();
    EXPECT_TRUE(w.hintShown("CantCarryMoreText"));
    EXPECT_FALSE(w.hintShown("NeedFuseText"));
    EXPECT_TRUE(w.hintShown("cantStartGenYet"));
}

TEST(PickUpRay, TheLabelsGoOnceWhenNothingIsInReach) {
    ItemWorld w;
    w.look("teddy");
    w.frame();
    ASSERT_TRUE(w.labelShown("teddyText"));
    w.lookAway();
    w.frame();
    EXPECT_FALSE(w.labelShown("teddyText"));
    EXPECT_FALSE(w.shown("Canvas/pickUpButton"));
    EXPECT_FALSE(w.shown("Canvas/mittenRing"));
    // Records that the labels have been taken down. While it is set, further frames with nothing
    // in view clear nothing more, which the rest of the test relies on.
    EXPECT_TRUE(w.pick->textBort);
    // Once down they are left alone: what another component shows stays.
    w.at("Canvas/Labels/coinText").setActive(true);
    w.at("Canvas/pickUpButton").setActive(true);
    w.frame(5);
    EXPECT_TRUE(w.labelShown("coinText"));
    EXPECT_TRUE(w.shown("Canvas/pickUpButton"));
}

TEST(PickUpRay, SomethingThatIsNoItemTakesTheButtonAndRingDown) {
    ItemWorld w;
    w.look("teddy");
    w.frame();
    // No frame with an empty view comes in between, so the wall itself has to take the labels
    // down.
    w.look("Untagged", "Wall");
    w.frame();
    EXPECT_FALSE(w.shown("Canvas/pickUpButton"));
    EXPECT_FALSE(w.shown("Canvas/mittenRing"));
    EXPECT_FALSE(w.labelShown("teddyText"));
}

TEST(PickUpRay, ReachesFourAndAHalf) {
    for (float front : {4.4f, 4.6f}) {
        SCOPED_TRACE(front);
        ItemWorld w;
        w.look("coin");
        // Places the near face at the tested distance. The centres are then at 4.65 and 4.85, both
        // beyond the limit, so the reach must be measured to the surface hit and not to the
        // object's centre.
        w.item->transform().setPosition({0, 1, front + 0.25f});  // the box is 0.5 deep
        w.frame();
        EXPECT_EQ(w.labelShown("coinText"), front < 4.5f);
    }
}

TEST(PickUpRay, LayerEightIsSeenThrough) {
    for (int layer : {8, 0}) {
        SCOPED_TRACE(layer);
        ItemWorld w;
        w.look("coin");
        auto screen = w.w.engine.createObject("Screen");
        // Stands between the eye and the coin. On layer 0 the ray ends here and the coin gets no
        // label; on layer 8 it goes on to the coin.
        screen->transform().setPosition({0, 1, 1});
        screen->layer = layer;
        screen->add<engine::BoxCollider>()->size = {2, 2, 0.1f};
        w.frame();
        EXPECT_EQ(w.labelShown("coinText"), layer == 8);
    }
}

TEST(PickUpButton, APressStaysStoredUntilAnItemConsumesIt) {
    ItemWorld w;
    w.lookAway();
    w.frame();
    // Stores a press directly, as a click on the button does. It is not a one-frame input: it has
    // to outlast twenty frames here, ten with an empty view and ten facing a wall.
    w.pick->pickUp = true;
    w.frame(10);
    EXPECT_TRUE(w.pick->pickUp) << "nothing in sight";
    w.look("Untagged", "Wall");
    w.item->transform().setPosition({0, 1, 2});
    w.frame(10);
    EXPECT_TRUE(w.pick->pickUp) << "no item in sight";
    w.look("coin");
    // One frame is enough: the ray finds the coin and the waiting press is used in the same
    // update.
    w.frame();
    EXPECT_FALSE(w.pick->pickUp);
    EXPECT_TRUE(w.hand->handcoin) << "taken without a second press";
}

TEST(PickUpButton, TheButtonOnlyStoresThePress) {
    ItemWorld w;
    auto button = w.w.engine.createObject("Button");
    auto click = button->add<engine::Button>();
    button->add<SeeObjects>();
    auto see = button->get<SeeObjects>();
    see->handHolder = w.w.find("PickUpHolder");
    see->btn1 = click;
    // With nothing in view no take can use the press up, so the flag shows what the click alone
    // did.
    w.lookAway();
    w.frame();
    click->onClick.invoke();
    EXPECT_TRUE(w.pick->pickUp);
    w.frame();
    EXPECT_TRUE(w.pick->pickUp);
}

TEST(PickUpGates, ACaptureOrAHeldPlayerFreezesWhatIsShown) {
    for (bool viaCapture : {true, false}) {
        SCOPED_TRACE(viaCapture ? "playerTaken" : "FPSControllerNEW.playerCaught");
        ItemWorld w;
        w.look("teddy");
        w.frame();
        // Taken by reference so that the conditional below can pick either flag as the one to
        // write, and the same expression can lift the gate again later.
        auto& caught = w.w.find("Player")->get<FPSControllerNEW>()->playerCaught;
        (viaCapture ? w.pick->playerTaken : caught) = true;
        w.pressAndFrame();
        EXPECT_TRUE(w.pick->pickUp) << "the press waits";
        EXPECT_FALSE(w.hand->handteddy);
        // Normally a single frame with nothing in view clears the labels. Three pass here and
        // everything shown must stay, because the gate is still closed.
        w.lookAway();
        w.frame(3);
        EXPECT_TRUE(w.labelShown("teddyText"));
        EXPECT_TRUE(w.shown("Canvas/pickUpButton"));
        EXPECT_TRUE(w.shown("Canvas/mittenRing"));

        (viaCapture ? w.pick->playerTaken : caught) = false;
        // With the gate open again, the first frame acts on the empty view.
        w.frame();
        EXPECT_FALSE(w.labelShown("teddyText"));
    }
}
