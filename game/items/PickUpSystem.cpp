/*
 * Turns what the player looks at into labels, pick-ups and uses. Each frame update casts a ray
 * from SeeRay and runs the object it hits through three tests in a fixed order: the item chain,
 * where the first matching row wins, the use targets, where each matching statement runs, and the
 * neutral surfaces. A press arrives as pickUp, and the first match to act on it clears it. Items
 * go through swap into the one-item hand of InventorySystem, and use takes them out again.
 * textBort records that the labels are already down, so closeObjTexts can return early.
 */
#include "game/items/PickUpSystem.h"

#include <array>

#include "engine/animation/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Api.h"
#include "engine/physics/Physics.h"
#include "engine/render/Renderer.h"
#include "game/days/CheckExitDoors.h"
#include "game/house/CheckSlingshot.h"
#include "game/house/DoorVocabulary.h"
#include "game/house/FireplaceTimer.h"
#include "game/house/OpenCloseTrainDoors.h"
#include "game/house/OpenCloseTrainDoors2.h"
#include "game/house/checkShotgun.h"
#include "game/house/generatorController.h"
#include "game/hunters/EnemyAIDuskmaid.h"
#include "game/hunters/EnemyAIGrandpa.h"
#include "game/hunters/EnemyAIHexina.h"
#include "game/hunters/TicketRobotScript.h"
#include "game/hunters/granpaRestartReal.h"
#include "game/items/InventorySystem.h"
#include "game/items/LockpickDoor.h"
#include "game/items/PedistalsController.h"
#include "game/items/disableText.h"
#include "game/items/giljotinTrigger.h"
#include "game/player/FPSControllerNEW.h"
#include "game/shared/Operations.h"
#include "game/shared/Vocabulary.h"
#include "game/shared/guardedStep.h"

namespace tags = game::tags;
namespace names = game::names;

namespace {

constexpr float kPickUpSystemReach = 4.5f;
// All layers but kRoofRayIgnored, so the ray passes through objects on that one and can hit what
// lies behind them.
constexpr int kRayMask = ~(1 << game::layers::kRoofRayIgnored);
// Both caps are tested before the count goes up by 1, so the third stone and the second shell are
// the last ones taken.
constexpr float kMaxStones = 3.0f;
constexpr float kMaxShells = 2.0f;

// A schema name with the member it stands for. The tables below serve twice: describe registers
// their fields, and the label and hint tables are also what closeObjTexts and closeTexts walk
// through.
struct Message {
    const char* name;
    engine::Ref<engine::GameObject> PickUpSystem::*field;
};

// Labels shown while an item is in sight. One that a catalogue row uses has to be listed here, or
// closeObjTexts would not take it down when the player looks away.
const std::array kPickUpSystemLabels = std::to_array<Message>({
    {"gatefuseText", &PickUpSystem::gatefuseText},
    {"shotgunText", &PickUpSystem::shotgunText},
    {"teddyText", &PickUpSystem::teddyText},
    {"matchesText", &PickUpSystem::matchesText},
    {"firewoodText", &PickUpSystem::firewoodText},
    {"bridgecrankText", &PickUpSystem::bridgecrankText},
    {"lockpickText", &PickUpSystem::lockpickText},
    {"plankaText", &PickUpSystem::plankaText},
    {"safekeyText", &PickUpSystem::safekeyText},
    {"slingshotText", &PickUpSystem::slingshotText},
    {"stoneText", &PickUpSystem::stoneText},
    {"ammoText", &PickUpSystem::ammoText},
    {"vasText", &PickUpSystem::vasText},
    {"shedkeyText", &PickUpSystem::shedkeyText},
    {"padlockkeyText", &PickUpSystem::padlockkeyText},
    {"gencableText", &PickUpSystem::gencableText},
    {"coconutText", &PickUpSystem::coconutText},
    {"weaponkeyText", &PickUpSystem::weaponkeyText},
    {"coinText", &PickUpSystem::coinText},
    {"electricswitchText", &PickUpSystem::electricswitchText},
    {"trainkeyText", &PickUpSystem::trainkeyText},
    {"acceleratorText", &PickUpSystem::acceleratorText},
    {"dooractivatorText", &PickUpSystem::dooractivatorText},
    {"trainTicketText", &PickUpSystem::trainTicketText},
    {"crowbarText", &PickUpSystem::crowbarText},
});

// Hints shown in answer to a press. hintStep hides all of these before it shows its own, so two of
// them do not stand on the screen together.
const std::array kPickUpSystemHints = std::to_array<Message>({
    {"NeedBridgeCrankText", &PickUpSystem::NeedBridgeCrankText},
    {"ItNotWorkText", &PickUpSystem::ItNotWorkText},
    {"NeedFuseText", &PickUpSystem::NeedFuseText},
    {"NeedFirewoodText", &PickUpSystem::NeedFirewoodText},
    {"NeedMatchesText", &PickUpSystem::NeedMatchesText},
    {"NeedSafekeyText", &PickUpSystem::NeedSafekeyText},
    {"CantCarryMoreText", &PickUpSystem::CantCarryMoreText},
    {"shotgunLoadedText", &PickUpSystem::shotgunLoadedText},
    {"needShotgunText", &PickUpSystem::needShotgunText},
    {"NeedShedKeyText", &PickUpSystem::NeedShedKeyText},
    {"NeedPadlockKeyText", &PickUpSystem::NeedPadlockKeyText},
    {"someKindOfPedestal", &PickUpSystem::someKindOfPedestal},
    {"needsToBeHeavier", &PickUpSystem::needsToBeHeavier},
    {"somethingMissingHere", &PickUpSystem::somethingMissingHere},
    {"YouCanCutThingsText", &PickUpSystem::YouCanCutThingsText},
    {"barrelFullWaterText", &PickUpSystem::barrelFullWaterText},
    {"VaseFullWaterText", &PickUpSystem::VaseFullWaterText},
    {"DisgustingWaterText", &PickUpSystem::DisgustingWaterText},
    {"OldCribText", &PickUpSystem::OldCribText},
    {"NeedWeaponKeyText", &PickUpSystem::NeedWeaponKeyText},
    {"someKindOfSensorText", &PickUpSystem::someKindOfSensorText},
    {"NeedAcoinText", &PickUpSystem::NeedAcoinText},
    {"needTrainKeyText", &PickUpSystem::needTrainKeyText},
    {"needAcceleratorText", &PickUpSystem::needAcceleratorText},
    {"TrainNoPowerText", &PickUpSystem::TrainNoPowerText},
    {"NeedCloseDoorsText", &PickUpSystem::NeedCloseDoorsText},
    {"NeedCrowbarText", &PickUpSystem::NeedCrowbarText},
});

// Models in the player's hand. swap and use reach them through the row's model field; this table
// is there only for describe.
const std::array kModels = std::to_array<Message>({
    {"gatefuse", &PickUpSystem::gatefuse},
    {"shotgun", &PickUpSystem::shotgun},
    {"teddy", &PickUpSystem::teddy},
    {"matches", &PickUpSystem::matches},
    {"firewood", &PickUpSystem::firewood},
    {"bridgecrank", &PickUpSystem::bridgecrank},
    {"planka", &PickUpSystem::planka},
    {"safekey", &PickUpSystem::safekey},
    {"slingshot", &PickUpSystem::slingshot},
    {"vas", &PickUpSystem::vas},
    {"vas2", &PickUpSystem::vas2},
    {"shedkey", &PickUpSystem::shedkey},
    {"padlockkey", &PickUpSystem::padlockkey},
    {"gencable", &PickUpSystem::gencable},
    {"coconut", &PickUpSystem::coconut},
    {"weaponkey", &PickUpSystem::weaponkey},
    {"coin", &PickUpSystem::coin},
    {"electricSwitch", &PickUpSystem::electricSwitch},
    {"trainKey", &PickUpSystem::trainKey},
    {"accelerator", &PickUpSystem::accelerator},
    {"doorActivator", &PickUpSystem::doorActivator},
    {"crowbar", &PickUpSystem::crowbar},
});

// The objects the use targets work on, and the two hints that closeTexts leaves.
const std::array kTargetObjects = std::to_array<Message>({
    {"cantStartGenYet", &PickUpSystem::cantStartGenYet},
    {"NoElectricityText", &PickUpSystem::NoElectricityText},
    {"bridgecrankInPlace", &PickUpSystem::bridgecrankInPlace},
    {"bridge", &PickUpSystem::bridge},
    {"bridgeSound", &PickUpSystem::bridgeSound},
    {"bridgeCrankSound", &PickUpSystem::bridgeCrankSound},
    {"gatefuseInPlace", &PickUpSystem::gatefuseInPlace},
    {"escapeStop", &PickUpSystem::escapeStop},
    {"escapeTrigger", &PickUpSystem::escapeTrigger},
    {"Lamp", &PickUpSystem::Lamp},
    {"MonitorScreen", &PickUpSystem::MonitorScreen},
    {"gate", &PickUpSystem::gate},
    {"gateUnlockedSound", &PickUpSystem::gateUnlockedSound},
    {"gateLock", &PickUpSystem::gateLock},
    {"firewoodInPlace", &PickUpSystem::firewoodInPlace},
    {"firewoodInPlaceGlow", &PickUpSystem::firewoodInPlaceGlow},
    {"FireplaceHolder", &PickUpSystem::FireplaceHolder},
    {"Fire", &PickUpSystem::Fire},
    {"Crow", &PickUpSystem::Crow},
    {"safekeyInPlace", &PickUpSystem::safekeyInPlace},
    {"shedDoor", &PickUpSystem::shedDoor},
    {"pedistalLucka", &PickUpSystem::pedistalLucka},
    {"vas1InPlace", &PickUpSystem::vas1InPlace},
    {"vas2InPlace", &PickUpSystem::vas2InPlace},
    {"gencableInPlace", &PickUpSystem::gencableInPlace},
    {"gencableInPlaceGlow", &PickUpSystem::gencableInPlaceGlow},
    {"coconutInPlace", &PickUpSystem::coconutInPlace},
    {"giljotinTrigger", &PickUpSystem::giljotinTrigger},
    {"weaponKeyInPlace", &PickUpSystem::weaponKeyInPlace},
    {"weaponDoor", &PickUpSystem::weaponDoor},
    {"Slingshot", &PickUpSystem::Slingshot},
    {"trainDoors1", &PickUpSystem::trainDoors1},
    {"trainDoors2", &PickUpSystem::trainDoors2},
    {"tempCarveInTrain", &PickUpSystem::tempCarveInTrain},
    {"Ticket", &PickUpSystem::Ticket},
    {"electricSwitchInPlace", &PickUpSystem::electricSwitchInPlace},
    {"trainKeyInPlace", &PickUpSystem::trainKeyInPlace},
    {"acceleratorInPlace", &PickUpSystem::acceleratorInPlace},
    {"vaggaSound", &PickUpSystem::vaggaSound},
});

enum class ItemKeyBy { Tag, Name };
// Hide leaves the object in the scene to be shown again, as with the vase on its pedestal, which
// use switches back on through placed. Destroy is for things that do not come back.
enum class Removal { Destroy, Hide, Keep };

void remove(engine::GameObject& item, Removal how) {
    if (how == Removal::Hide)
        item.setActive(false);
    else if (how == Removal::Destroy)
        engine::destroy(engine::Ref<engine::GameObject>(&item));
}

struct Match {
    ItemKeyBy by;
    const char* key;
};

bool isMatch(const engine::GameObject& seen, const Match& m) {
    return (m.by == ItemKeyBy::Tag ? seen.tag : seen.name) == m.key;
}

bool matchesAny(const engine::GameObject& seen, const std::vector<Match>& list) {
    for (const Match& m : list)
        if (isMatch(seen, m)) return true;
    return false;
}

const engine::Color kPureGreen{0, 1, 0, 1};

}  // namespace

// One entry of the item chain. A swap row puts its kind in the hand; the rest have actions of their own.
struct PickUpSystem::ItemRow {
    ItemKeyBy by;
    const char* key;
    ObjectField label = nullptr;  // shown while in sight
    // swap is the default and reads held and model, so a row that leaves action out must set both.
    // Rows with an action of their own, such as takeStone, leave them null.
    void (PickUpSystem::*action)(engine::GameObject&, const ItemRow&) = &PickUpSystem::swap;
    bool InventorySystem::*held = nullptr;
    ObjectField model = nullptr;
    Removal removal = Removal::Destroy;
    ObjectField takenLabel = nullptr;  // hidden by the take step where none is shown in sight
    Sound sound = &PickUpSystem::plockaUppObject;
    // Three optional steps at different moments of swap: afterFlag once the hand flag is set but
    // before the world item goes, extra once the model and the drop button are up, afterTake after
    // the label is down and the sound has been started.
    void (PickUpSystem::*afterFlag)() = nullptr;
    void (PickUpSystem::*extra)() = nullptr;
    void (PickUpSystem::*afterTake)() = nullptr;
};

// Tested in this order; the first row whose tag or name matches is the only one that runs.
const std::vector<PickUpSystem::ItemRow>& PickUpSystem::catalogue() {
    using P = PickUpSystem;
    using I = InventorySystem;
    // Order matters where an object fits two rows. The crowbar in the door is looked up by name
    // ahead of the crowbar tag, so even if it carries that tag it gets crowbarFromDoor; the other
    // way round that step would be skipped. The table is built on the first call and shared after
    // that.
    static const std::vector<ItemRow> rows{
        {.by = ItemKeyBy::Tag,
         .key = tags::kGatefuse,
         .label = &P::gatefuseText,
         .held = &I::handgatefuse,
         .model = &P::gatefuse},
        {.by = ItemKeyBy::Tag,
         .key = tags::kShotgun,
         .label = &P::shotgunText,
         .held = &I::handshotgun,
         .model = &P::shotgun,
         .extra = &P::shotgunTaken},
        // The old man's own gun and the one under the bed stay in the scene, hidden.
        {.by = ItemKeyBy::Tag,
         .key = tags::kShotgunGranpa,
         .label = &P::shotgunText,
         .held = &I::handshotgun,
         .model = &P::shotgun,
         .removal = Removal::Hide,
         .extra = &P::shotgunTaken},
        {.by = ItemKeyBy::Name,
         .key = names::kShotgunBed,
         .label = &P::shotgunText,
         .held = &I::handshotgun,
         .model = &P::shotgun,
         .removal = Removal::Hide,
         .extra = &P::shotgunTaken},
        {.by = ItemKeyBy::Tag,
         .key = tags::kTeddy,
         .label = &P::teddyText,
         .held = &I::handteddy,
         .model = &P::teddy,
         .sound = &P::pickUpTeddy,
         .extra = &P::teddyTaken},
        {.by = ItemKeyBy::Tag,
         .key = tags::kMatches,
         .label = &P::matchesText,
         .held = &I::handmatches,
         .model = &P::matches},
        {.by = ItemKeyBy::Tag,
         .key = tags::kFirewood,
         .label = &P::firewoodText,
         .held = &I::handfirewood,
         .model = &P::firewood},
        {.by = ItemKeyBy::Tag,
         .key = tags::kBridgecrank,
         .label = &P::bridgecrankText,
         .held = &I::handbridgecrank,
         .model = &P::bridgecrank},
        {.by = ItemKeyBy::Name,
         .key = names::kLockpick,
         .label = &P::lockpickText,
         .action = &P::takeLockpick},
        {.by = ItemKeyBy::Tag,
         .key = tags::kPlanka,
         .label = &P::plankaText,
         .held = &I::handplanka,
         .model = &P::planka},
        {.by = ItemKeyBy::Tag,
         .key = tags::kSafekey,
         .label = &P::safekeyText,
         .held = &I::handsafekey,
         .model = &P::safekey},
        {.by = ItemKeyBy::Tag,
         .key = tags::kSlingshot,
         .label = &P::slingshotText,
         .held = &I::handslingshot,
         .model = &P::slingshot,
         .afterFlag = &P::slingshotInHand,
         .extra = &P::slingshotTaken},
        {.by = ItemKeyBy::Tag, .key = tags::kStone, .label = &P::stoneText, .action = &P::takeStone},
        {.by = ItemKeyBy::Tag, .key = tags::kAmmo, .label = &P::ammoText, .action = &P::takeAmmo},
        {.by = ItemKeyBy::Tag,
         .key = tags::kVas,
         .label = &P::vasText,
         .held = &I::handvas,
         .model = &P::vas},
        {.by = ItemKeyBy::Tag,
         .key = tags::kVas2,
         .label = &P::vasText,
         .held = &I::handvas2,
         .model = &P::vas2},
        // A vase taken off its pedestal keeps its water; the pedestal's copy only hides.
        {.by = ItemKeyBy::Name,
         .key = names::kVas1InPlace,
         .held = &I::handvas,
         .model = &P::vas,
         .removal = Removal::Hide,
         .takenLabel = &P::vasText,
         .extra = &P::vas1OffPedestal},
        {.by = ItemKeyBy::Name,
         .key = names::kVas2InPlace,
         .held = &I::handvas2,
         .model = &P::vas2,
         .removal = Removal::Hide,
         .takenLabel = &P::vasText,
         .extra = &P::vas2OffPedestal},
        {.by = ItemKeyBy::Tag,
         .key = tags::kShedkey,
         .label = &P::shedkeyText,
         .held = &I::handshedkey,
         .model = &P::shedkey},
        {.by = ItemKeyBy::Tag,
         .key = tags::kPadlockkey,
         .label = &P::padlockkeyText,
         .held = &I::handpadlockkey,
         .model = &P::padlockkey},
        {.by = ItemKeyBy::Tag,
         .key = tags::kGeneratorCable,
         .label = &P::gencableText,
         .held = &I::handgencable,
         .model = &P::gencable},
        {.by = ItemKeyBy::Tag,
         .key = tags::kCoconut,
         .label = &P::coconutText,
         .held = &I::handcoconut,
         .model = &P::coconut,
         .afterTake = &P::coconutTaken},
        {.by = ItemKeyBy::Tag,
         .key = tags::kWeaponkey,
         .label = &P::weaponkeyText,
         .held = &I::handweaponkey,
         .model = &P::weaponkey},
        {.by = ItemKeyBy::Tag,
         .key = tags::kCoin,
         .label = &P::coinText,
         .held = &I::handcoin,
         .model = &P::coin,
         .sound = &P::pickUpCoin},
        {.by = ItemKeyBy::Tag,
         .key = tags::kElectricSwitch,
         .label = &P::electricswitchText,
         .held = &I::handelectricswitch,
         .model = &P::electricSwitch},
        {.by = ItemKeyBy::Tag,
         .key = tags::kTrainkey,
         .label = &P::trainkeyText,
         .held = &I::handtrainkey,
         .model = &P::trainKey},
        {.by = ItemKeyBy::Tag,
         .key = tags::kAccelerator,
         .label = &P::acceleratorText,
         .held = &I::handaccelerator,
         .model = &P::accelerator},
        {.by = ItemKeyBy::Tag,
         .key = tags::kDoorActivator,
         .label = &P::dooractivatorText,
         .held = &I::handdooractivator,
         .model = &P::doorActivator},
        {.by = ItemKeyBy::Name,
         .key = names::kTrainTicket,
         .label = &P::trainTicketText,
         .action = &P::takeTicket},
        {.by = ItemKeyBy::Name,
         .key = names::kCrowbarInPlace,
         .label = &P::crowbarText,
         .held = &I::handcrowbar,
         .model = &P::crowbar,
         .sound = &P::plockaUppCrowbar,
         .extra = &P::crowbarFromDoor},
        {.by = ItemKeyBy::Tag,
         .key = tags::kCrowbar,
         .label = &P::crowbarText,
         .held = &I::handcrowbar,
         .model = &P::crowbar},
    };
    return rows;
}

void PickUpSystem::update() {
    // This check and the one for a caught player come before the cast: in both cases nothing
    // changes, and labels already on the screen stay as they are.
    if (playerTaken) return;
    const engine::Transform& view = SeeRay->transform();
    const engine::Vec3 direction = view.forward();
    if (player->get<FPSControllerNEW>()->playerCaught) return;
    const auto hit = engine::physics::raycast(view.position(), direction, kPickUpSystemReach, kRayMask);
    if (!hit) {
        // Nothing within 4.5 units. Only the first such frame does any work, since closeObjTexts
        // sets textBort and returns early from then on.
        closeObjTexts();
        return;
    }
    engine::GameObject& seen = *hit->gameObject;
    if (!itemChain(seen)) {
        // Switched off directly, because closeObjTexts does nothing while textBort is set. A use
        // target tested next may switch both on again in the same frame, so this has to come
        // before useTargetStatements.
        pickUpButton->setActive(false);
        mittenRing->setActive(false);
        closeObjTexts();
    }
    // The use targets and the neutral surfaces are tested after the items, on the same object.
    useTargetStatements(seen);
    // Reads the name and tag as they stand after the use: a target renamed by this frame's press
    // is judged by its new name.
    neutralSurfaceTest(seen);
}

bool PickUpSystem::itemChain(engine::GameObject& seen) {
    // Without a press a match only shows the label and the button. It still returns true, which
    // keeps update from taking them down again.
    for (const ItemRow& row : catalogue()) {
        if ((row.by == ItemKeyBy::Tag ? seen.tag : seen.name) != row.key) continue;
        sightStep(row.label);
        if (pickUp) {
            // Cleared before the action, so one press gives one pick-up. The use targets look at
            // the same object later in this frame and could otherwise act on the press as well.
            pickUp = false;
            (this->*row.action)(seen, row);
        }
        return true;
    }
    return false;
}

void PickUpSystem::sightStep(ObjectField label) {
    pickUpButton->setActive(true);
    mittenRing->setActive(true);
    // Null for the two vases on their pedestals, which show the button and the ring but no label.
    if (label) (this->*label)->setActive(true);
    // Arms closeObjTexts again: the first frame that looks away then clears the label.
    textBort = false;
}

void PickUpSystem::hintStep(ObjectField hint, Sound sound) {
    // The old hints go first, since closeTexts would also hide the new one if it came after.
    closeTexts();
    (this->*hint)->setActive(true);
    if (sound) play(this->*sound);
    gameController->get<disableText>()->newText();
}

void PickUpSystem::hideButtonAndRing() {
    pickUpButton->setActive(false);
    mittenRing->setActive(false);
}

// The pick-up button stays: the next frame's ray decides it again.
void PickUpSystem::takeStep(ObjectField label, Sound sound) {
    (this->*label)->setActive(false);
    mittenRing->setActive(false);
    play(this->*sound);
}

void PickUpSystem::play(const engine::AudioClip& clip) {
    get<engine::AudioSource>()->playOneShot(clip);
}

// The hand, the model and the means to put the kind down again are looked up before anything
// changes: with one missing the item stays where it lies and the hand keeps what it holds. The
// steps after the take are each on their own, so one missing piece does not stop the rest.
void PickUpSystem::swap(engine::GameObject& item, const ItemRow& row) {
    auto& hand = *gameController->get<InventorySystem>();
    engine::GameObject& model = *(this->*row.model);
    hand.requireDroppable(row.held);
    // The old item must leave before the new flag is set, because CheckInventory drops whatever
    // the hand holds and would otherwise throw out the item just taken. With a coin in the hand
    // and matches in sight, the coin lands in the world first, then handmatches goes up.
    hand.CheckInventory();
    hand.*row.held = true;
    // Guarded like the steps further down: if it fails, the item still leaves the world and its
    // model still appears, so the hand flag is not left without them.
    if (row.afterFlag) game::guardedStep(*this, "swap", [&] { (this->*row.afterFlag)(); });
    remove(item, row.removal);
    model.setActive(true);
    game::switchGuarded(*this, "swap", dropObjectButton, true);
    if (row.extra) game::guardedStep(*this, "swap", [&] { (this->*row.extra)(); });
    // takeStep follows the label pointer without a check, so a row that uses swap needs a label or
    // a takenLabel. The pedestal vases have only the second.
    game::guardedStep(*this, "swap",
                      [&] { takeStep(row.takenLabel ? row.takenLabel : row.label, row.sound); });
    if (row.afterTake) game::guardedStep(*this, "swap", [&] { (this->*row.afterTake)(); });
}

// The lockpick is owned for good and leaves the hand as it is.
void PickUpSystem::takeLockpick(engine::GameObject& item, const ItemRow&) {
    // LockpickDoor::update returns at its start until this is set, so this one flag turns
    // lock-picking on. It comes first: with the holder missing, nothing has been hidden or
    // destroyed yet.
    LockpickHolder->get<LockpickDoor>()->haveFoundLockpick = true;
    pickUpButton->setActive(false);
    lockpickText->setActive(false);
    lockpickImage->setActive(true);
    remove(item, Removal::Destroy);
    mittenRing->setActive(false);
    play(plockaUppObject);
}

void PickUpSystem::takeStone(engine::GameObject& item, const ItemRow&) {
    auto stock = gameController->get<CheckSlingshot>();
    // With two stones the next makes three; with three the hint comes up and the stone stays where
    // it lies.
    if (stock->HowMuchStones >= kMaxStones) {
        hintStep(&PickUpSystem::CantCarryMoreText);
    } else {
        stock->HowMuchStones += 1.0f;
        remove(item, Removal::Destroy);
        play(plockaUppObject);
    }
    // Done in both cases. A stone left lying gets its label back from sightStep in the next frame
    // that sees it.
    stoneText->setActive(false);
    mittenRing->setActive(false);
}

void PickUpSystem::takeAmmo(engine::GameObject& item, const ItemRow&) {
    auto stock = gameController->get<checkShotgun>();
    // The missing shotgun is reported before a full load, so without the gun the hint is
    // needShotgunText whatever HowMuchAmmo says.
    if (!gameController->get<InventorySystem>()->handshotgun) {
        hintStep(&PickUpSystem::needShotgunText);
    } else if (stock->HowMuchAmmo >= kMaxShells) {
        hintStep(&PickUpSystem::shotgunLoadedText);
    } else {
        // From 0 the count goes to 1 and then 2; a third press finds the cap reached and leaves
        // the shell in the world.
        stock->HowMuchAmmo += 1.0f;
        remove(item, Removal::Destroy);
        play(ammoSound);
    }
    ammoText->setActive(false);
    mittenRing->setActive(false);
}

// The label stays up until the next clear.
void PickUpSystem::takeTicket(engine::GameObject& item, const ItemRow&) {
    remove(item, Removal::Destroy);
    // Guarded because the ticket has already left the world: a missing robot must not keep
    // ticketPick from showing that the player has it.
    game::guardedStep(*this, "takeTicket: ticketRobot",
                      [&] { ticketRobot->get<TicketRobotScript>()->noTicket = false; });
    ticketPick->setActive(true);
    mittenRing->setActive(false);
    play(plockaUppObject);
}

// Whichever gun it was, the old man no longer has one.
void PickUpSystem::shotgunTaken() {
    shotgunButton->setActive(true);
    gameController->get<granpaRestartReal>()->granpaHoldWeapon = false;
}

void PickUpSystem::teddyTaken() {
    game::setPlayerHaveTeddy(hexina, granpa, true);
}

void PickUpSystem::slingshotInHand() {
    // Runs as afterFlag, so handslingshot is already true when reloadPickup is called, and the
    // world item has not been removed yet.
    gameController->get<CheckSlingshot>()->reloadPickup();
}

void PickUpSystem::slingshotTaken() {
    slingshotButton->setActive(true);
}

void PickUpSystem::vas1OffPedestal() {
    // Only the place flag is cleared. PedistalsController's next update then finds the pedestal
    // empty and raises it, from about -1.5 back to -1.4 if it had sunk fully, while vas1Water
    // stays as it was.
    gameController->get<PedistalsController>()->vas1InPlace = false;
}

void PickUpSystem::vas2OffPedestal() {
    gameController->get<PedistalsController>()->vas2InPlace = false;
}

void PickUpSystem::coconutTaken() {
    // The text starts with the first coconut only; picking one up again finds somethingTextOK set.
    if (somethingTextOK) return;
    somethingTextOK = true;
    gameController->get<disableText>()->startCoconutText();
}

// With the crowbar gone the ticket-room door opens again, and nobody hides behind it any more.
void PickUpSystem::crowbarFromDoor() {
    ticketRoomDoor->tag = tags::kInnerDoorClosed;
    navCarve->setActive(false);
    auto her = hexina->get<EnemyAIHexina>();
    // Both flags are cleared on both hunters, so neither of them goes on treating the player as
    // hidden while the other does not.
    her->playerHiding = false;
    her->playerHidingNotTouch = false;
    auto him = granpa->get<EnemyAIGrandpa>();
    him->playerHiding = false;
    him->playerHidingNotTouch = false;
}

// One use-target statement. The target's own entry runs on a match; failing that, a match of one
// of its neutral neighbours only takes the pick-up button and the ring down.
struct PickUpSystem::UseTarget {
    Match target;
    std::vector<Match> neutral = {};
    bool (PickUpSystem::*only)() const = nullptr;  // the target matches only while this holds
    // Applied on sight, before the press is looked at, so that closeObjTexts will work again after
    // this target.
    bool clearsTextBort = false;
    bool hidesOnly = false;  // no entry of its own: the button and the ring go
    // The item the target needs; none: a press does the success list.
    bool InventorySystem::*needs = nullptr;
    // Null means the item is used but kept, as with the matches, the shed key and the crowbar. It
    // is read only together with needs.
    ObjectField model = nullptr;  // consumed: the hand flag is cleared and this model hidden
    // The success list.
    bool hidesDrop = false;
    bool hidesButton = false;  // the pick-up button and the ring
    ObjectField placed = nullptr;
    // Needs an Animation on the target, as falls needs a Rigidbody; use looks both up before it
    // changes anything.
    const char* clip = nullptr;  // on the object in sight
    Sound sound = nullptr;
    bool falls = false;  // the object in sight stops being kinematic
    // The new name no longer matches this target, so a renamed one takes no further presses from
    // the statement.
    const char* rename = nullptr;
    // Keep is the default here, unlike in ItemRow, where a taken item is destroyed unless the row
    // says otherwise.
    Removal removal = Removal::Keep;
    // The last step of the list, after the rename and the removal. In a statement without needs it
    // runs on every press that gets through, so a condition has to be tested inside it or in only.
    void (PickUpSystem::*then)(engine::GameObject&) = nullptr;
    void (PickUpSystem::*thenNeeds)() = nullptr;  // looks up what `then` writes, before any change
    // Otherwise: the hint (with its sound) or a list of its own.
    ObjectField hint = nullptr;
    Sound hintSound = nullptr;
    // Used where the reply depends on state or switches more than a hint. It would run after hint
    // if a row set both; none does.
    void (PickUpSystem::*otherwise)(engine::GameObject&) = nullptr;
};

// Tested one after another on the object in sight; every statement that matches runs.
const std::vector<PickUpSystem::UseTarget>& PickUpSystem::useTargets() {
    using P = PickUpSystem;
    using I = InventorySystem;
    namespace doorNames = game::doors::names;
    // Neighbours shared by several statements. Their values are copied into the table when it is
    // built on the first call.
    const Match subwayTrain{ItemKeyBy::Name, names::kSubwayTrain};
    const Match ticketAutomat{ItemKeyBy::Name, names::kTicketAutomat};
    const Match floor{ItemKeyBy::Tag, tags::kFloor};
    const Match fireplace{ItemKeyBy::Name, names::kFireplace};
    // Because the loop does not stop at a match, an object that is one statement's target must not
    // be a later statement's neighbour: the later one would hide the button the earlier one had
    // just shown. The fireplace can be named twice without harm, since hiding twice changes
    // nothing.
    static const std::vector<UseTarget> statements{
        {.target = {ItemKeyBy::Name, names::kBridgeCrankColl},
         .neutral = {{ItemKeyBy::Name, names::kStolpe}},
         .needs = &I::handbridgecrank,
         .model = &P::bridgecrank,
         .hidesDrop = true,
         .placed = &P::bridgecrankInPlace,
         .sound = &P::PlaceObjects,
         .removal = Removal::Destroy,
         .hint = &P::NeedBridgeCrankText},
        // Once per scene.
        {.target = {ItemKeyBy::Name, names::kBridgeCrankInPlace},
         .only = &P::bridgeIsUp,
         .then = &P::bridgeDown},
        {.target = {ItemKeyBy::Name, names::kFusePlaceColl},
         .needs = &I::handgatefuse,
         .model = &P::gatefuse,
         .hidesDrop = true,
         .hidesButton = true,
         .placed = &P::gatefuseInPlace,
         .sound = &P::PlaceObjects,
         .removal = Removal::Destroy,
         .then = &P::fuseFitted,
         .hint = &P::NeedFuseText},
        // Nothing latches it: every press with the power on unlocks the gate again.
        {.target = {ItemKeyBy::Name, names::kCamMonitorButton},
         .neutral = {{ItemKeyBy::Name, names::kCamMonitor}},
         .clip = game::clips::kPressCamButton,
         .sound = &P::buttonLjud,
         .then = &P::monitorButton},
        {.target = {ItemKeyBy::Name, names::kFirewoodPlaceColl},
         .neutral = {fireplace},
         .needs = &I::handfirewood,
         .model = &P::firewood,
         .hidesDrop = true,
         .hidesButton = true,
         .placed = &P::firewoodInPlace,
         .sound = &P::PlaceObjects,
         .removal = Removal::Destroy,
         .then = &P::firewoodPlaced,
         .otherwise = &P::firewoodMissing},
        // The matches are kept, and another press lights the fire again.
        {.target = {ItemKeyBy::Name, names::kFirewoodInPlace},
         .neutral = {fireplace},
         .needs = &I::handmatches,
         .placed = &P::Fire,
         .sound = &P::LightFireSound,
         .then = &P::lightFire,
         .hint = &P::NeedMatchesText},
        {.target = {ItemKeyBy::Name, names::kSafedoor},
         .neutral = {{ItemKeyBy::Name, names::kSafe}},
         .needs = &I::handsafekey,
         .model = &P::safekey,
         .hidesDrop = true,
         .hidesButton = true,
         .placed = &P::safekeyInPlace,
         .sound = &P::PlaceObjects,
         .then = &P::safeKeyFitted,
         .otherwise = &P::safeLocked},
        {.target = {ItemKeyBy::Name, names::kShedLock},
         .needs = &I::handshedkey,
         .hidesButton = true,
         .sound = &P::PlaceObjects,
         .falls = true,
         .rename = names::kShedLockOpen,
         .then = &P::shedUnlocked,
         .hint = &P::NeedShedKeyText},
        {.target = {ItemKeyBy::Tag, game::tags::kInnerDoorLocked}, .neutral = {floor}, .hidesOnly = true},
        {.target = {ItemKeyBy::Name, names::kPedistalLock},
         .neutral = {{ItemKeyBy::Name, names::kPedistalObjectHolder},
                     {ItemKeyBy::Name, doorNames::kPedistalLucka},
                     {ItemKeyBy::Tag, tags::kGrus}},
         .needs = &I::handpadlockkey,
         .hidesButton = true,
         .sound = &P::PlaceObjects,
         .falls = true,
         .rename = names::kPedistalLockOpen,
         .then = &P::pedestalUnlocked,
         .hint = &P::NeedPadlockKeyText},
        {.target = {ItemKeyBy::Name, names::kPedColl1},
         .neutral = {{ItemKeyBy::Name, names::kPedistal1}},
         .needs = &I::handvas,
         .model = &P::vas,
         .hidesDrop = true,
         .hidesButton = true,
         .placed = &P::vas1InPlace,
         .sound = &P::PlaceObjects,
         .then = &P::vase1Placed,
         .thenNeeds = &P::pedestalsThere,
         .otherwise = &P::pedestal1Empty},
        {.target = {ItemKeyBy::Name, names::kPedColl2},
         .neutral = {{ItemKeyBy::Name, names::kPedistal1}},
         .needs = &I::handvas2,
         .model = &P::vas2,
         .hidesDrop = true,
         .hidesButton = true,
         .placed = &P::vas2InPlace,
         .sound = &P::PlaceObjects,
         .then = &P::vase2Placed,
         .thenNeeds = &P::pedestalsThere,
         .otherwise = &P::pedestal2Empty},
        {.target = {ItemKeyBy::Name, names::kGeneratorCablePlace},
         .neutral = {{ItemKeyBy::Name, names::kGenerator}},
         .needs = &I::handgencable,
         .model = &P::gencable,
         .hidesDrop = true,
         .hidesButton = true,
         .placed = &P::gencableInPlace,
         .sound = &P::PlaceObjects,
         .removal = Removal::Hide,
         .then = &P::cablePlugged,
         .otherwise = &P::cableMissing},
        {.target = {ItemKeyBy::Tag, tags::kGiljoCutArea},
         .neutral = {{ItemKeyBy::Name, names::kGiljotin}},
         .clearsTextBort = true,
         .needs = &I::handcoconut,
         .model = &P::coconut,
         .hidesDrop = true,
         .hidesButton = true,
         .placed = &P::coconutInPlace,
         .sound = &P::PlaceObjects,
         .removal = Removal::Hide,
         .then = &P::coconutPlaced,
         .hint = &P::YouCanCutThingsText},
        // The vase stays in the hand, filled.
        {.target = {ItemKeyBy::Tag, tags::kWaterBarrel},
         .neutral = {{ItemKeyBy::Name, names::kTunna}},
         .clearsTextBort = true,
         .then = &P::waterBarrel},
        {.target = {ItemKeyBy::Name, names::kVallgravWater},
         .only = &P::waterUnchecked,
         .clearsTextBort = true,
         .then = &P::moatWater},
        {.target = {ItemKeyBy::Name, names::kVagga},
         .only = &P::vaggaUnchecked,
         .clearsTextBort = true,
         .then = &P::crib},
        {.target = {ItemKeyBy::Name, names::kWeaponDoor},
         .neutral = {{ItemKeyBy::Name, names::kWeaponLocker}},
         .needs = &I::handweaponkey,
         .model = &P::weaponkey,
         .hidesDrop = true,
         .hidesButton = true,
         .placed = &P::weaponKeyInPlace,
         .sound = &P::PlaceObjects,
         .then = &P::weaponLockerOpened,
         .hint = &P::NeedWeaponKeyText,
         .hintSound = &P::safeLockedLjud},
        {.target = {ItemKeyBy::Name, names::kActivateDoors},
         .neutral = {subwayTrain},
         .clearsTextBort = true,
         .needs = &I::handdooractivator,
         .hidesButton = true,
         .sound = &P::DoorActivate,
         .rename = names::kActivateDoorsOK,
         .then = &P::trainDoorsActivated,
         .hint = &P::someKindOfSensorText},
        {.target = {ItemKeyBy::Name, names::kCoinInput},
         .neutral = {ticketAutomat},
         .needs = &I::handcoin,
         .model = &P::coin,
         .hidesDrop = true,
         .hidesButton = true,
         .sound = &P::CoinInMachine,
         .rename = names::kCoinInputOK,
         .then = &P::coinInserted,
         .hint = &P::NeedAcoinText},
        {.target = {ItemKeyBy::Name, names::kTicketAutomatButton},
         .neutral = {ticketAutomat},
         .then = &P::ticketButton},
        {.target = {ItemKeyBy::Name, names::kElectricSwitchPlace},
         .neutral = {{ItemKeyBy::Name, names::kElectricityBox}},
         .needs = &I::handelectricswitch,
         .model = &P::electricSwitch,
         .hidesDrop = true,
         .hidesButton = true,
         .placed = &P::electricSwitchInPlace,
         .sound = &P::PlaceObjects,
         .removal = Removal::Hide,
         .hint = &P::somethingMissingHere},
        {.target = {ItemKeyBy::Name, names::kTrainKeyPlace},
         .neutral = {subwayTrain},
         .needs = &I::handtrainkey,
         .model = &P::trainKey,
         .hidesDrop = true,
         .hidesButton = true,
         .placed = &P::trainKeyInPlace,
         .sound = &P::PlaceObjects,
         .removal = Removal::Hide,
         .then = &P::trainKeyFitted,
         .hint = &P::needTrainKeyText},
        {.target = {ItemKeyBy::Name, names::kAcceleratorPlace},
         .neutral = {subwayTrain},
         .needs = &I::handaccelerator,
         .model = &P::accelerator,
         .hidesDrop = true,
         .hidesButton = true,
         .placed = &P::acceleratorInPlace,
         .sound = &P::PlaceObjects,
         .removal = Removal::Hide,
         .hint = &P::needAcceleratorText},
        {.target = {ItemKeyBy::Name, names::kAcceleratorInPlace},
         .neutral = {subwayTrain},
         .then = &P::startTrain},
        {.target = {ItemKeyBy::Name, names::kBlockSkiva},
         .neutral = {floor},
         .needs = &I::handcrowbar,
         .hidesButton = true,
         .sound = &P::BreakWoodSound,
         .falls = true,
         .rename = names::kBlockSkivaOK,
         .hint = &P::NeedCrowbarText},
        {.target = {ItemKeyBy::Name, names::kBreakBoxLock},
         .neutral = {floor},
         .needs = &I::handcrowbar,
         .hidesButton = true,
         .clip = game::clips::kBreakWoodLock,
         .sound = &P::BreakWoodSound,
         .rename = names::kBreakBoxLockOK,
         .hint = &P::NeedCrowbarText},
    };
    return statements;
}

void PickUpSystem::useTargetStatements(engine::GameObject& seen) {
    for (const UseTarget& t : useTargets()) {
        // only is called after the name has matched, so vaggaUnchecked looks at the duskmaid only
        // with the crib in sight. When it says no, the target counts as no match and the
        // neighbours are tried.
        if (isMatch(seen, t.target) && (!t.only || (this->*t.only)())) {
            if (t.hidesOnly)
                hideButtonAndRing();
            else
                use(t, seen);
        } else if (matchesAny(seen, t.neutral)) {
            // This matters where an item row or an earlier statement has put the button up for the
            // same object.
            hideButtonAndRing();
        }
    }
}

// Without the item the held one, if any, stays in the hand. What the use changes is looked up
// before the item leaves the hand: with a piece missing the player keeps the item and the target
// stays as it was. The buttons and the sound are on their own and stop nothing.
void PickUpSystem::use(const UseTarget& t, engine::GameObject& seen) {
    // Shown on sight whether or not the player holds what the target needs, so that a press can
    // bring the hint.
    pickUpButton->setActive(true);
    mittenRing->setActive(true);
    if (t.clearsTextBort) textBort = false;
    if (!pickUp) return;
    // A refused press is used up too. The hint then comes once for each press and not in every
    // frame the player keeps looking.
    pickUp = false;
    InventorySystem* hand = nullptr;
    if (t.needs) {
        hand = &*gameController->get<InventorySystem>();
        // Only this one flag counts: any other item in the hand is treated like an empty hand.
        if (!(hand->*t.needs)) {
            if (t.hint) hintStep(t.hint, t.hintSound);
            if (t.otherwise) (this->*t.otherwise)(seen);
            return;
        }
    }
    // Each pointer is null when the statement does not ask for that piece, and the steps below
    // test for that. A statement without needs leaves hand null and so never hides a model.
    engine::GameObject* model = hand && t.model ? &*(this->*t.model) : nullptr;
    engine::GameObject* placed = t.placed ? &*(this->*t.placed) : nullptr;
    engine::Animation* animation = t.clip ? &*seen.get<engine::Animation>() : nullptr;
    engine::Rigidbody* body = t.falls ? &*seen.get<engine::Rigidbody>() : nullptr;
    if (t.thenNeeds) (this->*t.thenNeeds)();

    if (model) {
        // Cleared here and not through DropObject: the item is used up, so no copy of it may land
        // in the world.
        hand->*t.needs = false;
        model->setActive(false);
    }
    // Set in those statements that use the item up, after which the hand is empty. Where the item
    // is kept, the drop button has to stay.
    if (t.hidesDrop) game::switchGuarded(*this, "use", dropObjectButton, false);
    if (t.hidesButton) game::guardedStep(*this, "use", [&] { hideButtonAndRing(); });
    if (placed) placed->setActive(true);
    if (animation) animation->play(t.clip);
    if (t.sound) game::guardedStep(*this, "use", [&] { play(this->*t.sound); });
    if (body) body->isKinematic = false;
    if (t.rename) seen.name = t.rename;
    // The object is still passed to then after its removal. The lists of the statements that
    // destroy or hide their target leave that argument alone, and a new one should do the same.
    remove(seen, t.removal);
    if (t.then) (this->*t.then)(seen);
}

void PickUpSystem::pedestalsThere() {
    // The dereference is the whole point: without a PedistalsController it fails here, before the
    // vase leaves the hand, rather than in vasePlaced, after it. The cast only marks the result as
    // unused.
    static_cast<void>(*gameController->get<PedistalsController>());
}

// Looking at a wall or a floor counts as looking at nothing; anything else has the labels taken
// down again next frame.
void PickUpSystem::neutralSurfaceTest(const engine::GameObject& seen) {
    static const std::vector<Match> kNeutral{
        {ItemKeyBy::Tag, tags::kFloor},
        {ItemKeyBy::Tag, tags::kDrawerOut},
        {ItemKeyBy::Tag, tags::kGrus},
        {ItemKeyBy::Tag, tags::kMatta},
        {ItemKeyBy::Name, names::kMathiss},
        {ItemKeyBy::Name, names::kMathissPlatform},
        {ItemKeyBy::Name, names::kTunna},
        {ItemKeyBy::Name, names::kPedistalObjectHolder},
        {ItemKeyBy::Name, names::kPedistalLockSnurrskiva},
        {ItemKeyBy::Name, names::kHouseWallsPL2},
        {ItemKeyBy::Name, names::kInnerwallPL2},
        {ItemKeyBy::Name, names::kTicketAutomat},
        {ItemKeyBy::Name, names::kSubwayPassage},
    };
    // On a listed surface textBort stays set and the labels are cleared once; on any other object
    // it is reset, so the next frame clears them again. A listed surface that was also an item
    // would lose its label and button in the frame that showed them.
    if (matchesAny(seen, kNeutral))
        closeObjTexts();
    else
        textBort = false;
}

bool PickUpSystem::bridgeIsUp() const {
    return !bridgeIsDown;
}

bool PickUpSystem::waterUnchecked() const {
    // Looking without a vase does not set the flag, so the water keeps answering until moatWater
    // has been reached with a vase in the hand.
    return !haveCheckedWater;
}

// Once the ghost's teddy lies in the crib, the crib is no target at all.
bool PickUpSystem::vaggaUnchecked() const {
    return !duskmaid->get<EnemyAIDuskmaid>()->teddyInVagga && !haveCheckedVagga;
}

void PickUpSystem::bridgeDown(engine::GameObject&) {
    // Set before the lookups below, so bridgeIsUp fails from here on and the clips cannot be
    // started a second time.
    bridgeIsDown = true;
    hideButtonAndRing();
    bridgecrankInPlace->get<engine::Animation>()->crossFade(game::clips::kBridgeCrankAnim);
    bridge->get<engine::Animation>()->crossFade(game::clips::kBryggaNer);
    bridgeSound->setActive(true);
    bridgeCrankSound->setActive(true);
}

void PickUpSystem::fuseFitted(engine::GameObject&) {
    fuseInPlace = true;
}

// The press clip and the click come first, whether the monitor works or not.
void PickUpSystem::monitorButton(engine::GameObject&) {
    if (!fuseInPlace) return hintStep(&PickUpSystem::ItNotWorkText);
    // Power is asked after the fuse, so with both missing the player gets ItNotWorkText.
    // NoElectricityText is not in the hint table, so a later closeTexts does not take it down.
    if (!gameController->get<generatorController>()->generatorOn)
        return hintStep(&PickUpSystem::NoElectricityText);
    // From here both conditions hold: the fuse is in and the generator is on. A repeated press
    // goes through the same steps, setting the same values and playing the clips again.
    escapeStop->setActive(false);
    escapeTrigger->setActive(true);
    Lamp->get<engine::Renderer>()->material.setColor(kPureGreen);
    MonitorScreen->get<engine::Renderer>()->material.mainTexture = gateOpenTexture;
    gate->get<engine::Animation>()->play(game::clips::kGrindOpenLittle);
    gateUnlockedSound->setActive(true);
    // Unlocked but still shut: the open button now opens it.
    gate->tag = game::doors::tags::kGateClosed;
    gateLock->get<engine::Animation>()->play(game::clips::kGrindUnLocked);
}

void PickUpSystem::firewoodPlaced(engine::GameObject&) {
    firewoodInPlaceGlow->setActive(false);
}

// The glow marks where the firewood goes.
void PickUpSystem::firewoodMissing(engine::GameObject&) {
    closeTexts();
    NeedFirewoodText->setActive(true);
    firewoodInPlaceGlow->setActive(true);
    gameController->get<disableText>()->newText();
}

void PickUpSystem::lightFire(engine::GameObject&) {
    FireplaceHolder->get<FireplaceTimer>()->fireIsStarted = true;
    Crow->setActive(false);
}

void PickUpSystem::safeKeyFitted(engine::GameObject&) {
    gameController->get<InventorySystem>()->safeUnlocked();
}

// With its key already in, the safe says nothing.
void PickUpSystem::safeLocked(engine::GameObject&) {
    // Fitting the key clears handsafekey, so later presses on the door land here as well.
    // safekeyInPlace tells that case from a key not yet fitted.
    if (!safekeyInPlace->activeSelf())
        hintStep(&PickUpSystem::NeedSafekeyText, &PickUpSystem::safeLockedLjud);
}

void PickUpSystem::shedUnlocked(engine::GameObject&) {
    // The same tag that crowbarFromDoor gives the ticket-room door. The lock itself has already
    // been renamed and set falling by use.
    shedDoor->tag = tags::kInnerDoorClosed;
}

// The door system opens the hatch by its new name.
void PickUpSystem::pedestalUnlocked(engine::GameObject&) {
    pedistalLucka->name = game::doors::names::kPedistalLuckaUnlocked;
}

void PickUpSystem::vase1Placed(engine::GameObject&) {
    vasePlaced(&PedistalsController::vas1InPlace, &PedistalsController::vas1Water);
}

void PickUpSystem::vase2Placed(engine::GameObject&) {
    vasePlaced(&PedistalsController::vas2InPlace, &PedistalsController::vas2Water);
}

// An empty vase is too light for the pedestal.
void PickUpSystem::vasePlaced(bool PedistalsController::*inPlace, bool PedistalsController::*water) {
    auto pedestals = gameController->get<PedistalsController>();
    (*pedestals).*inPlace = true;
    // The vase stands on the pedestal either way. Full, it makes PedistalsController sink the
    // pedestal by 0.1 units; empty, it moves nothing. To fill it the player has to take it off
    // again, since waterBarrel looks at the hand.
    if (!((*pedestals).*water)) hintStep(&PickUpSystem::needsToBeHeavier);
}

void PickUpSystem::pedestal1Empty(engine::GameObject&) {
    pedestalEmpty(&PedistalsController::vas1InPlace);
}

void PickUpSystem::pedestal2Empty(engine::GameObject&) {
    pedestalEmpty(&PedistalsController::vas2InPlace);
}

// A pedestal that already holds its vase says nothing.
void PickUpSystem::pedestalEmpty(bool PedistalsController::*inPlace) {
    // Each pedestal asks for its own vase, so holding the other one also ends up here and gets the
    // hint.
    if (!((*gameController->get<PedistalsController>()).*inPlace))
        hintStep(&PickUpSystem::someKindOfPedestal);
}

void PickUpSystem::cablePlugged(engine::GameObject&) {
    gameController->get<generatorController>()->cableOK = true;
    gencableInPlaceGlow->setActive(false);
}

void PickUpSystem::cableMissing(engine::GameObject&) {
    closeTexts();
    // Not in the hint table, so closeTexts leaves it and it has to be hidden by hand before the
    // new hint.
    cantStartGenYet->setActive(false);
    somethingMissingHere->setActive(true);
    gameController->get<disableText>()->newText();
}

void PickUpSystem::coconutPlaced(engine::GameObject&) {
    // The leading colons pick the class: inside PickUpSystem the plain name giljotinTrigger means
    // the member.
    giljotinTrigger->get<::giljotinTrigger>()->coconutInPlace = true;
}

void PickUpSystem::waterBarrel(engine::GameObject&) {
    // fillVase answers true as soon as its vase is in the hand, so the barrel's own text comes
    // only with neither vase held.
    if (fillVase(&InventorySystem::handvas, &PedistalsController::vas1Water)) return;
    if (fillVase(&InventorySystem::handvas2, &PedistalsController::vas2Water)) return;
    hintStep(&PickUpSystem::barrelFullWaterText);
}

// True when the vase is in the hand; a full one only takes the button down.
bool PickUpSystem::fillVase(bool InventorySystem::*held, bool PedistalsController::*water) {
    if (!((*gameController->get<InventorySystem>()).*held)) return false;
    hideButtonAndRing();
    // The water is kept on PedistalsController and not with the vase in the hand, so vasePlaced
    // finds it there later without anything being passed on.
    auto pedestals = gameController->get<PedistalsController>();
    // Already full: no sound and no hint, and true so that waterBarrel stops as well.
    if ((*pedestals).*water) return true;
    (*pedestals).*water = true;
    play(waterFill);
    hintStep(&PickUpSystem::VaseFullWaterText);
    return true;
}

// With a vase the moat water is looked at once in the scene; without one it is only disgusting.
void PickUpSystem::moatWater(engine::GameObject&) {
    const auto hand = gameController->get<InventorySystem>();
    // Either vase will do, full or empty. No water is taken here: the water flags are not touched.
    if (!hand->handvas && !hand->handvas2) return hintStep(&PickUpSystem::DisgustingWaterText);
    hideButtonAndRing();
    gameController->get<disableText>()->waterFromVallgrav();
    haveCheckedWater = true;
}

void PickUpSystem::crib(engine::GameObject& seen) {
    hideButtonAndRing();
    // Set before the clip is looked up, so the crib answers once even if a later step fails. After
    // this frame vaggaUnchecked keeps the statement from matching.
    haveCheckedVagga = true;
    seen.get<engine::Animation>()->play(game::clips::kVaggan);
    vaggaSound->setActive(true);
    hintStep(&PickUpSystem::OldCribText);
}

// From now on the item chain lets the player take the slingshot, and the door system opens the locker.
void PickUpSystem::weaponLockerOpened(engine::GameObject&) {
    Slingshot->tag = tags::kSlingshot;
    weaponDoor->name = game::doors::names::kWeapondoorUnlocked;
}

void PickUpSystem::trainDoorsActivated(engine::GameObject&) {
    // Runs once, since use has renamed the sensor before calling it. The statement names no model,
    // so the door activator stays in the hand.
    trainDoors1->get<engine::Animation>()->play(game::doors::clips::kTrainPairOpen);
    trainDoors2->get<engine::Animation>()->play(game::doors::clips::kTrainPairOpen2);
    trainDoors1->get<OpenCloseTrainDoors>()->hexina_granpaCanOpen = true;
    trainDoors2->get<OpenCloseTrainDoors2>()->hexina_granpaCanOpen = true;
    ticketRobot->get<TicketRobotScript>()->AfterDoorsActivated = true;
    tempCarveInTrain->setActive(false);
}

void PickUpSystem::coinInserted(engine::GameObject&) {
    // Nothing in this class clears it again, so one coin is enough. The coin input was renamed by
    // use and takes no second one.
    ticketPaid = true;
}

void PickUpSystem::ticketButton(engine::GameObject& seen) {
    // The press reaches this list with or without a coin, because the statement needs no item.
    // Passing the click along to hintStep keeps a refused press audible.
    if (!ticketPaid) return hintStep(&PickUpSystem::ItNotWorkText, &PickUpSystem::buttonLjud);
    hideButtonAndRing();
    Ticket->setActive(true);
    play(buttonLjud);
    play(ticketSound);
    // Renamed here and not by the statement's rename field, which would also take effect on a
    // refused press and leave the button dead before the coin went in.
    seen.name = names::kTicketAutomatButtonOK;
}

void PickUpSystem::trainKeyFitted(engine::GameObject&) {
    // Called by its name as text, so a change to the operation's name would not show up when this
    // is compiled.
    game::callOperation(*gameController, "TrainKeyOK", "PickUpSystem");
}

// The refusals come in this order: no power, no key, a door pair open.
void PickUpSystem::startTrain(engine::GameObject& seen) {
    // Each refusal returns before the train or its lever is changed, so the player can put the
    // matter right and press again.
    const auto exits = gameController->get<CheckExitDoors>();
    if (!exits->trainHasPower) return hintStep(&PickUpSystem::TrainNoPowerText);
    if (!exits->trainKeyIsOK) return hintStep(&PickUpSystem::needTrainKeyText);
    // One open pair is enough for the refusal; the second is asked only when the first is shut.
    if (trainDoors1->get<OpenCloseTrainDoors>()->DoorOpen ||
        trainDoors2->get<OpenCloseTrainDoors2>()->DoorOpen)
        return hintStep(&PickUpSystem::NeedCloseDoorsText);
    game::callOperation(*gameController, "CheckTrainEscape", "PickUpSystem");
    // Hidden here and not by hidesDrop in the statement, which would act before the three checks
    // and so on a refused press too.
    dropObjectButton->setActive(false);
    hideButtonAndRing();
    play(PlaceObjects);
    // Stops a second start: the lever no longer has the name its statement looks for. Like the
    // ticket button, it is renamed only after the checks.
    seen.name = names::kAcceleratorForward;
}

void PickUpSystem::closeTexts() {
    // Hints only. The labels belong to closeObjTexts, so one hint can replace another while the
    // item's label stays up.
    for (const Message& m : kPickUpSystemHints) (this->*m.field)->setActive(false);
}

void PickUpSystem::closeObjTexts() {
    // Saves switching every label off in each idle frame. Over three frames: an item in sight sets
    // textBort to false, the first look at nothing clears the labels and sets it to true, and the
    // next one returns here.
    if (textBort) return;
    textBort = true;
    pickUpButton->setActive(false);
    mittenRing->setActive(false);
    for (const Message& m : kPickUpSystemLabels) (this->*m.field)->setActive(false);
}

void PickUpSystem::describe(engine::Schema<PickUpSystem>& s) {
    s.field("playerTaken", &PickUpSystem::playerTaken)
        .field("pickUp", &PickUpSystem::pickUp)
        .field("textBort", &PickUpSystem::textBort)
        .field("fuseInPlace", &PickUpSystem::fuseInPlace)
        .field("bridgeIsDown", &PickUpSystem::bridgeIsDown)
        .field("somethingTextOK", &PickUpSystem::somethingTextOK)
        .field("ticketPaid", &PickUpSystem::ticketPaid)
        .field("haveCheckedWater", &PickUpSystem::haveCheckedWater)
        .field("haveCheckedVagga", &PickUpSystem::haveCheckedVagga)
        .field("gameController", &PickUpSystem::gameController)
        .field("player", &PickUpSystem::player)
        .field("hexina", &PickUpSystem::hexina)
        .field("granpa", &PickUpSystem::granpa)
        .field("duskmaid", &PickUpSystem::duskmaid)
        .field("SeeRay", &PickUpSystem::SeeRay)
        .field("LockpickHolder", &PickUpSystem::LockpickHolder)
        .field("ticketRobot", &PickUpSystem::ticketRobot)
        .field("pickUpButton", &PickUpSystem::pickUpButton)
        .field("dropObjectButton", &PickUpSystem::dropObjectButton)
        .field("mittenRing", &PickUpSystem::mittenRing)
        .field("shotgunButton", &PickUpSystem::shotgunButton)
        .field("slingshotButton", &PickUpSystem::slingshotButton)
        .field("lockpickImage", &PickUpSystem::lockpickImage)
        .field("ticketPick", &PickUpSystem::ticketPick)
        .field("ticketRoomDoor", &PickUpSystem::ticketRoomDoor)
        .field("navCarve", &PickUpSystem::navCarve)
        .field("plockaUppObject", &PickUpSystem::plockaUppObject)
        .field("PlaceObjects", &PickUpSystem::PlaceObjects)
        .field("LightFireSound", &PickUpSystem::LightFireSound)
        .field("safeLockedLjud", &PickUpSystem::safeLockedLjud)
        .field("buttonLjud", &PickUpSystem::buttonLjud)
        .field("ammoSound", &PickUpSystem::ammoSound)
        .field("waterFill", &PickUpSystem::waterFill)
        .field("pickUpTeddy", &PickUpSystem::pickUpTeddy)
        .field("DoorActivate", &PickUpSystem::DoorActivate)
        .field("CoinInMachine", &PickUpSystem::CoinInMachine)
        .field("ticketSound", &PickUpSystem::ticketSound)
        .field("pickUpCoin", &PickUpSystem::pickUpCoin)
        .field("plockaUppCrowbar", &PickUpSystem::plockaUppCrowbar)
        .field("BreakWoodSound", &PickUpSystem::BreakWoodSound);
    // Fields in the four tables are registered from there and are left out of the list above. The
    // string in a table entry is the schema name, so changing it changes the name the field is
    // known by.
    for (const Message& m : kModels) s.field(m.name, m.field);
    for (const Message& m : kPickUpSystemLabels) s.field(m.name, m.field);
    for (const Message& m : kPickUpSystemHints) s.field(m.name, m.field);
    for (const Message& m : kTargetObjects) s.field(m.name, m.field);
    s.field("gateOpenTexture", &PickUpSystem::gateOpenTexture);
    // Gives both a name under which they can be called as operations, like those this class calls
    // on gameController.
    s.op("closeTexts", &PickUpSystem::closeTexts).op("closeObjTexts", &PickUpSystem::closeObjTexts);
}

ENGINE_REGISTER(PickUpSystem);
