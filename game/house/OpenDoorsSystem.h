#pragma once
// The look-at door system on the player's door-ray holder. Each frame a short ray from the
// player's view decides the open-door button, and a stored press works what the ray meets: as a
// rule it plays a clip on the door, whose own watcher then moves its state tag.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/content/Registry.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"

class OpenDoorsSystem : public engine::Behaviour {
public:
    int layerMask = 0;  // layers the look ray may hit
    engine::Ref<engine::GameObject>
        gameController;  // generatorController, MathissControls, CheckExitDoors, disableText
    engine::Ref<engine::GameObject> player;        // FPSControllerNEW
    engine::Ref<engine::GameObject> doorRay;       // the ray starts here, along its forward
    engine::Ref<engine::GameObject> pickUpHolder;  // PickUpSystem
    bool playerTaken = false;                      // a capture runs: no aiming, the open-door button goes
    engine::Ref<engine::GameObject> openDoorButton;
    bool openTheDoor = false;          // one-shot press of the open-door button, consumed by the worker
    bool playSound = false;            // once-guard of the effects that one press plays once
    bool buttonBort = false;           // the button has been withdrawn and nothing claimed it since
    bool blockingTextShowed = false;   // once-latch of the blocked-door hint
    bool canJumpIn = false;            // the player stands in the broken-window zone
    float electricSwitchCount = 0.0f;  // electrical levers thrown
    engine::Ref<engine::GameObject> HexinaHearSound, HexinaHearPianoSound;
    engine::Ref<engine::GameObject> Crow, CrowAttackSound, CrowAttackBlood;
    engine::Ref<engine::GameObject> Giljotin;
    engine::Ref<engine::GameObject> gateOpenSound;
    engine::Ref<engine::GameObject> lockpickHolder;  // LockpickDoor
    engine::Ref<engine::GameObject> ticketRobot;     // TicketRobotScript
    engine::Ref<engine::GameObject> trainDoorPair1, trainDoorPair2;
    engine::Ref<engine::GameObject> checkPcrouch;   // playerCrawl
    engine::Ref<engine::GameObject> winController;  // PlayerWindowController
    engine::Ref<engine::GameObject> NoElectricityText, MaybeBrakeGlassText, somethingBlockinDoorText,
        ItNotWorkText, someKindOfSensorText;
    // One-shots on this object's audio source.
    engine::AudioClip safeOpenLjud, klickButton, lockedLjud, luckaOpen, gateLocked, spolaLjud,
        bakluckaOpenLjud, bakluckaCloseLjud, pianoOpenLjud, playPianoLjud, giljotinLjud;

    engine::Routine crowAttack();
    void closeTexts();

    static void describe(engine::Schema<OpenDoorsSystem>& s);

protected:
    void update() override;

private:
    using ObjectField = engine::Ref<engine::GameObject> OpenDoorsSystem::*;
    using Sound = engine::AudioClip OpenDoorsSystem::*;
    struct DoorUse;
    static const std::vector<DoorUse>& doorUses();

    void noTarget();
    bool useChain(engine::GameObject& seen);
    void use(const DoorUse& entry, engine::GameObject& seen);
    void brokenWindow();
    void playOneShot(const engine::AudioClip& clip);
    void hint(ObjectField text);

    bool lockpickNotFound() const;
    void blockedHint(engine::GameObject& seen);
    void rattlePadlock(engine::GameObject& seen);
    void gateOpens(engine::GameObject& seen);
    void crowNest(engine::GameObject& seen);
    void guillotine(engine::GameObject& seen);
    void liftButton(engine::GameObject& seen);
    void generatorButton(engine::GameObject& seen);
    void flush(engine::GameObject& seen);
    void playPiano(engine::GameObject& seen);
    void trainPair(const char* clip, ObjectField pair);
    void trainPairOpen(engine::GameObject& seen);
    void trainPairClose(engine::GameObject& seen);
    void trainPairOpen2(engine::GameObject& seen);
    void trainPairClose2(engine::GameObject& seen);
    void trainDoorOpen(engine::GameObject& seen);
    void electricityBox(engine::GameObject& seen);
    void electricalLever(engine::GameObject& seen);
    void ticketRoomWindow(engine::GameObject& seen);
};
