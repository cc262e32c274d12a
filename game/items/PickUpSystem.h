#pragma once
// The look-at pick-up system on the player's look-at holder: one ray a frame from the player's
// view decides the pick-up button, the centre ring and the item label, and a press of the button
// takes what the ray meets into the hand or into a stock.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/content/Registry.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

class PickUpSystem : public engine::Behaviour {
public:
    bool playerTaken = false;      // a capture runs: nothing is aimed at, picked up or used
    bool pickUp = false;           // one-shot press of the pick-up button, consumed by the worker
    bool textBort = false;         // the labels are down and nothing has been shown since
    bool somethingTextOK = false;  // the coconut message has played in this scene

    engine::Ref<engine::GameObject> gameController;  // InventorySystem, disableText, the weapon stocks
    engine::Ref<engine::GameObject> player;          // FPSControllerNEW
    engine::Ref<engine::GameObject> hexina;          // EnemyAIHexina
    engine::Ref<engine::GameObject> granpa;          // EnemyAIGrandpa
    engine::Ref<engine::GameObject> SeeRay;          // the ray starts here, along its forward
    engine::Ref<engine::GameObject> LockpickHolder;  // LockpickDoor

    engine::Ref<engine::GameObject> pickUpButton, dropObjectButton, mittenRing, shotgunButton,
        slingshotButton;
    engine::Ref<engine::GameObject> lockpickImage, ticketPick;
    engine::Ref<engine::GameObject> ticketRoomDoor, navCarve;

    // One-shots on this object's audio source.
    engine::AudioClip plockaUppObject, pickUpTeddy, ammoSound, pickUpCoin, plockaUppCrowbar;

    // Hand models: the same objects as the hand inventory's.
    engine::Ref<engine::GameObject> gatefuse, shotgun, teddy, matches;
    engine::Ref<engine::GameObject> firewood, bridgecrank, planka, safekey;
    engine::Ref<engine::GameObject> slingshot, vas, vas2, shedkey;
    engine::Ref<engine::GameObject> padlockkey, gencable, coconut, weaponkey;
    engine::Ref<engine::GameObject> coin, electricSwitch, trainKey, accelerator;
    engine::Ref<engine::GameObject> doorActivator, crowbar;
    // Item labels, in the order they are taken down.
    engine::Ref<engine::GameObject> gatefuseText, shotgunText, teddyText, matchesText;
    engine::Ref<engine::GameObject> firewoodText, bridgecrankText, lockpickText, plankaText;
    engine::Ref<engine::GameObject> safekeyText, slingshotText, stoneText, ammoText;
    engine::Ref<engine::GameObject> vasText, shedkeyText, padlockkeyText, gencableText;
    engine::Ref<engine::GameObject> coconutText, weaponkeyText, coinText, electricswitchText;
    engine::Ref<engine::GameObject> trainkeyText, acceleratorText, dooractivatorText, trainTicketText;
    engine::Ref<engine::GameObject> crowbarText;
    // Hints, in the order closeTexts takes them down.
    engine::Ref<engine::GameObject> NeedBridgeCrankText, ItNotWorkText, NeedFuseText, NeedFirewoodText;
    engine::Ref<engine::GameObject> NeedMatchesText, NeedSafekeyText, CantCarryMoreText, shotgunLoadedText;
    engine::Ref<engine::GameObject> needShotgunText, NeedShedKeyText, NeedPadlockKeyText, someKindOfPedestal;
    engine::Ref<engine::GameObject> needsToBeHeavier, somethingMissingHere, YouCanCutThingsText,
        barrelFullWaterText;
    engine::Ref<engine::GameObject> VaseFullWaterText, DisgustingWaterText, OldCribText, NeedWeaponKeyText;
    engine::Ref<engine::GameObject> someKindOfSensorText, NeedAcoinText, needTrainKeyText,
        needAcceleratorText;
    engine::Ref<engine::GameObject> TrainNoPowerText, NeedCloseDoorsText, NeedCrowbarText;

    void closeTexts();
    void closeObjTexts();  // once, until something is shown again

    static void describe(engine::Schema<PickUpSystem>& s);

protected:
    void update() override;

private:
    using ObjectField = engine::Ref<engine::GameObject> PickUpSystem::*;
    using Sound = engine::AudioClip PickUpSystem::*;
    struct ItemRow;
    static const std::vector<ItemRow>& catalogue();

    bool itemChain(engine::GameObject& seen);
    void sightStep(ObjectField label);
    void hintStep(ObjectField hint);
    void takeStep(ObjectField label, Sound sound);
    void play(const engine::AudioClip& clip);

    void swap(engine::GameObject& item, const ItemRow& row);
    void takeLockpick(engine::GameObject& item, const ItemRow& row);
    void takeStone(engine::GameObject& item, const ItemRow& row);
    void takeAmmo(engine::GameObject& item, const ItemRow& row);
    void takeTicket(engine::GameObject& item, const ItemRow& row);

    void shotgunTaken();
    void teddyTaken();
    void slingshotInHand();
    void slingshotTaken();
    void vas1OffPedestal();
    void vas2OffPedestal();
    void coconutTaken();
    void crowbarFromDoor();
};
