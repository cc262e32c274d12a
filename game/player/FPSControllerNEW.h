#pragma once
// The first-person controller on "Player": joystick input through speed bands, head-bob speeds,
// footsteps, its own gravity, airborne time and landings, and the ground and head-room rays.
// Its public fields are the player's shared state, written by much of the game.
#include "engine/engine.h"
#include "engine/physics/CharacterController.h"

class NewJoystickScript;

class FPSControllerNEW : public engine::Behaviour {
public:
    // Scene references.
    engine::Ref<NewJoystickScript> joystick;
    engine::Ref<engine::GameObject> footstepScriptHolder;  // Footsteps, and a clip "playerIdle"
    engine::Ref<engine::GameObject> headBobAnimHolder;     // the head-bob clips and "PlayerRise"
    engine::Ref<engine::GameObject> soundHolder;           // soundEffects
    engine::Ref<engine::GameObject> FallsoundHolder;       // playerFallingSound; switched as a whole
    engine::Ref<engine::GameObject> huntMusicHolder;       // fadeUpDownHexinaHunt
    engine::Ref<engine::GameObject> Player;                // carries playerCaught
    engine::Ref<engine::GameObject> gameController;        // carries EndDay
    engine::Ref<engine::GameObject> checkGround;           // origin of the ground ray
    engine::Ref<engine::GameObject> joystickParent;
    engine::Ref<engine::GameObject> crouchButton;
    engine::Ref<engine::GameObject> crouchButtonScript;  // carries playerCrawl
    engine::Ref<engine::GameObject> lookMovement;
    engine::Ref<engine::GameObject> playerLandAnim;  // a clip "playerLand"
    engine::Ref<engine::GameObject> monster;         // MoatMonsterControls
    engine::Ref<engine::GameObject> hexina;          // EnemyAIHexina
    engine::Ref<engine::GameObject> granpa;          // EnemyAIGrandpa
    engine::Ref<engine::GameObject> playerRagdoll;   // stored template

    // Tuning.
    float forwardSpeed = 6.0f;
    float backwardSpeed = 4.0f;
    float sidestepSpeed = 6.0f;
    float gravity = 20.0f;  // multiplier of the world's gravity for the player's own fall
    float inAirMultiplier = 0.25f;
    float fallHurtBad = 1.0f;  // seconds airborne above which a landing is a hard one

    // State.
    engine::Ref<engine::CharacterController> character;
    engine::Vec3 velocity{0.0f};
    float timeInAir = 0.0f;
    bool playerMoving = false;
    bool PlayerIsGrounded = false;
    bool PlayerIsFalling = false;
    bool fallTimerStarted = false;
    bool playerCaught = false;
    bool playerRestart = false;
    bool tempGravity = false;
    bool playerCrouch = false;
    bool onElevator = false;
    bool playerLandHard = false;
    bool NotStand = false;
    bool walkingWater = false;
    bool haveSplashed = false;
    bool landSoundPlayed = false;
    bool ragdollIsHere = false;
    bool playerHurt = false;

    void OnEndGame();
    void resetPlayerMovement();
    void PlayerGetsCaught();
    void duskmaidAttack();
    void PlayerLandBad();

    engine::Routine playerFalling();
    engine::Routine PlayerHurt();
    engine::Routine PlayerFallHurt();

    static void describe(engine::Schema<FPSControllerNEW>& s);

protected:
    void start() override;
    void fixedUpdate() override;

private:
    void walkingBands(float x, float y, const engine::Vec3& forward, engine::Vec3& m);
    void setHeadBob(float standing, float crouched);
    void startWalking();
    void airborneAndLanding(float dt);
    void hardLanding();
    void surfaceAndHeadRoom();
    void groundRay();
    void headRoomRay();
    void spawnRagdollOnce();
    void setMoatAlarm(bool on);
};
