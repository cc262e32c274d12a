// The pick-up system's use targets: what a press at each target does with the right item in the
// hand and without it, the targets that need no item, and the surfaces that count as nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UseTargetScene.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Renderer.h"

using items_test::UseWorld;

namespace {

// One row describes a target twice over: the hints it gives while the wrong item is held, and what
// changes with the right one. A field left out is not always unchecked: consumed, destroyed and
// hiddenTarget are tested when false too, while an object missing from shown or hidden is not
// looked at.
struct UseCase {
    const char* tag = "Untagged";  // the target's tag ...
    const char* name = "Item";     // ... or its name
    const char* item = "";         // the hand kind it needs
    // When false, the item must still be in the hand after the press.
    bool consumed = false;         // the item leaves the hand
    std::vector<std::string> shown = {};
    std::vector<std::string> hidden = {};
    const char* newName = "";  // the target's, when it gets one
    bool destroyed = false;
    // Read only for a target that is not destroyed.
    bool hiddenTarget = false;
    // Must not be heard at all on a refusal, and exactly once when the item is taken.
    const char* sound = "";
    // Compared as a whole list, so one hint too many fails as well.
    std::vector<std::string> hints = {};  // the hub's hints shown without the item
    // For effects that the other fields can't express. It is a plain function pointer, so the
    // lambdas in the rows can't capture anything and get all they need from the world.
    void (*check)(UseWorld&) = nullptr;
};

// The scene starts the body kinematic, so a free one means that the target released it. The object
// must still exist.
bool falls(UseWorld& w) {
    return !w.item->get<engine::Rigidbody>()->isKinematic;
}

// The designators in a row have to follow the order of the fields in UseCase, or the table does
// not compile. A row that names no tag keeps "Untagged" and is recognised by its name alone.
const UseCase kCases[] = {
    {.name = "BridgeCrankColl",
     .item = "bridgecrank",
     .consumed = true,
     .shown = {"bridgecrankInPlace"},
     .destroyed = true,
     .sound = "place",
     .hints = {"NeedBridgeCrankText"},
     .check =
         [](UseWorld& w) {
             EXPECT_TRUE(w.shown("Canvas/pickUpButton")) << "the crank leaves the button as it is";
         }},
    {.name = "FusePlaceColl",
     .item = "gatefuse",
     .consumed = true,
     .shown = {"gatefuseInPlace"},
     .destroyed = true,
     .sound = "place",
     .hints = {"NeedFuseText"},
     .check = [](UseWorld& w) { EXPECT_TRUE(w.pick->fuseInPlace); }},
    {.name = "FirewoodPlaceColl",
     .item = "firewood",
     .consumed = true,
     .shown = {"firewoodInPlace"},
     .destroyed = true,
     .sound = "place",
     .hints = {"NeedFirewoodText", "firewoodInPlaceGlow"},
     .check =
         [](UseWorld& w) {
             EXPECT_FALSE(w.hintShown("firewoodInPlaceGlow")) << "the glow goes with the wood";
         }},
    {.name = "FirewoodInPlace",
     .item = "matches",
     .shown = {"Fire"},
     .hidden = {"Crow"},
     .sound = "fire",
     .hints = {"NeedMatchesText"},
     .check = [](UseWorld& w) { EXPECT_TRUE(w.fire().fireIsStarted); }},
    {.name = "Safedoor",
     .item = "safekey",
     .consumed = true,
     .shown = {"safekeyInPlace"},
     .sound = "place",
     .hints = {"NeedSafekeyText"},
     .check =
         [](UseWorld& w) {
             // Runs 0.1 s past the delay, which keeps the check away from the very frame in which
             // the delay ends.
             w.w.runSeconds(0.6);
             EXPECT_TRUE(w.w.find("SafedoorUnlocked")) << "the safe door, 0.5 s later";
         }},
    {.name = "ShedLock",
     .item = "shedkey",
     .newName = "ShedLockOpen",
     .sound = "place",
     .hints = {"needShedKeyText"},
     .check =
         [](UseWorld& w) {
             // The lock is renamed and let go but stays in the world, so the row leaves destroyed
             // at false.
             EXPECT_TRUE(falls(w));
             EXPECT_EQ(w.target("shedDoor").tag, "innerdoorclosed");
         }},
    {.name = "PedistalLock",
     .item = "padlockkey",
     .newName = "PedistalLockOpen",
     .sound = "place",
     .hints = {"needPadlockKeyText"},
     .check =
         [](UseWorld& w) {
             EXPECT_TRUE(falls(w));
             EXPECT_TRUE(w.w.find("PedistalLuckaUnlocked")) << "the door system opens the hatch by this name";
         }},
    {.name = "PedColl1",
     .item = "vas",
     .consumed = true,
     .shown = {"vas1InPlace"},
     .sound = "place",
     .hints = {"someKindOfPedestal"},
     .check = [](UseWorld& w) { EXPECT_TRUE(w.pedestals().vas1InPlace && !w.pedestals().vas2InPlace); }},
    {.name = "PedColl2",
     .item = "vas2",
     .consumed = true,
     .shown = {"vas2InPlace"},
     .sound = "place",
     .hints = {"someKindOfPedestal"},
     .check = [](UseWorld& w) { EXPECT_TRUE(w.pedestals().vas2InPlace && !w.pedestals().vas1InPlace); }},
    {.name = "GeneratorCable_InPlaceCollider",
     .item = "gencable",
     .consumed = true,
     .shown = {"gencableInPlace"},
     .hiddenTarget = true,
     .sound = "place",
     .hints = {"somethingMissingHere"},
     .check = [](UseWorld& w) { EXPECT_TRUE(w.controller().get<generatorController>()->cableOK); }},
    {.tag = "giljocutarea",
     .name = "Item",
     .item = "coconut",
     .consumed = true,
     .shown = {"coconutInPlace"},
     .hiddenTarget = true,
     .sound = "place",
     .hints = {"YouCanCutThingsText"},
     .check = [](UseWorld& w) { EXPECT_TRUE(w.at("Giljotin").get<giljotinTrigger>()->coconutInPlace); }},
    {.name = "WeaponDoor",
     .item = "weaponkey",
     .consumed = true,
     .shown = {"weaponKeyInPlace"},
     .sound = "place",
     .hints = {"NeedWeaponKeyText"},
     .check =
         [](UseWorld& w) {
             EXPECT_EQ(w.target("Slingshot").tag, "slingshot") << "now the item chain takes it";
             EXPECT_TRUE(w.w.find("WeapondoorUnlocked"));
         }},
    {.name = "ActivateDoors",
     .item = "dooractivator",
     .hidden = {"tempCarveInTrain"},
     .newName = "ActivateDoorsOK",
     .sound = "activate",
     .hints = {"someKindOfSensorText"},
     .check =
         [](UseWorld& w) {
             // One press reaches both door pairs and the robot. The pairs are separate classes
             // with their own clip names, so each is checked by itself; one of them opening would
             // not prove the other.
             EXPECT_TRUE(w.playing("TrainDoors1", "TrainPairOpen"));
             EXPECT_TRUE(w.playing("TrainDoors2", "TrainPairOpen2"));
             EXPECT_TRUE(w.at("TrainDoors1").get<OpenCloseTrainDoors>()->hexina_granpaCanOpen);
             EXPECT_TRUE(w.at("TrainDoors2").get<OpenCloseTrainDoors2>()->hexina_granpaCanOpen);
             EXPECT_TRUE(w.at("TicketRobot").get<TicketRobotScript>()->AfterDoorsActivated);
         }},
    {.name = "CoinInput",
     .item = "coin",
     .consumed = true,
     .newName = "CoinInputOK",
     .sound = "coinIn",
     .hints = {"NeedAcoinText"},
     .check = [](UseWorld& w) { EXPECT_TRUE(w.pick->ticketPaid); }},
    {.name = "ElectricSwitchPlace",
     .item = "electricswitch",
     .consumed = true,
     .shown = {"electricSwitchInPlace"},
     .hiddenTarget = true,
     .sound = "place",
     .hints = {"somethingMissingHere"}},
    {.name = "TrainKeyPlace",
     .item = "trainkey",
     .consumed = true,
     .shown = {"trainKeyInPlace"},
     .hiddenTarget = true,
     .sound = "place",
     .hints = {"needTrainKeyText"},
     .check = [](UseWorld& w) { EXPECT_EQ(w.escapes().trainKeyOK, 1); }},
    {.name = "AcceleratorPlace",
     .item = "accelerator",
     .consumed = true,
     .shown = {"acceleratorInPlace"},
     .hiddenTarget = true,
     .sound = "place",
     .hints = {"needAcceleratorText"}},
    {.name = "BlockSkiva",
     .item = "crowbar",
     .newName = "BlockSkivaOK",
     .sound = "breakWood",
     .hints = {"NeedCrowbarText"},
     .check = [](UseWorld& w) { EXPECT_TRUE(falls(w)); }},
    {.name = "BreakBoxLock",
     .item = "crowbar",
     .newName = "BreakBoxLockOK",
     .sound = "breakWood",
     .hints = {"NeedCrowbarText"},
     .check = [](UseWorld& w) { EXPECT_TRUE(w.itemPlaying("BreakWoodLock")); }},
};

// Goes through kHints, so the result is in that table's order and not in the order in which the
// hints came up. Expected lists with two hints, such as the one for FirewoodPlaceColl, have to be
// written in that order.
std::vector<std::string> shownHints(const UseWorld& w) {
    std::vector<std::string> out;
    for (const auto& h : items_test::kHints)
        if (w.hintShown(h.hub)) out.push_back(h.hub);
    return out;
}

}  // namespace

// Each row runs in two fresh worlds, first with a wrong item and then with the right one, so that
// nothing left by the refusal can help or spoil the second press.
TEST(UseTargets, EachTargetTakesItsItemAndRefusesAnyOther) {
    for (const UseCase& c : kCases) {
        SCOPED_TRACE(c.name + std::string(" / ") + c.tag);
        const auto& item = items_test::kind(c.item);
        {
            // Holding something else: the hint, and the held item stays.
            UseWorld w(c.tag, c.name);
            // The constructor has already run a frame, so the target must be on offer before any
            // press.
            EXPECT_TRUE(w.shown("Canvas/pickUpButton"));
            EXPECT_TRUE(w.shown("Canvas/mittenRing"));
            // No row asks for the teddy, so it is a wrong item for every target.
            w.hold(items_test::kind("teddy"));
            w.pressAndFrame();
            EXPECT_FALSE(w.pick->pickUp);
            EXPECT_EQ(shownHints(w), c.hints);
            EXPECT_EQ(w.heldFlags(), std::vector<std::string>{"teddy"});
            // A refusal must leave the target as it was: same name, still active, and no sound of
            // success.
            EXPECT_EQ(w.item->name, c.name);
            EXPECT_TRUE(w.item->activeSelf());
            EXPECT_EQ(w.sounds(c.sound), 0u);
        }
        UseWorld w(c.tag, c.name);
        w.hold(item);
        // hold() does not put the drop button up, so it is done by hand. Otherwise the check that
        // a consumed item takes it down could pass with a button that was never there.
        w.at("Canvas/dropObjectButton").setActive(true);
        w.pressAndFrame();
        EXPECT_FALSE(w.pick->pickUp);
        // The hand is checked by its flags and by its kinds, as one could change without the
        // other. The fuse must leave both lists empty, while the matches, which are not consumed,
        // must leave "matches" in both.
        EXPECT_EQ(w.heldFlags(), c.consumed ? std::vector<std::string>{} : std::vector<std::string>{c.item});
        EXPECT_EQ(w.heldKinds(), c.consumed ? std::vector<std::string>{} : std::vector<std::string>{c.item});
        if (c.consumed) {
            EXPECT_FALSE(w.shown("Canvas/dropObjectButton"));
        }
        for (const auto& o : c.shown) EXPECT_TRUE(w.target(o).activeSelf()) << o;
        for (const auto& o : c.hidden) EXPECT_FALSE(w.target(o).activeSelf()) << o;
        EXPECT_EQ(w.sounds(c.sound), 1u);
        if (*c.newName) {
            EXPECT_EQ(w.item->name, c.newName);
        }
        if (c.destroyed) {
            // The handle tests false once its object is destroyed. In the other branch the ASSERT
            // ends the whole test, with the rows still to come, before the lines below could use a
            // missing object.
            EXPECT_FALSE(w.item);
        } else {
            ASSERT_TRUE(w.item);
            EXPECT_EQ(w.item->activeSelf(), !c.hiddenTarget);
        }
        // Comes after the common checks because it may move time on, as the safe's row does.
        if (c.check) c.check(w);
        // Whatever the world has logged by now fails the row, including lines caused by the row's
        // own check. Only the world with the right item is tested this way.
        for (const auto& line : w.w.logs()) ADD_FAILURE() << line;
    }
}

// pickUp is a latch: it stays set from frame to frame until a target takes the press and clears
// it.
TEST(UseTargets, APressIsStoredUntilATargetTakesIt) {
    UseWorld w("Untagged", "ShedLock");
    w.hold(items_test::kind("shedkey"));
    w.lookAway();
    // Set directly, so that there is exactly one press in this test.
    w.pick->pickUp = true;
    w.frame();
    EXPECT_TRUE(w.pick->pickUp) << "nothing in sight keeps the press";
    // Brings the object back into the ray without a new press, so only the stored one can open the
    // lock.
    w.item->transform().setPosition({0, 1, 2});
    w.frame();
    EXPECT_FALSE(w.pick->pickUp);
    EXPECT_EQ(w.item->name, "ShedLockOpen");
}

// Takes one button through its three states in a single world: no fuse, a fuse but no power, then
// both. The generator's flag only matters once the fuse is in.
TEST(UseTargets, TheCameraMonitorWantsTheFuseThenThePowerAndUnlocksTheGateAtEveryPress) {
    UseWorld w("Untagged", "CamMonitorButton");
    w.pressAndFrame();
    EXPECT_TRUE(w.itemPlaying("PressCamButton"));
    EXPECT_EQ(w.sounds("click"), 1u);
    EXPECT_EQ(shownHints(w), std::vector<std::string>{"ItNotWorkText"});

    w.pick->fuseInPlace = true;
    w.pressAndFrame();
    EXPECT_EQ(w.sounds("click"), 2u);
    // The list has just this entry, so the hint of the first press must be gone as well.
    EXPECT_EQ(shownHints(w), std::vector<std::string>{"NoElectricityText"});
    EXPECT_TRUE(w.target("escapeStop").activeSelf()) << "the gate stays locked";
    EXPECT_EQ(w.target("gate").tag, "Untagged");

    w.controller().get<generatorController>()->generatorOn = true;
    w.pressAndFrame();
    EXPECT_FALSE(w.target("escapeStop").activeSelf());
    EXPECT_TRUE(w.target("escapeTrigger").activeSelf());
    EXPECT_TRUE(w.target("gateUnlockedSound").activeSelf());
    // The extra parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    EXPECT_EQ(w.target("Lamp").get<engine::Renderer>()->material.color(), (engine::Color{0, 1, 0, 1}));
    EXPECT_EQ(w.target("MonitorScreen").get<engine::Renderer>()->material.mainTexture.name, "gateOpen");
    EXPECT_TRUE(w.playing("Targets/gate", "GrindOpenLittle"));
    EXPECT_TRUE(w.playing("Targets/gateLock", "GrindUnLocked"));
    EXPECT_EQ(w.target("gate").tag, "gateclosed");
    // Undone by hand, so that only a second unlocking can bring the tag back.
    w.target("gate").tag = "Untagged";
    w.pressAndFrame();
    EXPECT_EQ(w.target("gate").tag, "gateclosed") << "nothing latches it";
    // Four presses and four clicks: the button clicks whether or not it gets anything done.
    EXPECT_EQ(w.sounds("click"), 4u);
}

TEST(UseTargets, TheBridgeComesDownOnceAndThenIsNoTarget) {
    UseWorld w("Untagged", "BridgeCrankInPlace");
    // There are two objects here. The ray's object is named BridgeCrankInPlace, with a capital B;
    // this one, with a small b, is the target that carries the crank's clip and starts hidden.
    w.target("bridgecrankInPlace").setActive(true);  // the crank on its post
    EXPECT_TRUE(w.shown("Canvas/pickUpButton"));
    w.pressAndFrame();
    EXPECT_TRUE(w.pick->bridgeIsDown);
    EXPECT_FALSE(w.shown("Canvas/pickUpButton"));
    EXPECT_TRUE(w.playing("Targets/bridgecrankInPlace", "BridgeCrankAnim"));
    EXPECT_TRUE(w.playing("Targets/bridge", "BryggaNer"));
    EXPECT_TRUE(w.target("bridgeSound").activeSelf() && w.target("bridgeCrankSound").activeSelf());
    w.pressAndFrame();
    // A pickUp still set after the frame is the sign that no target took the press. The moat and
    // crib tests use the same sign.
    EXPECT_TRUE(w.pick->pickUp) << "no statement takes the press any more";
}

// The vase goes onto the pedestal in both rounds; water only decides whether the hint comes up. A
// dry vase gives needsToBeHeavier, a filled one gives no hint.
TEST(UseTargets, AVaseOnItsPedestalWantsWaterToWeighEnough) {
    for (const bool watered : {false, true}) {
        SCOPED_TRACE(watered);
        UseWorld w("Untagged", "PedColl1");
        w.pedestals().vas1Water = watered;
        w.hold(items_test::kind("vas"));
        w.pressAndFrame();
        EXPECT_TRUE(w.pedestals().vas1InPlace);
        EXPECT_EQ(shownHints(w),
                  watered ? std::vector<std::string>{} : std::vector<std::string>{"needsToBeHeavier"});
    }
    UseWorld taken("Untagged", "PedColl1");
    // Only the controller's flag is set, while the vase object on the pedestal stays hidden and
    // the hand stays empty. The silence therefore comes from the flag.
    taken.pedestals().vas1InPlace = true;
    taken.pressAndFrame();
    EXPECT_TRUE(shownHints(taken).empty()) << "a pedestal with its vase says nothing";
}

// The barrel is recognised by its tag here, as the object keeps the name "Item". Only the flag of
// the vase in the hand may change, which is why the other vase's flag is checked too.
TEST(UseTargets, TheBarrelFillsTheVaseInTheHandOnce) {
    UseWorld w("water");
    w.hold(items_test::kind("vas2"));
    w.pressAndFrame();
    EXPECT_TRUE(w.pedestals().vas2Water);
    EXPECT_FALSE(w.pedestals().vas1Water);
    EXPECT_EQ(w.sounds("fill"), 1u);
    EXPECT_EQ(shownHints(w), std::vector<std::string>{"VaseFullWaterText"});
    EXPECT_FALSE(w.shown("Canvas/pickUpButton"));
    EXPECT_EQ(w.heldFlags(), std::vector<std::string>{"vas2"}) << "the vase stays in the hand";

    // Hidden by hand, so that the empty list further down proves that the second press showed no
    // hint.
    w.at("Canvas/Hints/VaseFullWaterText").setActive(false);
    w.frame();
    w.pressAndFrame();
    EXPECT_EQ(w.sounds("fill"), 1u) << "a full vase only takes the button down";
    EXPECT_TRUE(shownHints(w).empty());
    EXPECT_FALSE(w.shown("Canvas/pickUpButton"));

    // With nothing in the hand the barrel is still a target, but answers with a different hint.
    UseWorld empty("water");
    empty.pressAndFrame();
    EXPECT_EQ(shownHints(empty), std::vector<std::string>{"barrelFullWaterText"});
}

TEST(UseTargets, TheMoatWaterIsDisgustingUntilLookedAtOnceWithAVase) {
    UseWorld w("Untagged", "VallgravWater");
    // Two rounds show that looking without a vase uses nothing up. The hint is hidden after each,
    // so the next round has to bring it up anew.
    for (int i = 0; i < 2; ++i) {
        w.pressAndFrame();
        EXPECT_EQ(shownHints(w), std::vector<std::string>{"DisgustingWaterText"});
        w.at("Canvas/Hints/DisgustingWaterText").setActive(false);
    }
    w.hold(items_test::kind("vas"));
    w.pressAndFrame();
    EXPECT_TRUE(w.pick->haveCheckedWater);
    EXPECT_TRUE(w.hub->toDangerousTextOK) << "the moat-water message started";
    EXPECT_FALSE(w.shown("Canvas/pickUpButton"));
    // Empties the hand again by its flag, which is the state that gave the hint twice above. If
    // the moat were still a target, the hint would be back.
    w.hand->handvas = false;
    w.pressAndFrame();
    EXPECT_TRUE(w.pick->pickUp) << "no longer a target";
    EXPECT_FALSE(w.hintShown("DisgustingWaterText"));
}

TEST(UseTargets, TheCribIsLookedAtOnceAndNotAtAllOnceTheTeddyLiesInIt) {
    UseWorld w("Untagged", "Vagga");
    w.pressAndFrame();
    EXPECT_TRUE(w.pick->haveCheckedVagga);
    EXPECT_TRUE(w.itemPlaying("Vaggan"));
    EXPECT_TRUE(w.target("vaggaSound").activeSelf());
    EXPECT_EQ(shownHints(w), std::vector<std::string>{"OldCribText"});
    w.pressAndFrame();
    EXPECT_TRUE(w.pick->pickUp);

    UseWorld done("Untagged", "Vagga");
    // This flag on the ghost is all that retires the crib here; the hand and the crib are left as
    // they were.
    done.at("Duskmaid").get<EnemyAIDuskmaid>()->teddyInVagga = true;
    // The constructor's frame ran before the flag was set, so the button may still be up from it.
    // With it hidden, the next frame shows whether the crib would offer it again.
    done.at("Canvas/pickUpButton").setActive(false);
    done.frame();
    EXPECT_FALSE(done.shown("Canvas/pickUpButton"));
    done.pressAndFrame();
    EXPECT_TRUE(done.pick->pickUp);
    // Still false, so the press did not even count as a look at the crib.
    EXPECT_FALSE(done.pick->haveCheckedVagga);
}

TEST(UseTargets, TheTicketButtonClicksUntilPaidThenPrintsTheTicketOnce) {
    UseWorld w("Untagged", "Subway_TicketAutomatButton");
    w.pressAndFrame();
    EXPECT_EQ(shownHints(w), std::vector<std::string>{"ItNotWorkText"});
    EXPECT_EQ(w.sounds("click"), 1u);
    EXPECT_FALSE(w.target("Ticket").activeSelf());

    // Stands for the coin: the CoinInput row shows that paying sets this flag.
    w.pick->ticketPaid = true;
    w.pressAndFrame();
    EXPECT_TRUE(w.target("Ticket").activeSelf());
    const auto sounds = w.w.engine.trace().of("sound");
    // Stops the test before the index below, since size() - 2 on an unsigned size would wrap round
    // with fewer than two sounds.
    ASSERT_GE(sounds.size(), 2u);
    EXPECT_EQ(sounds[sounds.size() - 2].name, "click");
    EXPECT_EQ(sounds.back().name, "ticket");
    EXPECT_EQ(w.item->name, "Subway_TicketAutomatButtonOK");
    // The object now has its new name and is no longer the button, so this press must not print a
    // second ticket.
    w.pressAndFrame();
    EXPECT_EQ(w.sounds("ticket"), 1u);
}

// The refusals have a fixed order: power first, then the key, then the doors. Only the first one
// that applies gives its hint.
TEST(UseTargets, TheAcceleratorRefusesWithoutPowerWithoutTheKeyAndWithADoorPairOpen) {
    UseWorld w("Untagged", "Accelerator_InPlace");
    auto& pair1 = *w.at("TrainDoors1").get<OpenCloseTrainDoors>();
    auto& pair2 = *w.at("TrainDoors2").get<OpenCloseTrainDoors2>();
    struct Step {
        bool power, key, open1, open2;
        const char* hint;
    };
    // Rows with several things wrong prove that order. The first lacks power and key and has both
    // pairs open, yet only the power hint comes; the third lacks the key with a pair open and
    // gives the key hint. The last two open one pair each, so either pair alone is enough to
    // refuse.
    const Step steps[] = {{false, false, true, true, "TrainNoPowerText"},
                          {false, true, false, false, "TrainNoPowerText"},
                          {true, false, true, false, "needTrainKeyText"},
                          {true, true, true, false, "NeedCloseDoorsText"},
                          {true, true, false, true, "NeedCloseDoorsText"}};
    for (const Step& s : steps) {
        SCOPED_TRACE(s.hint);
        w.exits().trainHasPower = s.power;
        w.exits().trainKeyIsOK = s.key;
        pair1.DoorOpen = s.open1;
        pair2.DoorOpen = s.open2;
        w.pressAndFrame();
        EXPECT_EQ(shownHints(w), std::vector<std::string>{s.hint});
        // No escape check and no new name after a refusal, so the next step meets the same target.
        EXPECT_EQ(w.escapes().checkTrainEscape, 0);
        EXPECT_EQ(w.item->name, "Accelerator_InPlace");
    }
    // The last step left power and key on and only this pair open, so closing it removes the one
    // remaining reason to refuse.
    pair2.DoorOpen = false;
    w.pressAndFrame();
    EXPECT_EQ(w.escapes().checkTrainEscape, 1);
    EXPECT_EQ(w.item->name, "Accelerator_Forward");
    // Counts over all six presses, so none of the five refusals made this sound.
    EXPECT_EQ(w.sounds("place"), 1u);
    EXPECT_FALSE(w.shown("Canvas/pickUpButton"));
}

TEST(UseTargets, TheFireLightsAgainAtEveryPressAndTheMatchesStay) {
    UseWorld w("Untagged", "FirewoodInPlace");
    w.hold(items_test::kind("matches"));
    w.pressAndFrame();
    // Cleared by hand, so that only a second lighting can set it again. The target keeps its name
    // when lit, which lets it take the next press.
    w.fire().fireIsStarted = false;
    w.pressAndFrame();
    EXPECT_TRUE(w.fire().fireIsStarted);
    EXPECT_EQ(w.sounds("fire"), 2u);
    EXPECT_TRUE(w.hand->handmatches);
}

TEST(UseTargets, TheSafeWithItsKeyInSaysNothing) {
    UseWorld w("Untagged", "Safedoor");
    // Showing the key object is the only change from the locked safe below, so its visibility is
    // what tells the safe that the key is in.
    w.target("safekeyInPlace").setActive(true);
    w.pressAndFrame();
    EXPECT_TRUE(shownHints(w).empty());
    EXPECT_EQ(w.sounds("safeLocked"), 0u);
    // The counterpart: the same press without the key does make the locked sound, so the zero
    // above means something.
    UseWorld locked("Untagged", "Safedoor");
    locked.pressAndFrame();
    EXPECT_EQ(locked.sounds("safeLocked"), 1u);
}

TEST(UseTargets, WithoutFirewoodTheGlowMarksThePlace) {
    UseWorld w("Untagged", "FirewoodPlaceColl");
    w.pressAndFrame();
    EXPECT_TRUE(w.hintShown("firewoodInPlaceGlow"));
    EXPECT_TRUE(w.hub->textPickUpOn) << "the hub takes both down";
}

TEST(UseTargets, AGeneratorCableMissingReplacesTheCantStartHint) {
    UseWorld w("Untagged", "GeneratorCable_InPlaceCollider");
    // Put up beforehand, so that the list after the press, which holds only the cable's hint,
    // proves that this one was taken down.
    w.at("Canvas/Hints/cantStartGenYet").setActive(true);
    w.pressAndFrame();
    EXPECT_EQ(shownHints(w), std::vector<std::string>{"somethingMissingHere"});
}

namespace {

// The surface is set by tag or by name, as for the targets.
struct SurfaceCase {
    const char* tag;
    const char* name;
    // Serves twice in the test: as the expected textBort, and as whether a label put up later
    // survives the next frame.
    bool neutral;  // counts as looking at nothing
};

// Seven rows are neutral, by tag or by name. The last three are the counterexamples: a piece of
// the fireplace, a locked door's tag and a plain wall.
const SurfaceCase kSurfaces[] = {
    {"floor", "Item", true},
    {"grus", "Item", true},
    {"matta", "Item", true},
    {"drawerout", "Item", true},
    {"Untagged", "Tunna", true},
    {"Untagged", "Mathiss", true},
    {"Untagged", "Subway_Passage", true},
    {"Untagged", "PL2_Fireplace.002", false},
    {"innerdoorlocked", "Item", false},
    {"Untagged", "Wall", false},
};

}  // namespace

// textBort remembers that the labels have been cleared. On a neutral surface it stays set and
// spares later labels; on other objects it is not set, and the clearing repeats.
TEST(UseTargets, NeutralSurfacesClearTheLabelsOnceAndOtherObjectsEveryFrame) {
    for (const SurfaceCase& c : kSurfaces) {
        SCOPED_TRACE(c.tag + std::string(" / ") + c.name);
        UseWorld w(c.tag, c.name);
        EXPECT_FALSE(w.shown("Canvas/pickUpButton"));
        EXPECT_EQ(w.pick->textBort, c.neutral);
        // Put up after the constructor's frame, which has done the first clear. One more frame
        // leaves it on "floor" but takes it down on "Wall".
        w.at("Canvas/Labels/vasText").setActive(true);
        w.frame();
        EXPECT_EQ(w.labelShown("vasText"), c.neutral) << "after a clear, a neutral surface leaves the labels";
        EXPECT_FALSE(w.shown("Canvas/pickUpButton"));
    }
}

// The tag makes the object matches, while the name is that of a piece beside a target. For the
// button and the ring the name outweighs the tag.
TEST(UseTargets, AnItemNamedAsATargetsNeighbourIsOfferedWithoutTheButton) {
    const char* const neighbours[] = {"Stolpe",
                                      "CamMonitor",
                                      "PL2_Fireplace.002",
                                      "Safe",
                                      "PedistalObjectHolder",
                                      "PedistalLucka",
                                      "Pedistal1",
                                      "Generator",
                                      "Giljotin",
                                      "Tunna",
                                      "WeaponLocker",
                                      "Subway_Train",
                                      "Subway_TicketAutomat",
                                      "Subway_ElectricityBox"};
    for (const char* name : neighbours) {
        SCOPED_TRACE(name);
        UseWorld w("matches", name);
        EXPECT_FALSE(w.shown("Canvas/pickUpButton"));
        EXPECT_FALSE(w.shown("Canvas/mittenRing"));
    }
    // The same tag with a name outside the list gets the button and the label, so the missing
    // button above is due to the name and not to the tag.
    UseWorld plain("matches", "Wall");
    EXPECT_TRUE(plain.shown("Canvas/pickUpButton"));
    EXPECT_TRUE(plain.labelShown("matchesText"));
}

TEST(UseTargets, TheBarrelNamedAsANeutralSurfaceStillTakesTheLabelsDownEveryFrame) {
    // The barrel's statement marks the labels as up, so the neutral test that follows clears them.
    UseWorld w("water", "Tunna");
    w.at("Canvas/Labels/vasText").setActive(true);
    w.frame();
    EXPECT_FALSE(w.labelShown("vasText"));
    // The same name without the "water" tag: no barrel statement marks the labels as up again, so
    // the clear in the constructor's frame remains the only one.
    UseWorld wall("Untagged", "Tunna");
    wall.at("Canvas/Labels/vasText").setActive(true);
    wall.frame();
    EXPECT_TRUE(wall.labelShown("vasText")) << "a plain neutral surface clears them once";
}

// Everything the placement changes is looked up before the vase leaves the hand: with the vase's
// place on the pedestal or the pedestals' controller missing the player keeps it and is told nothing.
TEST(UseTargets, AVasePlacementWithAPieceMissingKeepsTheVaseInTheHand) {
    // Each row takes one piece away through empty, and named is the text that the log must then
    // contain.
    const struct {
        const char* what;
        void (*empty)(UseWorld&);
        const char* named;
        bool controllerStays;
    } cases[] = {{"its place on the pedestal", [](UseWorld& w) { w.pick->vas1InPlace = nullptr; },
                  "vas1InPlace", true},
                 {"the pedestals' controller", [](UseWorld& w) { engine::destroy(w.pedestals()); },
                  "PedistalsController", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        UseWorld w("Untagged", "PedColl1");
        w.hold(items_test::kind("vas"));
        c.empty(w);
        w.frame();
        w.pressAndFrame();
        EXPECT_EQ(w.heldFlags(), std::vector<std::string>{"vas"});
        EXPECT_EQ(w.heldKinds(), std::vector<std::string>{"vas"}) << "still in his hand";
        // The object is still in the world in both rows, only hidden, as the first row clears just
        // the field that refers to it. find() returning nothing means that it was not shown.
        EXPECT_FALSE(w.w.find("Targets/vas1InPlace")) << "nothing stands on the pedestal";
        // The second row has destroyed the controller, so pedestals() has nothing to refer to and
        // must not be called there.
        if (c.controllerStays) {
            EXPECT_FALSE(w.pedestals().vas1InPlace);
        }
        EXPECT_TRUE(w.w.logged(c.named));
    }
}
