/*
 * Takes down on-screen texts that are switched on elsewhere, and plays three timed messages of its
 * own. Two tables of member pointers sort the texts: hints are hidden by the timer in update(),
 * labels only by closeAllObjectsTexts(). Whoever shows a hint calls newText() to restart the
 * shared window. The timed messages are in neither table, so their routines alone control them
 * here.
 */
#include "game/items/disableText.h"

#include <array>

#include "engine/core/Api.h"

namespace {

constexpr float kHintWindow = 3.0f;

// Pairs a field's registered name with a pointer to the member, so that one table serves both the
// hiding loop and describe().
struct TextField {
    const char* name;
    engine::Ref<engine::GameObject> disableText::*field;
};

// Labels have no timer. A new label needs an entry here, or closeAllObjectsTexts() leaves it on
// screen and describe() does not register it.
const std::array kDisableTextLabels = std::to_array<TextField>({
    {"FuseText", &disableText::FuseText},
    {"ShotgunText", &disableText::ShotgunText},
    {"TeddyText", &disableText::TeddyText},
    {"MatchesText", &disableText::MatchesText},
    {"firewoodText", &disableText::firewoodText},
    {"bridgecrankText", &disableText::bridgecrankText},
    {"plankaText", &disableText::plankaText},
    {"safekeyText", &disableText::safekeyText},
    {"slingshotText", &disableText::slingshotText},
    {"stoneText", &disableText::stoneText},
    {"ammoText", &disableText::ammoText},
    {"vasText", &disableText::vasText},
    {"shedkeyText", &disableText::shedkeyText},
    {"padlockkeyText", &disableText::padlockkeyText},
    {"gencableText", &disableText::gencableText},
    {"coconutText", &disableText::coconutText},
    {"weaponkeyText", &disableText::weaponkeyText},
    {"coinText", &disableText::coinText},
    {"electricswitchText", &disableText::electricswitchText},
    {"trainKeyText", &disableText::trainKeyText},
    {"acceleratorText", &disableText::acceleratorText},
    {"doorActivatorText", &disableText::doorActivatorText},
    {"crowbarText", &disableText::crowbarText},
});

// Texts that go when the window ends. A hint left out of this table would stay up after the timer
// has run out, and would not be registered as a field.
const std::array kDisableTextHints = std::to_array<TextField>({
    {"nothingToUnlockText", &disableText::nothingToUnlockText},
    {"NeedBridgeCrankText", &disableText::NeedBridgeCrankText},
    {"ItNotWorkText", &disableText::ItNotWorkText},
    {"NeedFuseText", &disableText::NeedFuseText},
    {"NeedFirewoodText", &disableText::NeedFirewoodText},
    {"NeedMatchesText", &disableText::NeedMatchesText},
    {"NeedSafekeyText", &disableText::NeedSafekeyText},
    {"CantCarryMoreText", &disableText::CantCarryMoreText},
    {"shotgunLoadedText", &disableText::shotgunLoadedText},
    {"needShotgunText", &disableText::needShotgunText},
    {"needShedKeyText", &disableText::needShedKeyText},
    {"needPadlockKeyText", &disableText::needPadlockKeyText},
    {"someKindOfPedestal", &disableText::someKindOfPedestal},
    {"needsToBeHeavier", &disableText::needsToBeHeavier},
    {"somethingMissingHere", &disableText::somethingMissingHere},
    {"gencableInPlaceGlow", &disableText::gencableInPlaceGlow},
    {"cantStartGenYet", &disableText::cantStartGenYet},
    {"YouCanCutThingsText", &disableText::YouCanCutThingsText},
    {"barrelFullWaterText", &disableText::barrelFullWaterText},
    {"VaseFullWaterText", &disableText::VaseFullWaterText},
    {"NoElectricityText", &disableText::NoElectricityText},
    {"DisgustingWaterText", &disableText::DisgustingWaterText},
    {"OldCribText", &disableText::OldCribText},
    {"NeedWeaponKeyText", &disableText::NeedWeaponKeyText},
    {"firewoodInPlaceGlow", &disableText::firewoodInPlaceGlow},
    {"someKindOfSensorText", &disableText::someKindOfSensorText},
    {"NeedAcoinText", &disableText::NeedAcoinText},
    {"needTrainKeyText", &disableText::needTrainKeyText},
    {"needAcceleratorText", &disableText::needAcceleratorText},
    {"TrainNoPowerText", &disableText::TrainNoPowerText},
    {"NeedCloseDoorsText", &disableText::NeedCloseDoorsText},
    {"MaybeBrakeGlassText", &disableText::MaybeBrakeGlassText},
    {"somethingBlockinDoorText", &disableText::somethingBlockinDoorText},
    {"NeedCrowbarText", &disableText::NeedCrowbarText},
});

// The tables differ in length and so in type, which is why the parameter is auto. Each entry's
// member pointer is applied to the hub to reach its object.
void hideAll(disableText& hub, const auto& messages) {
    for (const TextField& m : messages) (hub.*m.field)->setActive(false);
}

}  // namespace

// The clock advances only while a window is open, and by scaled time, so slowed game time keeps
// the hints up longer.
void disableText::update() {
    if (!textPickUpOn) return;
    texttimer1 += engine::time().deltaTime();
    if (texttimer1 > kHintWindow) {
        // Closes the window, so the hide step runs once for it and not on every later frame.
        textPickUpOn = false;
        textTimer1();
    }
}

// One clock serves all the hints, so a new request prolongs those already showing: with one hint
// at 0 s and another at 2 s, both go just after 5 s.
void disableText::newText() {
    texttimer1 = 0.0f;
    textPickUpOn = true;
}

void disableText::newText2() {
    textOpenDoorOn = true;
    texttimer2 = 0.0f;
}

// Can also be called directly, to hide the hints at once. An open window is not closed by that:
// its clock starts again from zero, and the hints are hidden once more when it runs out.
void disableText::textTimer1() {
    texttimer1 = 0.0f;
    hideAll(*this, kDisableTextHints);
}

// Leaves the hint window alone: hints that are showing keep their remaining time.
void disableText::closeAllObjectsTexts() {
    hideAll(*this, kDisableTextLabels);
}

void disableText::startCoconutText() {
    startRoutine(CoconutInHand());
}

void disableText::startDuskmaidGoneText() {
    startRoutine(duskmaidGone());
}

void disableText::waterFromVallgrav() {
    if (toDangerousTextOK) return;
    // Set before the routine starts, so calls made while the message is still waiting to appear
    // are ignored too.
    toDangerousTextOK = true;
    startRoutine(tooDangerous());
}

// The message is visible from 1 s to 4 s after the start.
engine::Routine disableText::CoconutInHand() {
    co_await engine::seconds(1.0f);
    somethingInsideCoconut->setActive(true);
    co_await engine::seconds(3.0f);
    somethingInsideCoconut->setActive(false);
}

// The message is visible from 3 s to 6 s after the start.
engine::Routine disableText::duskmaidGone() {
    co_await engine::seconds(3.0f);
    DuskmaidGoneText->setActive(true);
    co_await engine::seconds(3.0f);
    DuskmaidGoneText->setActive(false);
}

// Neither the growl nor the warning is taken down again: the moat stays dangerous.
engine::Routine disableText::tooDangerous() {
    // The waits add up: the growl comes at 0.2 s and the warning at 3.2 s.
    co_await engine::seconds(0.2f);
    monsterSound->setActive(true);
    co_await engine::seconds(3.0f);
    itsTooDangerous->setActive(true);
}

void disableText::describe(engine::Schema<disableText>& s) {
    s.field("textPickUpOn", &disableText::textPickUpOn)
        .field("texttimer1", &disableText::texttimer1)
        .field("textOpenDoorOn", &disableText::textOpenDoorOn)
        .field("texttimer2", &disableText::texttimer2)
        .field("toDangerousTextOK", &disableText::toDangerousTextOK)
        .field("monsterSound", &disableText::monsterSound)
        .field("somethingInsideCoconut", &disableText::somethingInsideCoconut)
        .field("DuskmaidGoneText", &disableText::DuskmaidGoneText)
        .field("itsTooDangerous", &disableText::itsTooDangerous);
    // The strings in the tables are the names the fields are registered under, so changing one
    // changes the name seen by the scene data.
    for (const TextField& m : kDisableTextLabels) s.field(m.name, m.field);
    for (const TextField& m : kDisableTextHints) s.field(m.name, m.field);
    s.op("newText", &disableText::newText)
        .op("newText2", &disableText::newText2)
        .op("textTimer1", &disableText::textTimer1)
        .op("closeAllObjectsTexts", &disableText::closeAllObjectsTexts)
        .op("startCoconutText", &disableText::startCoconutText)
        .op("startDuskmaidGoneText", &disableText::startDuskmaidGoneText)
        .op("waterFromVallgrav", &disableText::waterFromVallgrav);
}

ENGINE_REGISTER(disableText);
