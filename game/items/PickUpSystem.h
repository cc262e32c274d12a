#pragma once
// The look-at pick-up system on the player's look-at holder: one ray a frame from the player's
// view decides the pick-up button, the centre ring and the item label, and a press of the button
// takes what the ray meets into the hand or into a stock, or uses the held item on its target.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/content/Registry.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/render/Material.h"

class InventorySystem;
class PedistalsController;

class PickUpSystem : public engine::Behaviour {
public:
    bool playerTaken = false;       // a capture runs: nothing is aimed at, picked up or used
    bool pickUp = false;            // one-shot press of the pick-up button, consumed by the worker
    bool textBort = false;          // the labels are down and nothing has been shown since
    bool fuseInPlace = false;       // the gate fuse sits in the camera monitor's box
    bool bridgeIsDown = false;      // the drawbridge has been cranked down
    bool somethingTextOK = false;   // the coconut message has played in this scene
    bool ticketPaid = false;        // a coin is in the ticket machine
    bool haveCheckedWater = false;  // the moat water has been looked at with a vase
    bool haveCheckedVagga = false;  // the crib has been looked at

    engine::Ref<engine::GameObject> gameController;  // InventorySystem, disableText, the weapon stocks
    engine::Ref<engine::GameObject> player;          // FPSControllerNEW
    engine::Ref<engine::GameObject> hexina;          // EnemyAIHexina
    engine::Ref<engine::GameObject> granpa;          // EnemyAIGrandpa
    engine::Ref<engine::GameObject> duskmaid;        // EnemyAIDuskmaid
    engine::Ref<engine::GameObject> SeeRay;          // the ray starts here, along its forward
    engine::Ref<engine::GameObject> LockpickHolder;  // LockpickDoor
    engine::Ref<engine::GameObject> ticketRobot;     // TicketRobotScript

    engine::Ref<engine::GameObject> pickUpButton, dropObjectButton, mittenRing, shotgunButton,
        slingshotButton;
    engine::Ref<engine::GameObject> lockpickImage, ticketPick;
    engine::Ref<engine::GameObject> ticketRoomDoor, navCarve;

    // One-shots on this object's audio source.
    engine::AudioClip plockaUppObject, PlaceObjects, LightFireSound, safeLockedLjud, buttonLjud, ammoSound;
    engine::AudioClip waterFill, pickUpTeddy, DoorActivate, CoinInMachine, ticketSound, pickUpCoin;
    engine::AudioClip plockaUppCrowbar, BreakWoodSound;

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
    // Hints the message hub takes down; closeTexts leaves them.
    engine::Ref<engine::GameObject> cantStartGenYet, NoElectricityText;

    // What the use targets work on.
    engine::Ref<engine::GameObject> bridgecrankInPlace, bridge, bridgeSound, bridgeCrankSound;
    engine::Ref<engine::GameObject> gatefuseInPlace, escapeStop, escapeTrigger, Lamp, MonitorScreen;
    engine::Texture gateOpenTexture;
    engine::Ref<engine::GameObject> gate, gateUnlockedSound, gateLock;
    engine::Ref<engine::GameObject> firewoodInPlace, firewoodInPlaceGlow;
    engine::Ref<engine::GameObject> FireplaceHolder;  // FireplaceTimer
    engine::Ref<engine::GameObject> Fire, Crow;
    engine::Ref<engine::GameObject> safekeyInPlace;
    engine::Ref<engine::GameObject> shedDoor, pedistalLucka, vas1InPlace, vas2InPlace;
    engine::Ref<engine::GameObject> gencableInPlace, gencableInPlaceGlow;
    engine::Ref<engine::GameObject> coconutInPlace;
    engine::Ref<engine::GameObject> giljotinTrigger;  // giljotinTrigger
    engine::Ref<engine::GameObject> weaponKeyInPlace, weaponDoor;
    engine::Ref<engine::GameObject> Slingshot;    // the one in the weapon locker
    engine::Ref<engine::GameObject> trainDoors1;  // OpenCloseTrainDoors
    engine::Ref<engine::GameObject> trainDoors2;  // OpenCloseTrainDoors2
    engine::Ref<engine::GameObject> tempCarveInTrain, Ticket, electricSwitchInPlace, trainKeyInPlace;
    engine::Ref<engine::GameObject> acceleratorInPlace, vaggaSound;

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
    struct UseTarget;
    static const std::vector<UseTarget>& useTargets();

    bool itemChain(engine::GameObject& seen);
    void useTargetStatements(engine::GameObject& seen);
    void use(const UseTarget& target, engine::GameObject& seen);
    void neutralSurfaceTest(const engine::GameObject& seen);
    void sightStep(ObjectField label);
    void hintStep(ObjectField hint, Sound sound = nullptr);
    void hideButtonAndRing();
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

    // What the use targets do besides their table row.
    bool bridgeIsUp() const;
    bool waterUnchecked() const;
    bool vaggaUnchecked() const;
    void bridgeDown(engine::GameObject& seen);
    void fuseFitted(engine::GameObject& seen);
    void monitorButton(engine::GameObject& seen);
    void firewoodPlaced(engine::GameObject& seen);
    void firewoodMissing(engine::GameObject& seen);
    void lightFire(engine::GameObject& seen);
    void safeKeyFitted(engine::GameObject& seen);
    void safeLocked(engine::GameObject& seen);
    void shedUnlocked(engine::GameObject& seen);
    void pedestalUnlocked(engine::GameObject& seen);
    void vase1Placed(engine::GameObject& seen);
    void vase2Placed(engine::GameObject& seen);
    void pedestal1Empty(engine::GameObject& seen);
    void pedestal2Empty(engine::GameObject& seen);
    void cablePlugged(engine::GameObject& seen);
    void cableMissing(engine::GameObject& seen);
    void coconutPlaced(engine::GameObject& seen);
    void waterBarrel(engine::GameObject& seen);
    void moatWater(engine::GameObject& seen);
    void crib(engine::GameObject& seen);
    void weaponLockerOpened(engine::GameObject& seen);
    void trainDoorsActivated(engine::GameObject& seen);
    void coinInserted(engine::GameObject& seen);
    void ticketButton(engine::GameObject& seen);
    void trainKeyFitted(engine::GameObject& seen);
    void startTrain(engine::GameObject& seen);
    bool fillVase(bool InventorySystem::*held, bool PedistalsController::*water);
    void vasePlaced(bool PedistalsController::*inPlace, bool PedistalsController::*water);
    void pedestalsThere();
    void pedestalEmpty(bool PedistalsController::*inPlace);
};
