#pragma once
// The one-item hand on "GameController": a flag per kind of item, and the drop that puts the held
// item back into the world as a copy of its kind's template, in front of the player.
#include <functional>
#include <vector>

#include "engine/content/Registry.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/physics/Rigidbody.h"

class InventorySystem : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> gameController;  // carries PedistalsController
    engine::Ref<engine::GameObject> hexina;          // EnemyAIHexina
    engine::Ref<engine::GameObject> granpa;          // EnemyAIGrandpa
    engine::Ref<engine::GameObject> dropObjectButton;
    engine::Ref<engine::GameObject> dropPoint;  // a drop lands here, thrown along its forward
    engine::Ref<engine::GameObject> pickUpButton;
    engine::Ref<engine::GameObject> mittenRing;
    engine::Ref<engine::GameObject> dropObject;  // the latest copy
    engine::Ref<engine::Rigidbody> objectRB;
    float dropForce = 0.0f;

    // Per kind: the model in the hand, the template a drop copies, and whether it is held.
    engine::Ref<engine::GameObject> gatefuseHand, newgatefuse;
    bool handgatefuse = false;
    engine::Ref<engine::GameObject> shotgunHand, newshotgun;
    bool handshotgun = false;
    engine::Ref<engine::GameObject> shotgunButton;
    engine::Ref<engine::GameObject> teddyHand, newteddy;
    bool handteddy = false;
    engine::Ref<engine::GameObject> matchesHand, newmatches;
    bool handmatches = false;
    engine::Ref<engine::GameObject> firewoodHand, newfirewood;
    bool handfirewood = false;
    engine::Ref<engine::GameObject> bridgecrankHand, newbridgecrank;
    bool handbridgecrank = false;
    engine::Ref<engine::GameObject> plankaHand, newplanka;
    bool handplanka = false;
    engine::Ref<engine::GameObject> plankaInPlace;
    engine::Ref<engine::GameObject> safekeyHand, newsafekey;
    bool handsafekey = false;
    engine::Ref<engine::GameObject> safeDoor;
    engine::Ref<engine::GameObject> slingshotHand, newslingshot;
    bool handslingshot = false;
    engine::Ref<engine::GameObject> slingshotButton;
    engine::Ref<engine::GameObject> vasHand, newvas;
    bool handvas = false;
    engine::Ref<engine::GameObject> vas2Hand, newvas2;
    bool handvas2 = false;
    engine::Ref<engine::GameObject> shedkeyHand, newshedkey;
    bool handshedkey = false;
    engine::Ref<engine::GameObject> padlockkeyHand, newpadlockkey;
    bool handpadlockkey = false;
    engine::Ref<engine::GameObject> gencableHand, newgencable;
    bool handgencable = false;
    engine::Ref<engine::GameObject> coconutHand, newcoconut;
    bool handcoconut = false;
    engine::Ref<engine::GameObject> weaponkeyHand, newweaponkey;
    bool handweaponkey = false;
    engine::Ref<engine::GameObject> coinHand, newcoin;
    bool handcoin = false;
    engine::Ref<engine::GameObject> electricswitchHand, newelectricswitch;
    bool handelectricswitch = false;
    engine::Ref<engine::GameObject> trainkeyHand, newtrainkey;
    bool handtrainkey = false;
    engine::Ref<engine::GameObject> acceleratorHand, newaccelerator;
    bool handaccelerator = false;
    engine::Ref<engine::GameObject> dooractivatorHand, newdooractivator;
    bool handdooractivator = false;
    engine::Ref<engine::GameObject> crowbarHand, newcrowbar;
    bool handcrowbar = false;

    void CheckInventory();  // the swap: drops whatever the hand holds
    void DropObject();      // the drop button: the same, and the button goes
    void safeUnlocked();
    engine::Routine unlockSafe();
    // Throws, naming the field, unless the hand could put this kind down again: a pick-up asks
    // first, so an item it cannot drop never jams the hand.
    void requireDroppable(bool InventorySystem::*held);

    static void describe(engine::Schema<InventorySystem>& s);

protected:
    void start() override;

private:
    using Change = std::function<void()>;
    struct HandKind;
    static const std::vector<HandKind>& kinds();
    Change dropOf(const HandKind& k);
    void dropCopy(const engine::Ref<engine::GameObject>& item, const engine::Transform& at);
    Change shotgunDropped();
    Change teddyDropped();
    Change slingshotDropped();
    Change vasDropped();
    Change vas2Dropped();
};

namespace game {
// The teddy flag on both hunters: while it is set they know where the player is.
void setPlayerHaveTeddy(const engine::Ref<engine::GameObject>& hexina,
                        const engine::Ref<engine::GameObject>& granpa, bool have);
}  // namespace game
