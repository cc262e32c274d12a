/*
 * Runs the monster from a set of flags read on each fixed step. huntPlayer, set from outside by
 * MonsterTrigger, opens the hunt: hunt() plays the rise and starts faceMonster(), which gives the
 * agent its speed once the rise is over. Within catch distance hunt() sets playerDead and starts
 * Playercaught(), which informs the hunters and the player's components and then starts
 * monsterHide(). These routines run alongside the fixed steps and share the flags, the clips and
 * the agent's speed with them, so a change to one has to be checked against the others.
 */
#include "game/hunters/MoatMonsterControls.h"

#include "engine/animation/Animation.h"
#include "engine/core/Api.h"
#include "engine/physics/Collider.h"
#include "game/days/playerCaught.h"
#include "game/house/fadeUpDownHexinaHunt.h"
#include "game/hunters/EnemyAIGrandpa.h"
#include "game/hunters/EnemyAIHexina.h"
#include "game/hunters/HunterBlackboard.h"
#include "game/player/FPSControllerNEW.h"
#include "game/player/playerCrawl.h"
#include "game/shared/Vocabulary.h"

namespace {

constexpr float kCatchDistance = 7.0f;
constexpr float kRiseTime = 1.7f;
constexpr float kStunTime = 1.9f;
constexpr float kMoatMonsterControlsWalkSpeed = 1.5f;  // of the walk clip
constexpr float kAttackSpeed = 0.7f;
// The waits of a catch follow one another: the strike comes at 0.5 s, the silence at 0.5 + 1.0 =
// 1.5 s and the sinking at 1.5 + 4.0 = 5.5 s.
constexpr float kBeforeStrike = 0.5f;
constexpr float kBeforeSilence = 1.0f;
constexpr float kBeforeSinking = 4.0f;
using namespace game::clips;

}  // namespace

void MoatMonsterControls::describe(engine::Schema<MoatMonsterControls>& s) {
    s.field("huntingSpeed", &MoatMonsterControls::huntingSpeed)
        .field("speed", &MoatMonsterControls::speed)
        .field("navComponent", &MoatMonsterControls::navComponent)
        .optional("its own agent, found at start")
        .field("target", &MoatMonsterControls::target)
        .optional("chosen in play; read only when set")
        .field("nav1", &MoatMonsterControls::nav1)
        .field("playerPos", &MoatMonsterControls::playerPos)
        .field("player", &MoatMonsterControls::player)
        .field("distanceTarget", &MoatMonsterControls::distanceTarget)
        .field("animationHolder", &MoatMonsterControls::animationHolder)
        .field("StartanimationHolder", &MoatMonsterControls::StartanimationHolder)
        .field("playerHukaKnapp", &MoatMonsterControls::playerHukaKnapp)
        .field("playerHukaKnappParent", &MoatMonsterControls::playerHukaKnappParent)
        .field("HexinaHuntMusicHolder", &MoatMonsterControls::HexinaHuntMusicHolder)
        .field("hexina", &MoatMonsterControls::hexina)
        .field("granpa", &MoatMonsterControls::granpa)
        .field("wakeUpSound", &MoatMonsterControls::wakeUpSound)
        .field("walkingSound", &MoatMonsterControls::walkingSound)
        .field("getHitSound", &MoatMonsterControls::getHitSound)
        .field("huntPlayer", &MoatMonsterControls::huntPlayer)
        .field("huntingPlayer", &MoatMonsterControls::huntingPlayer)
        .field("playerDead", &MoatMonsterControls::playerDead)
        .field("isDead", &MoatMonsterControls::isDead)
        .field("GameOverScenePlay", &MoatMonsterControls::GameOverScenePlay)
        .field("havePlayedWakeupSound", &MoatMonsterControls::havePlayedWakeupSound)
        .field("hitByGun", &MoatMonsterControls::hitByGun)
        .field("hitByGunTimer", &MoatMonsterControls::hitByGunTimer)
        .field("animPlayed", &MoatMonsterControls::animPlayed);
}

// Looks the component up afresh on each call; animationHolder must be set and carry an Animation.
engine::Animation& MoatMonsterControls::clips() const {
    return *animationHolder->get<engine::Animation>();
}

void MoatMonsterControls::start() {
    navComponent = get<engine::NavMeshAgent>();
    // The agent stands still until faceMonster() or the end of a stun gives it huntingSpeed.
    navComponent->speed = 0.0f;
    target = nav1;
}

void MoatMonsterControls::fixedUpdate() {
    // Tested before everything else, so while it is set the monster neither turns, hunts nor
    // counts down a stun.
    if (GameOverScenePlay) {
        navComponent->setEnabled(false);
        return;
    }
    const float dt = engine::time().deltaTime();
    // The last argument is the turn for this step, in radians: a speed of 2 and a step of 0.02 s
    // give 0.04.
    if (playerDead) game::faceTurn(transform(), target->transform().position(), speed * dt);
    if (isDead || !huntPlayer || playerDead) {
        // huntingPlayer still set with huntPlayer cleared means that the hunt has just been called
        // off. giveUp() clears huntingPlayer, so this happens once per hunt.
        if (huntingPlayer && !huntPlayer) giveUp();
        return;
    }
    hunt();
    // A hit taken while it was not hunting waits for this step.
    if (hitByGun) stun();
}

void MoatMonsterControls::giveUp() {
    huntingPlayer = false;
    navComponent->speed = 0.0f;
    clips().crossFade(kMonsterIdle);
    auto& rise = *StartanimationHolder->get<engine::Animation>();
    // A negative speed runs the rise backwards, which serves as the sinking; hunt() sets the speed
    // to 1 again before it plays the same clip.
    rise.state(kMonsterStartAnim).speed = -1.0f;
    rise.play(kMonsterStartAnim);
    walkingSound->setActive(false);
    // Lets the next hunt go through the sound block in hunt() again.
    havePlayedWakeupSound = false;
}

// Runs on every hunting step. It refreshes the distance and the destination, then either seizes
// the player or, on the first step out of reach, begins the rise.
void MoatMonsterControls::hunt() {
    // It measures to the player from its first hunting step; a near start point is no catch.
    target = playerPos;
    if (target)
        distanceTarget = engine::math::distance(target->transform().position(), transform().position());
    if (!havePlayedWakeupSound) {
        havePlayedWakeupSound = true;
        wakeUpSound->setActive(true);
        walkingSound->setActive(true);
    }
    navComponent->setDestination(playerPos->transform().position());
    // The limit itself is still out of reach: at 6.9 the player is seized, at exactly 7.0 the hunt
    // goes on.
    if (distanceTarget < kCatchDistance) {
        if (!playerDead) {
            // With this set, fixedUpdate() returns before it gets to hunt(), so later steps cannot
            // start a second catch.
            playerDead = true;
            startRoutine(Playercaught());
        }
        transform().lookAt(playerPos->transform().position());
    } else if (!huntingPlayer) {
        // Keeps the rise to one per hunt: later steps skip this branch until giveUp() clears the
        // flag. The agent already has a destination here but waits for faceMonster() to give it
        // speed.
        huntingPlayer = true;
        auto& rise = *StartanimationHolder->get<engine::Animation>();
        rise.state(kMonsterStartAnim).speed = 1.0f;
        rise.play(kMonsterStartAnim);
        clips().state(kMonsterWalk).speed = kMoatMonsterControlsWalkSpeed;
        startRoutine(faceMonster());
    }
    gameObject().tag = game::tags::kMonster;
    get<engine::Collider>()->setEnabled(true);
}

// Called on each hunting step while hitByGun is set. animPlayed keeps the clip, the stop and the
// sound to the first of these steps; the others only add time.
void MoatMonsterControls::stun() {
    if (!animPlayed) {
        animPlayed = true;
        clips().crossFade(kMonsterHit);
        navComponent->speed = 0.0f;
        getHitSound->setActive(true);
    }
    hitByGunTimer += engine::time().deltaTime();
    // With steps of 0.02 s the stun lasts about 95 steps. The timer moves only while the monster
    // hunts, since fixedUpdate() returns earlier otherwise.
    if (hitByGunTimer <= kStunTime) return;
    // All three are reset together, so that the next hit plays its clip and counts from zero.
    animPlayed = false;
    hitByGun = false;
    hitByGunTimer = 0.0f;
    // hunt() ran just before and may have seized the player on this same step; the walk clip would
    // then cut across those of the catch.
    if (!playerDead) walk();
    navComponent->speed = huntingSpeed;
}

void MoatMonsterControls::walk() {
    clips().state(kMonsterWalk).speed = kMoatMonsterControlsWalkSpeed;
    clips().crossFade(kMonsterWalk);
}

engine::Routine MoatMonsterControls::faceMonster() {
    co_await engine::seconds(kRiseTime);
    // During the wait the player may have been seized or the hunt given up, and walking off now
    // would undo the stop made by Playercaught() or giveUp().
    if (playerDead || !huntingPlayer) co_return;
    walk();
    navComponent->speed = huntingSpeed;
}

// Before its first wait this stops the agent, flags both hunters and the player's playerCaught,
// and stands a crawling player up. The strike, the controller's flags and the hunt music follow
// after the wait.
engine::Routine MoatMonsterControls::Playercaught() {
    navComponent->speed = 0.0f;
    hexina->get<EnemyAIHexina>()->monsterGetPlayer = true;
    granpa->get<EnemyAIGrandpa>()->monsterGetPlayer = true;
    playerHukaKnapp->get<playerCrawl>()->standUp();
    playerHukaKnappParent->setActive(false);
    player->get<playerCaught>()->monsterTakePlayer = true;
    clips().crossFade(kMonsterIdle);
    co_await engine::seconds(kBeforeStrike);

    // Below 1 the clip runs slower: at 0.7, one of 1.4 s takes 2 s.
    clips().state(kMonsterAttack).speed = kAttackSpeed;
    clips().crossFade(kMonsterAttack);
    auto controller = player->get<FPSControllerNEW>();
    controller->playerCaught = true;
    controller->PlayerIsFalling = false;
    controller->tempGravity = true;
    auto music = HexinaHuntMusicHolder->get<fadeUpDownHexinaHunt>();
    music->hexinaHunting = false;
    music->granpaHunting = false;
    startRoutine(monsterHide());
}

engine::Routine MoatMonsterControls::monsterHide() {
    co_await engine::seconds(kBeforeSilence);
    walkingSound->setActive(false);
    co_await engine::seconds(kBeforeSinking);
    havePlayedWakeupSound = false;
    // The sinking after a catch has its own clip, whereas giveUp() reverses the rise.
    StartanimationHolder->get<engine::Animation>()->play(kMonsterEndAnim);
    navComponent->speed = 0.0f;
}

ENGINE_REGISTER(MoatMonsterControls);
