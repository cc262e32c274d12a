/*
 * Moves the player once per fixed step and derives footsteps, head bob, fall and landing effects
 * from that move. fixedUpdate turns the joystick into a world direction, walkingBands scales it,
 * the character controller moves, and only then are landing and surroundings examined, because
 * they depend on where the move ended. The public flags steer this path: playerCaught ends the
 * step early, playerLandHard skips the input, and onElevator stops the air clock. Catches and hard
 * landings meet in playerCaught, and the routines at the end give control back after timed waits.
 */
#include "game/player/FPSControllerNEW.h"

#include <cmath>
#include <optional>

#include "engine/animation/Animation.h"
#include "engine/physics/Physics.h"
#include "game/days/EndDay.h"
#include "game/days/playerCaught.h"
#include "game/house/fadeUpDownHexinaHunt.h"
#include "game/player/Footsteps.h"
#include "game/player/MoatEntry.h"
#include "game/player/NewJoystickScript.h"
#include "game/player/playerCrawl.h"
#include "game/player/playerFallingSound.h"
#include "game/player/soundEffects.h"
#include "game/shared/Vocabulary.h"

using engine::Vec3;
namespace names = game::names;
namespace tags = game::tags;
namespace clips = game::clips;

namespace {

constexpr float kFallSoundAfter = 0.3f;
constexpr float kFallWindAfter = 2.0f;
// Compared with timeInAir at touchdown, as is fallHurtBad. With the defaults, a 0.5 s fall gets
// the sound and the landing clip, while a 1.2 s fall counts as a hard landing.
constexpr float kLandAnimAfter = 0.1f;
constexpr float kGroundRayLength = 5.0f;
constexpr float kHeadRoom = 3.83f;
constexpr float kLiftCreep = 0.001f;

enum class Gait { Forward, Backward, Sideways };

// A gait picks the speed field; the two bob values are playback speeds for the head-bob clips, not
// movement speeds.
struct Band {
    Gait gait;
    float bobStanding;
    float bobCrouched;
};

// The walking bands. A drag to the pad's edge gives exactly 1.0, so each band's outer edge counts
// into that band; otherwise full forward would fall between bands.
std::optional<Band> forwardBand(float y) {
    // The tests join without gaps: 0.4 falls in the second band and -0.3 in the backward one. A
    // slight backward drag such as -0.2 still counts as Forward, which affects only the speed
    // used, since the direction is already in m.
    if (y > -0.3f && y < 0.4f) return Band{Gait::Forward, 0.4f, 0.4f};
    if (y >= 0.4f && y < 0.8f) return Band{Gait::Forward, 0.6f, 0.6f};
    if (y >= 0.8f && y <= 1.0f) return Band{Gait::Forward, 0.9f, 0.6f};
    if (y > -1.5f && y <= -0.3f) return Band{Gait::Backward, 0.6f, 0.5f};
    return std::nullopt;
}

// Left and right share the bands through the absolute value. Up to and including 0.1 there is no
// band, and this is the dead zone that lets walkingBands reach its idle branch.
std::optional<Band> sideBand(float x) {
    const float a = std::fabs(x);
    if (a > 0.1f && a < 0.4f) return Band{Gait::Sideways, 0.5f, 0.3f};
    if (a >= 0.4f && a < 0.8f) return Band{Gait::Sideways, 0.6f, 0.4f};
    if (a >= 0.8f && a <= 1.0f) return Band{Gait::Sideways, 0.7f, 0.5f};
    return std::nullopt;
}

// Water is recognised by object name, not by tag; headRoomRay uses this so that a water surface
// overhead is not taken for a low ceiling.
bool isWaterSurface(const engine::GameObject& o) {
    return o.name == names::kVallgravWater || o.name == names::kWaterTrigger;
}

}  // namespace

void FPSControllerNEW::describe(engine::Schema<FPSControllerNEW>& s) {
    s.field("joystick", &FPSControllerNEW::joystick)
        .field("footstepScriptHolder", &FPSControllerNEW::footstepScriptHolder)
        .field("headBobAnimHolder", &FPSControllerNEW::headBobAnimHolder)
        .field("soundHolder", &FPSControllerNEW::soundHolder)
        .field("FallsoundHolder", &FPSControllerNEW::FallsoundHolder)
        .field("huntMusicHolder", &FPSControllerNEW::huntMusicHolder)
        .field("Player", &FPSControllerNEW::Player)
        .field("gameController", &FPSControllerNEW::gameController)
        .field("checkGround", &FPSControllerNEW::checkGround)
        .field("joystickParent", &FPSControllerNEW::joystickParent)
        .field("crouchButton", &FPSControllerNEW::crouchButton)
        .field("crouchButtonScript", &FPSControllerNEW::crouchButtonScript)
        .field("lookMovement", &FPSControllerNEW::lookMovement)
        .field("playerLandAnim", &FPSControllerNEW::playerLandAnim)
        .field("monster", &FPSControllerNEW::monster)
        .field("hexina", &FPSControllerNEW::hexina)
        .field("granpa", &FPSControllerNEW::granpa)
        .field("playerRagdoll", &FPSControllerNEW::playerRagdoll)
        .field("forwardSpeed", &FPSControllerNEW::forwardSpeed)
        .field("backwardSpeed", &FPSControllerNEW::backwardSpeed)
        .field("sidestepSpeed", &FPSControllerNEW::sidestepSpeed)
        .field("gravity", &FPSControllerNEW::gravity)
        .field("inAirMultiplier", &FPSControllerNEW::inAirMultiplier)
        .field("fallHurtBad", &FPSControllerNEW::fallHurtBad)
        .field("character", &FPSControllerNEW::character)
        .optional("its own controller, found at start")
        .field("velocity", &FPSControllerNEW::velocity)
        .field("timeInAir", &FPSControllerNEW::timeInAir)
        .field("playerMoving", &FPSControllerNEW::playerMoving)
        .field("PlayerIsGrounded", &FPSControllerNEW::PlayerIsGrounded)
        .field("PlayerIsFalling", &FPSControllerNEW::PlayerIsFalling)
        .field("fallTimerStarted", &FPSControllerNEW::fallTimerStarted)
        .field("playerCaught", &FPSControllerNEW::playerCaught)
        .field("playerRestart", &FPSControllerNEW::playerRestart)
        .field("tempGravity", &FPSControllerNEW::tempGravity)
        .field("playerCrouch", &FPSControllerNEW::playerCrouch)
        .field("onElevator", &FPSControllerNEW::onElevator)
        .field("playerLandHard", &FPSControllerNEW::playerLandHard)
        .field("NotStand", &FPSControllerNEW::NotStand)
        .field("walkingWater", &FPSControllerNEW::walkingWater)
        .field("haveSplashed", &FPSControllerNEW::haveSplashed)
        .field("landSoundPlayed", &FPSControllerNEW::landSoundPlayed)
        .field("ragdollIsHere", &FPSControllerNEW::ragdollIsHere)
        .field("playerHurt", &FPSControllerNEW::playerHurt)
        .op("OnEndGame", &FPSControllerNEW::OnEndGame)
        .op("resetPlayerMovement", &FPSControllerNEW::resetPlayerMovement)
        .op("PlayerGetsCaught", &FPSControllerNEW::PlayerGetsCaught)
        .op("duskmaidAttack", &FPSControllerNEW::duskmaidAttack)
        .op("PlayerLandBad", &FPSControllerNEW::PlayerLandBad);
}

void FPSControllerNEW::start() {
    timeInAir = 0.0f;
    character = get<engine::CharacterController>();
    // Without a spawn object the player stays where the scene placed him.
    if (auto spawn = engine::find(names::kPlayerSpawn))
        transform().setPosition(spawn->transform().position());
}

void FPSControllerNEW::fixedUpdate() {
    const float dt = engine::time().deltaTime();
    const Vec3 G = engine::physics::gravity();
    engine::Vec2 input = joystick->inputDir;
    if (!std::isfinite(input.x) || !std::isfinite(input.y)) input = engine::Vec2(0.0f);

    // 1. Restart latch.
    if (playerRestart && !playerCaught) playerRestart = false;

    // 2. Direction in the world, flat.
    engine::Transform& self = transform();
    // The direction is flattened and normalised, so stick strength is lost here and put back by
    // walkingBands. For input (0.6, 0.8) the direction has length 1 and is then scaled by 0.8 * 6
    // = 4.8.
    Vec3 m = self.transformDirection(Vec3(input.x, 0.0f, input.y));
    m.y = 0.0f;
    m = engine::math::normalized(m);
    const Vec3 forward = self.forward();

    // 3. Upright: keep only the yaw. Written only when off, so that a standing player's transform
    // is not touched every step.
    const engine::Quat upright = engine::math::euler(Vec3(0.0f, self.eulerAngles().y, 0.0f));
    if (engine::math::angle(self.rotation(), upright) > 1e-3f) self.setRotation(upright);

    // 4. A catcher holds the player: he still falls.
    if (tempGravity) {
        velocity.y += G.y * gravity * dt;
        PlayerIsGrounded = false;
        m.x *= inAirMultiplier;
        m.z *= inAirMultiplier;
        m = (m + velocity + G) * dt;
        character->move(m);
    }

    // 5. Caught: no input; the controls go once per catch.
    if (playerCaught) {
        // playerRestart marks that this catch has been handled. Step 1 clears it once playerCaught
        // is false again, so the next catch hides the controls anew, and in between other code may
        // switch them without being overruled every step.
        if (!playerRestart) {
            playerRestart = true;
            joystickParent->setActive(false);
            crouchButton->setActive(false);
        }
        return;
    }

    // 6. Input.
    if (!playerLandHard) walkingBands(input.x, input.y, forward, m);

    // 7. Ground test before the move.
    if (character->isGrounded()) {
        // The flag can be false on the ground at the first step or after tempGravity. Setting it
        // here means airborneAndLanding sees no landing, and the air time is dropped without a
        // sound or an injury.
        if (!PlayerIsGrounded) {
            timeInAir = 0.0f;
            PlayerIsGrounded = true;
        }
    } else {
        // The fall speed builds up in velocity and is cleared on landing. With gravity at 20, half
        // a second in the air adds 10 times G, and the constant G in step 8 makes it 11 times.
        velocity.y += G.y * gravity * dt;
        PlayerIsGrounded = false;
        // Steering is weakened in the air, not removed: a full forward push of 6 becomes 1.5 with
        // the default multiplier.
        m.x *= inAirMultiplier;
        m.z *= inAirMultiplier;
        // walkingBands may have started the footsteps earlier in this same step, so they are
        // stopped on each airborne step and not only on the first.
        auto steps = footstepScriptHolder->get<Footsteps>();
        steps->stopwalk();
        steps->isWalking = false;
    }

    // 8. Move; the world's gravity is added every step and keeps the capsule on the ground.
    m = (m + velocity + G) * dt;
    character->move(m);

    // 9. and 10.
    airborneAndLanding(dt);
    surfaceAndHeadRoom();
}

// Runs on every walking step, not just the first, so whatever is added here must bear being
// repeated.
void FPSControllerNEW::startWalking() {
    playerMoving = true;
    auto steps = footstepScriptHolder->get<Footsteps>();
    steps->walk();
    steps->isWalking = true;
}

// Receives m as a unit direction, or zero, and scales it in place. The stronger axis decides the
// gait, and a tie goes to the side branch: (0.5, 0.5) moves diagonally at 0.5 * sidestepSpeed = 3.
void FPSControllerNEW::walkingBands(float x, float y, const Vec3& forward, Vec3& m) {
    if (std::fabs(y) > std::fabs(x)) {
        startWalking();
        if (auto band = forwardBand(y)) {
            m *= std::fabs(y) * (band->gait == Gait::Backward ? backwardSpeed : forwardSpeed);
            setHeadBob(band->bobStanding, band->bobCrouched);
        }
        return;
    }
    if (auto band = sideBand(x)) {
        startWalking();
        m *= std::fabs(x) * sidestepSpeed;
        setHeadBob(band->bobStanding, band->bobCrouched);
        return;
    }
    // Idle: standing still makes no horizontal move.
    m = Vec3(0.0f);
    // playerMoving makes this run once, on the change from walking to standing; otherwise the idle
    // clip would be restarted every step.
    if (playerMoving) {
        playerMoving = false;
        auto steps = footstepScriptHolder->get<Footsteps>();
        steps->stopwalk();
        steps->isWalking = false;
        footstepScriptHolder->get<engine::Animation>()->play(clips::kPlayerIdle);
    }
    // A simple move carries the standing player along with the lift platform.
    if (onElevator) character->simpleMove(forward * kLiftCreep);
}

// Changes only the playback speed and starts no clip. All three clips get the same value, so the
// bob keeps its pace whichever of them is playing.
void FPSControllerNEW::setHeadBob(float standing, float crouched) {
    const float speed = playerCrouch ? crouched : standing;
    auto anim = headBobAnimHolder->get<engine::Animation>();
    anim->state(clips::kHeadBob1).speed = speed;
    anim->state(clips::kHeadBob2).speed = speed;
    anim->state(clips::kHeadBob3).speed = speed;
}

// Must run after the move. Step 7 cleared PlayerIsGrounded while he was still in the air, so
// finding the controller grounded here with the flag still false marks the one step in which he
// touched down.
void FPSControllerNEW::airborneAndLanding(float dt) {
    if (!character->isGrounded()) {
        PlayerIsGrounded = false;
        startRoutine(playerFalling());
        // A descending lift can leave the capsule briefly without ground; its time is not counted,
        // so riding down does not end as a hard landing.
        if (!onElevator) timeInAir += dt;
        if (timeInAir > kFallSoundAfter) {
            FallsoundHolder->setActive(true);
            // Arms the landing sound. Once it has played, a later drop of 0.3 s or less does not
            // arm it again and lands silently.
            landSoundPlayed = false;
        }
        if (timeInAir > kFallWindAfter) FallsoundHolder->get<playerFallingSound>()->playerFalling();
        return;
    }
    if (PlayerIsGrounded) return;

    // The step of the landing.
    FallsoundHolder->setActive(false);
    PlayerIsGrounded = true;
    PlayerIsFalling = false;
    velocity = Vec3(0.0f);
    // Has to come before the sound block, which clears timeInAir. hardLanding zeroes it as well,
    // so after a hard landing the sound can still play but the landing clip is skipped.
    if (timeInAir > fallHurtBad) hardLanding();
    if (!landSoundPlayed) {
        landSoundPlayed = true;
        soundHolder->get<soundEffects>()->playerLandJumpSound();
        if (timeInAir > kLandAnimAfter && !playerCrouch)
            playerLandAnim->get<engine::Animation>()->play(clips::kPlayerLand);
        timeInAir = 0.0f;
    }
}

// Takes control away by setting the speeds to zero and playerCaught to true; the next fixed step
// then hides the joystick and crouch button.
void FPSControllerNEW::hardLanding() {
    fallTimerStarted = false;
    timeInAir = 0.0f;
    footstepScriptHolder->setActive(false);
    forwardSpeed = 0.0f;
    backwardSpeed = 0.0f;
    sidestepSpeed = 0.0f;
    crouchButtonScript->get<playerCrawl>()->standUp();
    playerCaught = true;
    // The leading colons are needed: inside this class the plain name means the bool member, not
    // the component type.
    auto watcher = Player->get<::playerCaught>();
    // If an enemy has already taken him, the fall is not made the cause of death and PlayerLandBad
    // does not run.
    if (!watcher->hexinaTakePlayer && !watcher->granpaTakePlayer && !watcher->monsterTakePlayer)
        PlayerLandBad();
}

// Both rays are cast only while playerMoving is set, so a standing player keeps the last surface
// flags and button state. Clearing timeInAir here also covers short drops, which the landing block
// leaves uncleared when no sound was due.
void FPSControllerNEW::surfaceAndHeadRoom() {
    if (character->isGrounded()) {
        if (!playerMoving) return;
        timeInAir = 0.0f;
    }
    if (!playerMoving) return;
    groundRay();
    headRoomRay();
}

void FPSControllerNEW::setMoatAlarm(bool on) {
    game::setMoatAlarm(*monster, *hexina, *granpa, on);
}

// Remembers the surface under checkGround in the footstep flags. Hitting nothing within the ray's
// length, or an untagged surface, changes nothing. Only kGrus switches the moat alarm off; kFloor
// and kTak leave it as it is.
void FPSControllerNEW::groundRay() {
    const auto hit = engine::physics::raycast(checkGround->transform().position(), Vec3(0.0f, -1.0f, 0.0f),
                                              kGroundRayLength);
    if (!hit || !hit->gameObject) return;
    const std::string tag = hit->gameObject->tag;  // the effects below may not touch the hit object
    auto steps = footstepScriptHolder->get<Footsteps>();

    // Each test is independent of the others.
    if (tag == tags::kGrus && !walkingWater) {
        steps->walkGrus = true;
        steps->walkWater = false;
        steps->walkConcrete = false;
        haveSplashed = false;
        setMoatAlarm(false);
        onElevator = false;
    }
    if (tag == tags::kFloor && !walkingWater) {
        steps->walkConcrete = true;
        steps->walkWater = false;
        steps->walkGrus = false;
        onElevator = false;
        haveSplashed = false;
    }
    // Same footsteps as kFloor, but onElevator is left as it is.
    if (tag == tags::kTak && !walkingWater) {
        steps->walkConcrete = true;
        steps->walkWater = false;
        steps->walkGrus = false;
        haveSplashed = false;
    }
    if (tag == tags::kVallgrav) {
        setMoatAlarm(true);
        game::wadeIn(*steps, haveSplashed, soundHolder);
    }
    // Stays set until the ray meets kGrus or kFloor, so it outlasts steps in which the ray hits
    // nothing.
    if (tag == tags::kMathiss) onElevator = true;
}

// Hides the crouch button while a crouched player has no room to stand, with NotStand recording
// that this ray hid it. A ceiling at 3.0 hides it when he is crouched but not when he is already
// standing. While playerLandHard is set the button is never brought back here, since
// PlayerFallHurt does that when he has risen.
void FPSControllerNEW::headRoomRay() {
    const auto hit =
        engine::physics::raycast(transform().position(), transform().up(), engine::physics::kUnlimited,
                                 ~(1 << game::layers::kRoofRayIgnored));
    if (!hit || !hit->gameObject) {
        // Open sky: a button this ray hid under a low ceiling comes back.
        if (NotStand && !playerLandHard) {
            crouchButton->setActive(true);
            NotStand = false;
        }
        return;
    }
    const bool water = isWaterSurface(*hit->gameObject);
    if (hit->distance < kHeadRoom && playerCrouch && !water) {
        crouchButton->setActive(false);
        NotStand = true;
        return;
    }
    if (hit->distance > kHeadRoom) {
        if (playerLandHard) return;
        // Room to stand, whatever is up there: give back the button this ray hid, or the player
        // crouched out from under a low ceiling could never stand up again.
        if (!playerCrouch || NotStand) {
            crouchButton->setActive(true);
            NotStand = false;
        }
        return;
    }
    if (!playerLandHard) {
        crouchButton->setActive(true);
        NotStand = false;
    }
}

// A hard landing and a catch can both ask for the ragdoll; the flag lets only the first one
// through until it is cleared.
void FPSControllerNEW::spawnRagdollOnce() {
    if (ragdollIsHere) return;
    ragdollIsHere = true;
    engine::instantiate(playerRagdoll, transform().position(), transform().rotation());
}

void FPSControllerNEW::PlayerLandBad() {
    FallsoundHolder->setActive(false);
    spawnRagdollOnce();
    auto music = huntMusicHolder->get<fadeUpDownHexinaHunt>();
    music->hexinaHunting = false;
    music->granpaHunting = false;
    footstepScriptHolder->setActive(false);
    Player->get<::playerCaught>()->playerFallDead = true;
}

// Unlike PlayerLandBad, it leaves the hunt music flags and playerFallDead alone.
void FPSControllerNEW::PlayerGetsCaught() {
    FallsoundHolder->setActive(false);
    playerCaught = true;
    spawnRagdollOnce();
    footstepScriptHolder->setActive(false);
}

// Clears fall speed that can build up under tempGravity, because a caught step returns before the
// landing code that would zero it.
void FPSControllerNEW::resetPlayerMovement() {
    timeInAir = 0.0f;
    fallTimerStarted = false;
    velocity = Vec3(0.0f);
    joystick->resetJoystick();
}

void FPSControllerNEW::duskmaidAttack() {
    character->simpleMove(Vec3(0.0f));
}

void FPSControllerNEW::OnEndGame() {
    setEnabled(false);
}

// Started on every airborne step, but only the first call of a fall does anything; the rest end at
// once until landing clears PlayerIsFalling.
engine::Routine FPSControllerNEW::playerFalling() {
    if (!PlayerIsFalling) {
        PlayerIsFalling = true;
        co_await engine::seconds(0.2f);
    }
}

// playerHurt works as a request that is used up on entry, so a second start during the wait does
// nothing. The speeds return to fixed numbers equal to the header's defaults, not to values set in
// the scene.
engine::Routine FPSControllerNEW::PlayerHurt() {
    if (playerHurt) {
        playerHurt = false;
        co_await engine::seconds(7.5f);
        forwardSpeed = 6.0f;
        backwardSpeed = 4.0f;
        sidestepSpeed = 6.0f;
    }
}

// A survivor gets control back after 2.16 + 3.12 = 5.28 s; with no life left, the day ends after
// the first wait.
engine::Routine FPSControllerNEW::PlayerFallHurt() {
    co_await engine::seconds(2.16f);
    if (Player->get<::playerCaught>()->playerLife > 0.0f) {
        headBobAnimHolder->get<engine::Animation>()->play(clips::kPlayerRise);
        co_await engine::seconds(3.12f);
        joystick->resetJoystick();
        playerLandHard = false;
        // Read after the wait, so a player caught while rising does not get his controls or speeds
        // back.
        if (!playerCaught) {
            lookMovement->setActive(true);
            joystickParent->setActive(true);
            crouchButton->setActive(true);
            crouchButtonScript->get<playerCrawl>()->playerIsStuck = false;
            forwardSpeed = 6.0f;
            backwardSpeed = 4.0f;
            sidestepSpeed = 6.0f;
        }
    } else {
        startRoutine(gameController->get<EndDay>()->endDay());
    }
}

ENGINE_REGISTER(FPSControllerNEW);
