#include "game/items/PickUpSystem.h"

#include <array>

#include "engine/audio/AudioSource.h"
#include "engine/core/Api.h"
#include "engine/physics/Physics.h"
#include "game/house/CheckSlingshot.h"
#include "game/house/checkShotgun.h"
#include "game/hunters/EnemyAIGrandpa.h"
#include "game/hunters/EnemyAIHexina.h"
#include "game/hunters/granpaRestartReal.h"
#include "game/items/InventorySystem.h"
#include "game/items/LockpickDoor.h"
#include "game/items/PedistalsController.h"
#include "game/items/disableText.h"
#include "game/player/FPSControllerNEW.h"
#include "game/shared/Vocabulary.h"

namespace tags = game::tags;
namespace names = game::names;

namespace {

constexpr float kReach = 4.5f;
constexpr int kRayMask = ~(1 << game::layers::kRoofRayIgnored);
constexpr float kMaxStones = 3.0f;
constexpr float kMaxShells = 2.0f;

struct Message {
    const char* name;
    engine::Ref<engine::GameObject> PickUpSystem::*field;
};

const std::array kLabels = std::to_array<Message>({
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

const std::array kHints = std::to_array<Message>({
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

enum class By { Tag, Name };
enum class Removal { Destroy, Hide };

void remove(engine::GameObject& item, Removal how) {
    if (how == Removal::Hide)
        item.setActive(false);
    else
        engine::destroy(engine::Ref<engine::GameObject>(&item));
}

}  // namespace

// One entry of the item chain. A swap row puts its kind in the hand; the rest have actions of their own.
struct PickUpSystem::ItemRow {
    By by;
    const char* key;
    ObjectField label = nullptr;  // shown while in sight
    void (PickUpSystem::*action)(engine::GameObject&, const ItemRow&) = &PickUpSystem::swap;
    bool InventorySystem::*held = nullptr;
    ObjectField model = nullptr;
    Removal removal = Removal::Destroy;
    ObjectField takenLabel = nullptr;  // hidden by the take step where none is shown in sight
    Sound sound = &PickUpSystem::plockaUppObject;
    void (PickUpSystem::*afterFlag)() = nullptr;
    void (PickUpSystem::*extra)() = nullptr;
    void (PickUpSystem::*afterTake)() = nullptr;
};

// Tested in this order; the first row whose tag or name matches is the only one that runs.
const std::vector<PickUpSystem::ItemRow>& PickUpSystem::catalogue() {
    using P = PickUpSystem;
    using I = InventorySystem;
    static const std::vector<ItemRow> rows{
        {.by = By::Tag,
         .key = tags::kGatefuse,
         .label = &P::gatefuseText,
         .held = &I::handgatefuse,
         .model = &P::gatefuse},
        {.by = By::Tag,
         .key = tags::kShotgun,
         .label = &P::shotgunText,
         .held = &I::handshotgun,
         .model = &P::shotgun,
         .extra = &P::shotgunTaken},
        // The old man's own gun and the one under the bed stay in the scene, hidden.
        {.by = By::Tag,
         .key = tags::kShotgunGranpa,
         .label = &P::shotgunText,
         .held = &I::handshotgun,
         .model = &P::shotgun,
         .removal = Removal::Hide,
         .extra = &P::shotgunTaken},
        {.by = By::Name,
         .key = names::kShotgunBed,
         .label = &P::shotgunText,
         .held = &I::handshotgun,
         .model = &P::shotgun,
         .removal = Removal::Hide,
         .extra = &P::shotgunTaken},
        {.by = By::Tag,
         .key = tags::kTeddy,
         .label = &P::teddyText,
         .held = &I::handteddy,
         .model = &P::teddy,
         .sound = &P::pickUpTeddy,
         .extra = &P::teddyTaken},
        {.by = By::Tag,
         .key = tags::kMatches,
         .label = &P::matchesText,
         .held = &I::handmatches,
         .model = &P::matches},
        {.by = By::Tag,
         .key = tags::kFirewood,
         .label = &P::firewoodText,
         .held = &I::handfirewood,
         .model = &P::firewood},
        {.by = By::Tag,
         .key = tags::kBridgecrank,
         .label = &P::bridgecrankText,
         .held = &I::handbridgecrank,
         .model = &P::bridgecrank},
        {.by = By::Name, .key = names::kLockpick, .label = &P::lockpickText, .action = &P::takeLockpick},
        {.by = By::Tag,
         .key = tags::kPlanka,
         .label = &P::plankaText,
         .held = &I::handplanka,
         .model = &P::planka},
        {.by = By::Tag,
         .key = tags::kSafekey,
         .label = &P::safekeyText,
         .held = &I::handsafekey,
         .model = &P::safekey},
        {.by = By::Tag,
         .key = tags::kSlingshot,
         .label = &P::slingshotText,
         .held = &I::handslingshot,
         .model = &P::slingshot,
         .afterFlag = &P::slingshotInHand,
         .extra = &P::slingshotTaken},
        {.by = By::Tag, .key = tags::kStone, .label = &P::stoneText, .action = &P::takeStone},
        {.by = By::Tag, .key = tags::kAmmo, .label = &P::ammoText, .action = &P::takeAmmo},
        {.by = By::Tag, .key = tags::kVas, .label = &P::vasText, .held = &I::handvas, .model = &P::vas},
        {.by = By::Tag, .key = tags::kVas2, .label = &P::vasText, .held = &I::handvas2, .model = &P::vas2},
        // A vase taken off its pedestal keeps its water; the pedestal's copy only hides.
        {.by = By::Name,
         .key = names::kVas1InPlace,
         .held = &I::handvas,
         .model = &P::vas,
         .removal = Removal::Hide,
         .takenLabel = &P::vasText,
         .extra = &P::vas1OffPedestal},
        {.by = By::Name,
         .key = names::kVas2InPlace,
         .held = &I::handvas2,
         .model = &P::vas2,
         .removal = Removal::Hide,
         .takenLabel = &P::vasText,
         .extra = &P::vas2OffPedestal},
        {.by = By::Tag,
         .key = tags::kShedkey,
         .label = &P::shedkeyText,
         .held = &I::handshedkey,
         .model = &P::shedkey},
        {.by = By::Tag,
         .key = tags::kPadlockkey,
         .label = &P::padlockkeyText,
         .held = &I::handpadlockkey,
         .model = &P::padlockkey},
        {.by = By::Tag,
         .key = tags::kGeneratorCable,
         .label = &P::gencableText,
         .held = &I::handgencable,
         .model = &P::gencable},
        {.by = By::Tag,
         .key = tags::kCoconut,
         .label = &P::coconutText,
         .held = &I::handcoconut,
         .model = &P::coconut,
         .afterTake = &P::coconutTaken},
        {.by = By::Tag,
         .key = tags::kWeaponkey,
         .label = &P::weaponkeyText,
         .held = &I::handweaponkey,
         .model = &P::weaponkey},
        {.by = By::Tag,
         .key = tags::kCoin,
         .label = &P::coinText,
         .held = &I::handcoin,
         .model = &P::coin,
         .sound = &P::pickUpCoin},
        {.by = By::Tag,
         .key = tags::kElectricSwitch,
         .label = &P::electricswitchText,
         .held = &I::handelectricswitch,
         .model = &P::electricSwitch},
        {.by = By::Tag,
         .key = tags::kTrainkey,
         .label = &P::trainkeyText,
         .held = &I::handtrainkey,
         .model = &P::trainKey},
        {.by = By::Tag,
         .key = tags::kAccelerator,
         .label = &P::acceleratorText,
         .held = &I::handaccelerator,
         .model = &P::accelerator},
        {.by = By::Tag,
         .key = tags::kDoorActivator,
         .label = &P::dooractivatorText,
         .held = &I::handdooractivator,
         .model = &P::doorActivator},
        {.by = By::Name, .key = names::kTrainTicket, .label = &P::trainTicketText, .action = &P::takeTicket},
        {.by = By::Name,
         .key = names::kCrowbarInPlace,
         .label = &P::crowbarText,
         .held = &I::handcrowbar,
         .model = &P::crowbar,
         .sound = &P::plockaUppCrowbar,
         .extra = &P::crowbarFromDoor},
        {.by = By::Tag,
         .key = tags::kCrowbar,
         .label = &P::crowbarText,
         .held = &I::handcrowbar,
         .model = &P::crowbar},
    };
    return rows;
}

void PickUpSystem::update() {
    if (playerTaken) return;
    const engine::Transform& view = SeeRay->transform();
    const engine::Vec3 direction = view.forward();
    if (player->get<FPSControllerNEW>()->playerCaught) return;
    const auto hit = engine::physics::raycast(view.position(), direction, kReach, kRayMask);
    if (!hit) {
        closeObjTexts();
        return;
    }
    if (!itemChain(*hit->gameObject)) {
        pickUpButton->setActive(false);
        mittenRing->setActive(false);
        closeObjTexts();
    }
    // The use targets and the neutral surfaces are tested after the items, on the same object.
}

bool PickUpSystem::itemChain(engine::GameObject& seen) {
    for (const ItemRow& row : catalogue()) {
        if ((row.by == By::Tag ? seen.tag : seen.name) != row.key) continue;
        sightStep(row.label);
        if (pickUp) {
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
    if (label) (this->*label)->setActive(true);
    textBort = false;
}

void PickUpSystem::hintStep(ObjectField hint) {
    closeTexts();
    (this->*hint)->setActive(true);
    gameController->get<disableText>()->newText();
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

void PickUpSystem::swap(engine::GameObject& item, const ItemRow& row) {
    auto hand = gameController->get<InventorySystem>();
    hand->CheckInventory();
    (*hand).*row.held = true;
    if (row.afterFlag) (this->*row.afterFlag)();
    remove(item, row.removal);
    (this->*row.model)->setActive(true);
    dropObjectButton->setActive(true);
    if (row.extra) (this->*row.extra)();
    takeStep(row.takenLabel ? row.takenLabel : row.label, row.sound);
    if (row.afterTake) (this->*row.afterTake)();
}

// The lockpick is owned for good and leaves the hand as it is.
void PickUpSystem::takeLockpick(engine::GameObject& item, const ItemRow&) {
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
    if (stock->HowMuchStones >= kMaxStones) {
        hintStep(&PickUpSystem::CantCarryMoreText);
    } else {
        stock->HowMuchStones += 1.0f;
        remove(item, Removal::Destroy);
        play(plockaUppObject);
    }
    stoneText->setActive(false);
    mittenRing->setActive(false);
}

void PickUpSystem::takeAmmo(engine::GameObject& item, const ItemRow&) {
    auto stock = gameController->get<checkShotgun>();
    if (!gameController->get<InventorySystem>()->handshotgun) {
        hintStep(&PickUpSystem::needShotgunText);
    } else if (stock->HowMuchAmmo >= kMaxShells) {
        hintStep(&PickUpSystem::shotgunLoadedText);
    } else {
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
    gameController->get<CheckSlingshot>()->reloadPickup();
}

void PickUpSystem::slingshotTaken() {
    slingshotButton->setActive(true);
}

void PickUpSystem::vas1OffPedestal() {
    gameController->get<PedistalsController>()->vas1InPlace = false;
}

void PickUpSystem::vas2OffPedestal() {
    gameController->get<PedistalsController>()->vas2InPlace = false;
}

void PickUpSystem::coconutTaken() {
    if (somethingTextOK) return;
    somethingTextOK = true;
    gameController->get<disableText>()->startCoconutText();
}

// With the crowbar gone the ticket-room door opens again, and nobody hides behind it any more.
void PickUpSystem::crowbarFromDoor() {
    ticketRoomDoor->tag = tags::kInnerDoorClosed;
    navCarve->setActive(false);
    auto her = hexina->get<EnemyAIHexina>();
    her->playerHiding = false;
    her->playerHidingNotTouch = false;
    auto him = granpa->get<EnemyAIGrandpa>();
    him->playerHiding = false;
    him->playerHidingNotTouch = false;
}

void PickUpSystem::closeTexts() {
    for (const Message& m : kHints) (this->*m.field)->setActive(false);
}

void PickUpSystem::closeObjTexts() {
    if (textBort) return;
    textBort = true;
    pickUpButton->setActive(false);
    mittenRing->setActive(false);
    for (const Message& m : kLabels) (this->*m.field)->setActive(false);
}

void PickUpSystem::describe(engine::Schema<PickUpSystem>& s) {
    s.field("playerTaken", &PickUpSystem::playerTaken)
        .field("pickUp", &PickUpSystem::pickUp)
        .field("textBort", &PickUpSystem::textBort)
        .field("somethingTextOK", &PickUpSystem::somethingTextOK)
        .field("gameController", &PickUpSystem::gameController)
        .field("player", &PickUpSystem::player)
        .field("hexina", &PickUpSystem::hexina)
        .field("granpa", &PickUpSystem::granpa)
        .field("SeeRay", &PickUpSystem::SeeRay)
        .field("LockpickHolder", &PickUpSystem::LockpickHolder)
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
        .field("pickUpTeddy", &PickUpSystem::pickUpTeddy)
        .field("ammoSound", &PickUpSystem::ammoSound)
        .field("pickUpCoin", &PickUpSystem::pickUpCoin)
        .field("plockaUppCrowbar", &PickUpSystem::plockaUppCrowbar);
    for (const Message& m : kModels) s.field(m.name, m.field);
    for (const Message& m : kLabels) s.field(m.name, m.field);
    for (const Message& m : kHints) s.field(m.name, m.field);
    s.op("closeTexts", &PickUpSystem::closeTexts).op("closeObjTexts", &PickUpSystem::closeObjTexts);
}
