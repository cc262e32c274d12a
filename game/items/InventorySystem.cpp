/*
 * Drops whatever the player holds and puts a copy of it into the world. One table, kinds(), ties
 * each item's hand model, template and held flag together, and both the drop and the schema run
 * from it. A drop has two phases: dropOf looks up all it needs and returns a Change, and only when
 * every held item has one does CheckInventory run them. Items with side effects, such as a button
 * to hide or a flag on the hunters, supply a further Change through a *Dropped method. Unlocking
 * the safe is a separate, delayed routine.
 */
#include "game/items/InventorySystem.h"

#include "engine/core/Api.h"
#include "engine/physics/PointAlongPath.h"
#include "game/hunters/EnemyAIGrandpa.h"
#include "game/hunters/EnemyAIHexina.h"
#include "game/items/PedistalsController.h"
#include "game/shared/Vocabulary.h"
#include "game/shared/guardedStep.h"

namespace {

using ObjectField = engine::Ref<engine::GameObject> InventorySystem::*;

}  // namespace

// One row per item that can be held. Member pointers rather than object pointers let the single
// table serve any InventorySystem; the strings are the schema names of the three fields beside
// them.
struct InventorySystem::HandKind {
    const char* handName;
    ObjectField hand;
    const char* templateName;
    ObjectField item;
    const char* flagName;
    // Doubles as the row's key: requireDroppable finds its row by comparing this pointer.
    bool InventorySystem::*held;
    // Looks up what else goes when this kind leaves the hand, and returns that change.
    InventorySystem::Change (InventorySystem::*dropped)();
};

// In the order a drop tests them.
const std::vector<InventorySystem::HandKind>& InventorySystem::kinds() {
    // Built once, on the first call, and never changed afterwards. The changes made by dropOf keep
    // references to these rows, so the vector must not be modified or rebuilt.
    static const std::vector<HandKind> all{
        {"gatefuseHand", &InventorySystem::gatefuseHand, "newgatefuse", &InventorySystem::newgatefuse,
         "handgatefuse", &InventorySystem::handgatefuse, nullptr},
        {"shotgunHand", &InventorySystem::shotgunHand, "newshotgun", &InventorySystem::newshotgun,
         "handshotgun", &InventorySystem::handshotgun, &InventorySystem::shotgunDropped},
        {"teddyHand", &InventorySystem::teddyHand, "newteddy", &InventorySystem::newteddy, "handteddy",
         &InventorySystem::handteddy, &InventorySystem::teddyDropped},
        {"matchesHand", &InventorySystem::matchesHand, "newmatches", &InventorySystem::newmatches,
         "handmatches", &InventorySystem::handmatches, nullptr},
        {"firewoodHand", &InventorySystem::firewoodHand, "newfirewood", &InventorySystem::newfirewood,
         "handfirewood", &InventorySystem::handfirewood, nullptr},
        {"bridgecrankHand", &InventorySystem::bridgecrankHand, "newbridgecrank",
         &InventorySystem::newbridgecrank, "handbridgecrank", &InventorySystem::handbridgecrank, nullptr},
        {"plankaHand", &InventorySystem::plankaHand, "newplanka", &InventorySystem::newplanka, "handplanka",
         &InventorySystem::handplanka, nullptr},
        {"safekeyHand", &InventorySystem::safekeyHand, "newsafekey", &InventorySystem::newsafekey,
         "handsafekey", &InventorySystem::handsafekey, nullptr},
        {"slingshotHand", &InventorySystem::slingshotHand, "newslingshot", &InventorySystem::newslingshot,
         "handslingshot", &InventorySystem::handslingshot, &InventorySystem::slingshotDropped},
        {"vasHand", &InventorySystem::vasHand, "newvas", &InventorySystem::newvas, "handvas",
         &InventorySystem::handvas, &InventorySystem::vasDropped},
        {"vas2Hand", &InventorySystem::vas2Hand, "newvas2", &InventorySystem::newvas2, "handvas2",
         &InventorySystem::handvas2, &InventorySystem::vas2Dropped},
        {"shedkeyHand", &InventorySystem::shedkeyHand, "newshedkey", &InventorySystem::newshedkey,
         "handshedkey", &InventorySystem::handshedkey, nullptr},
        {"padlockkeyHand", &InventorySystem::padlockkeyHand, "newpadlockkey", &InventorySystem::newpadlockkey,
         "handpadlockkey", &InventorySystem::handpadlockkey, nullptr},
        {"gencableHand", &InventorySystem::gencableHand, "newgencable", &InventorySystem::newgencable,
         "handgencable", &InventorySystem::handgencable, nullptr},
        {"coconutHand", &InventorySystem::coconutHand, "newcoconut", &InventorySystem::newcoconut,
         "handcoconut", &InventorySystem::handcoconut, nullptr},
        {"weaponkeyHand", &InventorySystem::weaponkeyHand, "newweaponkey", &InventorySystem::newweaponkey,
         "handweaponkey", &InventorySystem::handweaponkey, nullptr},
        {"coinHand", &InventorySystem::coinHand, "newcoin", &InventorySystem::newcoin, "handcoin",
         &InventorySystem::handcoin, nullptr},
        {"electricswitchHand", &InventorySystem::electricswitchHand, "newelectricswitch",
         &InventorySystem::newelectricswitch, "handelectricswitch", &InventorySystem::handelectricswitch,
         nullptr},
        {"trainkeyHand", &InventorySystem::trainkeyHand, "newtrainkey", &InventorySystem::newtrainkey,
         "handtrainkey", &InventorySystem::handtrainkey, nullptr},
        {"acceleratorHand", &InventorySystem::acceleratorHand, "newaccelerator",
         &InventorySystem::newaccelerator, "handaccelerator", &InventorySystem::handaccelerator, nullptr},
        {"dooractivatorHand", &InventorySystem::dooractivatorHand, "newdooractivator",
         &InventorySystem::newdooractivator, "handdooractivator", &InventorySystem::handdooractivator,
         nullptr},
        {"crowbarHand", &InventorySystem::crowbarHand, "newcrowbar", &InventorySystem::newcrowbar,
         "handcrowbar", &InventorySystem::handcrowbar, nullptr},
    };
    return all;
}

// Looks up and changes in one go. The drop does not use it, because teddyDropped has to keep the
// lookup apart from the change.
void game::setPlayerHaveTeddy(const engine::Ref<engine::GameObject>& hexina,
                              const engine::Ref<engine::GameObject>& granpa, bool have) {
    // Both or neither: a hunter left raging on a teddy the player no longer holds would never stop.
    auto& her = *hexina->get<EnemyAIHexina>();
    auto& him = *granpa->get<EnemyAIGrandpa>();
    her.playerHaveTeddy = have;
    him.playerHaveTeddy = have;
}

// The fitted planka starts hidden, whatever active state the scene gave it.
void InventorySystem::start() {
    plankaInPlace->setActive(false);
}

// Everything a drop touches is looked up before the hand changes: a missing model, template or
// drop point is logged, and the player keeps what he holds rather than lose it half-way.
InventorySystem::Change InventorySystem::dropOf(const HandKind& k) {
    engine::GameObject& model = *(this->*k.hand);
    const engine::Ref<engine::GameObject> item = this->*k.item;
    // Dereferenced only for the check that the template is there; the value itself is not needed
    // until the copy is made.
    static_cast<void>(*item);
    const engine::Transform& at = dropPoint->transform();
    // A point that finds its own place is asked to find it now, from where he looks as he lets go.
    const engine::Ref<engine::PointAlongPath> placed = dropPoint->get<engine::PointAlongPath>();
    // Runs the kind's own lookups now, while nothing has changed yet. Kinds with nullptr in the
    // table get an empty Change, which is tested before it is called.
    Change also = k.dropped ? (this->*k.dropped)() : Change{};
    // Model, row and drop point are captured by reference, so the Change is meant to be run at
    // once, as CheckInventory does, and not stored for later.
    return [this, &k, &model, item, &at, placed, also = std::move(also)] {
        model.setActive(false);
        this->*k.held = false;
        // Must come before dropCopy: at refers to the live transform, so the copy appears at the
        // newly found place.
        if (placed) placed->place();
        dropCopy(item, at);
        if (also) also();
    };
}

// A rehearsal of the drop: it does all the lookups for the item with this flag and discards the
// resulting Change, so the hand and the world stay as they are. A flag that is in no row does
// nothing.
void InventorySystem::requireDroppable(bool InventorySystem::*held) {
    for (const HandKind& k : kinds())
        if (k.held == held) dropOf(k);
}

// Not a chain: should two flags ever be set, both items come out, or neither.
void InventorySystem::CheckInventory() {
    // With handvas and handcoin both set, the changes for vase and coin are both built before
    // either runs, so a missing coin template leaves the vase in the hand too.
    std::vector<Change> drops;
    for (const HandKind& k : kinds())
        if (this->*k.held) drops.push_back(dropOf(k));
    // Runs in table order. After a double drop, dropObject and objectRB refer to the last copy
    // made, here the coin.
    for (const Change& drop : drops) drop();
}

// The button is no part of the hand: without it the item still drops.
void InventorySystem::DropObject() {
    game::switchGuarded(*this, "DropObject", dropObjectButton, false);
    CheckInventory();
}

void InventorySystem::dropCopy(const engine::Ref<engine::GameObject>& item, const engine::Transform& at) {
    // The copy takes the drop point's rotation, and the push below is relative to the body, so the
    // item is thrown the way the drop point faces.
    dropObject = engine::instantiate(item, at.position(), at.rotation());
    // Reassigned on every drop, even to empty, so that the push can never go to the body of an
    // earlier copy.
    objectRB = dropObject ? dropObject->get<engine::Rigidbody>() : engine::Ref<engine::Rigidbody>();
    // A template without a body still lands where it was put; the kind's other effects must not be
    // lost to a push that cannot happen.
    if (objectRB) objectRB->addRelativeForce(engine::math::kForward * dropForce, engine::ForceMode::Force);
}

InventorySystem::Change InventorySystem::shotgunDropped() {
    // The capture dereferences the button when the Change is built, not when it runs, so the
    // lookup belongs to the first phase. The other *Dropped methods work the same way.
    return [&button = *shotgunButton] { button.setActive(false); };
}

// Finds both hunters before either flag changes, so they cannot end up disagreeing about the
// teddy.
InventorySystem::Change InventorySystem::teddyDropped() {
    auto& her = *hexina->get<EnemyAIHexina>();
    auto& him = *granpa->get<EnemyAIGrandpa>();
    return [&her, &him] {
        her.playerHaveTeddy = false;
        him.playerHaveTeddy = false;
    };
}

InventorySystem::Change InventorySystem::slingshotDropped() {
    return [&button = *slingshotButton] { button.setActive(false); };
}

// Dropping this vase clears its own water flag only; the second vase has a separate one.
InventorySystem::Change InventorySystem::vasDropped() {
    return [&pedestals = *gameController->get<PedistalsController>()] { pedestals.vas1Water = false; };
}

InventorySystem::Change InventorySystem::vas2Dropped() {
    return [&pedestals = *gameController->get<PedistalsController>()] { pedestals.vas2Water = false; };
}

// Returns at once; the door and the buttons change half a second later in the routine.
void InventorySystem::safeUnlocked() {
    startRoutine(unlockSafe());
}

engine::Routine InventorySystem::unlockSafe() {
    co_await engine::seconds(0.5f);
    // From here on the door is found under its unlocked name, and a lookup by the old name no
    // longer matches it.
    safeDoor->name = game::names::kSafedoorUnlocked;
    pickUpButton->setActive(false);
    mittenRing->setActive(false);
}

void InventorySystem::describe(engine::Schema<InventorySystem>& s) {
    s.field("gameController", &InventorySystem::gameController)
        .field("hexina", &InventorySystem::hexina)
        .field("granpa", &InventorySystem::granpa)
        .field("dropObjectButton", &InventorySystem::dropObjectButton)
        .field("dropPoint", &InventorySystem::dropPoint)
        .field("pickUpButton", &InventorySystem::pickUpButton)
        .field("mittenRing", &InventorySystem::mittenRing)
        .field("dropObject", &InventorySystem::dropObject)
        .optional("the latest dropped copy, set by the drop")
        .field("objectRB", &InventorySystem::objectRB)
        .optional("the latest dropped copy, set by the drop")
        .field("dropForce", &InventorySystem::dropForce)
        .field("shotgunButton", &InventorySystem::shotgunButton)
        .field("plankaInPlace", &InventorySystem::plankaInPlace)
        .field("safeDoor", &InventorySystem::safeDoor)
        .field("slingshotButton", &InventorySystem::slingshotButton);
    // Three fields per row: the coin's gives coinHand, newcoin and handcoin. An item added to the
    // table is therefore both described and droppable without further code here.
    for (const HandKind& k : kinds())
        s.field(k.handName, k.hand).field(k.templateName, k.item).field(k.flagName, k.held);
    s.op("CheckInventory", &InventorySystem::CheckInventory)
        .op("DropObject", &InventorySystem::DropObject)
        .op("safeUnlocked", &InventorySystem::safeUnlocked);
}

ENGINE_REGISTER(InventorySystem);
