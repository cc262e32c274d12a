#pragma once
// The capture watcher on "Player". A catcher only raises one of the six requests; each frame the
// watcher takes the first one it finds while its latch is free and plays that capture: the player
// freezes, the controls go, the catch plays out for a while, and the end of the day begins.
#include "engine/audio/AudioClip.h"
#include "engine/content/Registry.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/ui/Image.h"

class playerCaught : public engine::Behaviour {
public:
    using Object = engine::Ref<engine::GameObject>;

    // The requests, in the order they are checked.
    bool hexinaTakePlayer = false;
    bool granpaTakePlayer = false;
    bool monsterTakePlayer = false;
    bool playerFallDead = false;
    bool duskmaidTakePlayer = false;
    bool playerIsShot = false;
    bool playerLostLife = false;        // latch: a capture runs; only the first request starts one
    bool startFOV = false;              // the old woman holds the player: his view narrows
    bool stopFOV = false;               // the narrowing is done for this scene load
    bool soundPlaying = false;          // the nightmare sound has been considered in this capture
    float faceDuskmaidDiffTime = 0.0f;  // how fast the ghost's gaze kills, by difficulty
    float DuskmaidSeeTimer = 0.0f;      // how long the player has looked at the ghost
    bool teddyInVagga = false;          // the teddy lies in the cradle: her gaze no longer kills
    bool testFacingDuskmaid = false;    // scene switch: the gaze tick every frame
    float playerLife = 0.0f;            // scene value, read by the fall recovery
    Object playerStop;                  // "Main Camera"
    engine::Ref<engine::Behaviour> playerStopscript;  // its look component

    Object hexina, granpa;
    // The catchers' eyes, which the view turns to.
    Object hexinaEye, granpaEye, monsterEye, duskmaidEye;
    Object playerEye;    // the view, with its clip animation
    Object PlayerNeck;   // turned with the view while the ghost is gazed at
    float speed = 0.0f;  // view turn, radians per second
    float speedTurnDuskmaid = 0.0f;
    Object duskmaid;
    // The on-screen controls a capture switches off.
    Object joystick, swipe, duckaKnapp, optionButton, pickUpButton, OpenDoorButton, ShootButton, mittenring,
        allBedButtons, bedButton1, bedButton2, bedButton3, lockpickButton, beartrapButton;
    Object footstepScriptHolder;   // Footsteps
    Object player;                 // FPSControllerNEW
    Object dooropener;             // OpenDoorsSystem
    Object seeHolder;              // PickUpSystem
    Object soundHolder;            // soundEffects
    Object gameController;         // InventorySystem, disableText, EndDay and the recovery managers
    Object playerSeeDuskmaidAnim;  // plays "LookAtDuskmaid"
    engine::Ref<engine::Image> bloodScreenDuskmaid;
    engine::AudioClip splashAttackSound;  // the moat monster's, on this object's audio source

    // The capture sequences; the watcher starts them on itself.
    engine::Routine fallingDead();
    engine::Routine faceHexina();
    engine::Routine faceGranpa();
    engine::Routine faceMonster();
    engine::Routine duskmaidKill();
    engine::Routine playerGetShot();
    // The end of the day, hosted here.
    void ToEndDay();
    // One step of the ghost's gaze: the view is dragged to her, the player held, the timer fed.
    void faceDuskmaid();

    static void describe(engine::Schema<playerCaught>& s);

protected:
    void start() override;
    void update() override;

private:
    void startCapture();
    bool dayEnding() const;
    void catchZoom();
    void viewTurn();
    // One step of the view toward `eye`.
    void turnTowards(const Object& eye);
    // The parts the sequences share.
    void freeze();
    void moveControlsOff();  // joystick, swipe, crouch and option
    void actionControlsOff(bool beartrapToo);
    void lookOff();
    void takeHand();  // both look-at systems stand idle, the hand drops, the item texts go
    void lookSystemsIdle();
    void dropHand();
    void closeTexts();
    void nightmareSound();
    void bodyFalls();
    void managersCaptureRuns();
    void ghostHides();
    void clearRequests();
    void eyeAnimation(bool on);
    // A hunter or the monster holds the player: step 0 and the last step.
    void catcherHolds(const Object& eye);
    void catcherLets();
    // Both hunters' capture sequences: the strike form comes from the catcher.
    engine::Routine hunterCatch(Object eye, Object catcher);
    // One action of a sequence; a missing reference in it is logged and the sequence goes on.
    template <class Fn>
    void step(const char* where, Fn&& fn);
};
