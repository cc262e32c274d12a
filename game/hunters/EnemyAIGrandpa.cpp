#include "game/hunters/EnemyAIGrandpa.h"

#include <array>

#include "engine/animation/Animation.h"
#include "engine/core/Api.h"
#include "engine/physics/Collider.h"
#include "game/days/playerCaught.h"
#include "game/house/fadeUpDownHexinaHunt.h"
#include "game/hunters/GranpaFootstep.h"
#include "game/hunters/HexinaSounds.h"
#include "game/hunters/granpaRestartReal.h"
#include "game/player/BedView.h"
#include "game/player/FPSControllerNEW.h"
#include "game/shared/SettingsKeys.h"
#include "game/shared/Vocabulary.h"

namespace {

using game::own;

constexpr std::array<game::HunterRef, EnemyAIGrandpa::kWaypoints> kEnemyAIGrandpaNavFields{
    own(&EnemyAIGrandpa::nav1), own(&EnemyAIGrandpa::nav2), own(&EnemyAIGrandpa::nav3),
    own(&EnemyAIGrandpa::nav4), own(&EnemyAIGrandpa::nav5), own(&EnemyAIGrandpa::nav6),
    own(&EnemyAIGrandpa::nav7), own(&EnemyAIGrandpa::nav8), own(&EnemyAIGrandpa::nav9)};
constexpr char kEnemyAIGrandpaNavNames[EnemyAIGrandpa::kWaypoints][5] = {
    "nav1", "nav2", "nav3", "nav4", "nav5", "nav6", "nav7", "nav8", "nav9"};

// From waypoint 3 he goes on to 4 and beyond, from waypoint 2 to 3 and beyond. The sofa, waypoint
// 9, is an arrival of his own.
constexpr std::array<game::PassThrough, 2> kEnemyAIGrandpaPassThrough{{{3, 7, false}, {2, 5, true}}};

// Out of play his firing is over; every pick lets him laugh at the player again.
constexpr std::array<game::HunterFlag, 1> kClearedOutOfPlay{own(&EnemyAIGrandpa::granpaWillShoot)};
constexpr std::array<game::HunterFlag, 1> kClearedByNewNav{own(&EnemyAIGrandpa::granpaSeeSound)};

// The sofa, where he sleeps; waking there or sent on from it he picks one of his first four.
constexpr int kSofa = 9;
constexpr int kFirstFourFrom = 1, kFirstFourTo = 9;

const game::HunterProfile kEnemyAIGrandpaProfile{
    .walkClip = game::clips::kGranpaWalk,
    .idleClip = game::clips::kGranpaIdle,
    .lookClip = game::clips::kGranpaSearch,
    .hitClip = game::clips::kGranpaAttack,
    .bedLookClip = game::clips::kGranpaUnderBed,
    .stunClip = game::clips::kStunned,
    .waypoints = kEnemyAIGrandpaNavFields,
    .waypointPrefix = "granpaNav",
    .firstGoal = 4,
    .passThrough = kEnemyAIGrandpaPassThrough,
    .ownMarker = game::names::kGranpaNoiseMarker,
    .noiseFallback = kSofa,
    .clearedByNoise = {},
    .leftOutBy = 1,  // only the old woman plays
    .eye = own(&EnemyAIGrandpa::granpaEye),
    .followPoint = own(&EnemyAIGrandpa::playerSeePoint),
    .followPointName = game::names::kPlayerSee,
    .otherHunterGetPlayer = own(&EnemyAIGrandpa::hexinaGetPlayer),
    .otherHunter = own(&EnemyAIGrandpa::hexina),
    .arrivalHeldBy = &EnemyAIGrandpa::playerGetCaught,
    .bedLookHoldsPatrol = false,
    .huntFlag = &fadeUpDownHexinaHunt::granpaHunting,
    .takePlayer = &playerCaught::granpaTakePlayer,
    .looksUnderBed = &game::BedView::lookAtGranpa,
    .stunLatch = own(&EnemyAIGrandpa::granpaIsStunned),
    .clearedByPursuit = {},
    // He stands aside without dropping his chase, strikes without the scream and lets the old
    // woman walk on; his stun leaves the follow for its end.
    .standAsideEndsChase = false,
    .blowHoldsOther = false,
    .screamBeforeBlow = false,
    .holdNarrowsView = false,
    .stunEndsFollow = false,
    // Standing, his safe re-target has a one-second window; past it only walking sets it off.
    .safeStandingUntil = 41.0f,
    .beforeShootTime = own(&EnemyAIGrandpa::beforeShootTime),
    .idleAtStop = true,
    .aimTimer = own(&EnemyAIGrandpa::beforeShootTimer),
    .bedLookSpeed = 1.25f,
    .clearedOutOfPlay = kClearedOutOfPlay,
    .clearedByNewNav = kClearedByNewNav,
};

// The firing clip's speed by "DifficultyData"; other values leave it.
std::optional<float> shootClipSpeed(int difficulty) {
    switch (difficulty) {
        case 0:
            return 0.7f;
        case 1:
            return 0.8f;
        case 2:
            return 1.0f;
        case 3:
            return 1.2f;
        default:
            return std::nullopt;
    }
}

}  // namespace

void EnemyAIGrandpa::describe(engine::Schema<EnemyAIGrandpa>& s) {
    using G = EnemyAIGrandpa;
    describeShared(s);
    s.field("granpaEye", &G::granpaEye)
        .field("hexina", &G::hexina)
        .field("SleepingGranpa", &G::SleepingGranpa)
        .field("granpaSleeping", &G::granpaSleeping)
        .field("hexinaGetPlayer", &G::hexinaGetPlayer)
        .field("playerSeePoint", &G::playerSeePoint)
        .optional("found by name at start");
    for (int i = 0; i < kWaypoints; ++i)
        s.field(kEnemyAIGrandpaNavNames[i], kEnemyAIGrandpaNavFields[i]).optional("found by name at start");
    s.field("shootDistance", &G::shootDistance)
        .field("Sleepingtimer", &G::Sleepingtimer)
        .field("Sleepingtime", &G::Sleepingtime)
        .field("granpaWillShoot", &G::granpaWillShoot)
        .field("redEyes", &G::redEyes)
        .field("shotgunHand", &G::shotgunHand)
        .field("granpaSeeSound", &G::granpaSeeSound)
        .field("granpaIsStunned", &G::granpaIsStunned)
        .field("noRotate", &G::noRotate)
        .field("beforeShootTimer", &G::beforeShootTimer)
        .field("beforeShootTime", &G::beforeShootTime);
}

const game::HunterProfile& EnemyAIGrandpa::profile() const {
    return kEnemyAIGrandpaProfile;
}

game::HunterRecovery& EnemyAIGrandpa::recovery() const {
    return manager();
}

granpaRestartReal& EnemyAIGrandpa::manager() const {
    return *gameController->getKept(manager_);
}

void EnemyAIGrandpa::onEnable() {
    target = nav1;
    newNav();
}

void EnemyAIGrandpa::start() {
    Sleepingtimer = Sleepingtime;
    startUp();
}

void EnemyAIGrandpa::fixedUpdate() {
    if (fullGame()) teddyRageEyes();
    captureTurn();
    standAside();
    distanceUpdate();
    targetFallback();
    // His gate holds only his rounds; the chase, the doors, the gun and the blow run on under
    // their own tests.
    if (mainGate()) {
        if (!granpaSleeping) {
            gateTargetFallback();
            safeRetarget();
        }
        gaitUpdate();
        approachAndArrival();
    }
    sleepStage();
    waypointWait();
    sightingAndTeddyChase();
    followUpkeep();
    search();
    if (fullGame() && !caughtByOther()) doorHandling();
    groundSurface<GranpaFootstep>();
    firingDecision();
    strikeCheck();
    if (!playerGetCaught && !caughtByOther() && !hitByGun && !getStunned && !granpaSleeping) {
        bedCheckAndFollowRefresh();
        noiseTarget();
        bedTargetAndDecisions();
    }
    touchTurn();
    if (hitByGun) knockOut();
    if (getStunned && !hitByGun) stun();
}

// --- the sofa -------------------------------------------------------------------------------

bool EnemyAIGrandpa::ownArrival() {
    if (target != nav9) return false;
    if (practice() || leftOut()) {
        hexinaHearObject = false;
        number = static_cast<float>(drawNumber(kFirstFourFrom, kFirstFourTo));
        newNav();
        return true;
    }
    granpaSleeping = true;
    SleepingGranpa->setActive(true);
    hexinaDisaper->setActive(false);
    safeTimer = 0.0f;
    return true;
}

void EnemyAIGrandpa::sleepStage() {
    if (granpaSleeping) {
        Sleepingtimer -= stepTime();
        // Knocked out or stunned, a sleeper never wakes by time.
        if (hitByGun || getStunned) Sleepingtimer = Sleepingtime;
        const bool roused = playerGetCaught || hexinaGetPlayer ||
                            player->get<FPSControllerNEW>()->playerCaught || monsterGetPlayer ||
                            duskmaidGetPlayer || PlayerEscaped || PlayerDead || playerHaveTeddy;
        if (!hitByGun && !getStunned && roused) {
            hexinaHearObject = false;
            SleepingGranpa->setActive(false);
            hexinaDisaper->setActive(true);
            Sleepingtimer = 0.0f;
        }
    } else if (SleepingGranpa && SleepingGranpa->activeSelf()) {
        // A reset cleared his sleep but left the sofa figure lying there: he is up again.
        SleepingGranpa->setActive(false);
        hexinaDisaper->setActive(true);
    }
    if (Sleepingtimer <= 0.0f) wake();
}

void EnemyAIGrandpa::wake() {
    // Shot in his sleep while he had the player: he stays where he fell.
    if (hitByGun && playerGetCaught) return;
    granpaSleeping = false;
    hexinaHearObject = false;
    Sleepingtimer = Sleepingtime;
    SleepingGranpa->setActive(false);
    hexinaDisaper->setActive(true);
    number = static_cast<float>(drawNumber(kFirstFourFrom, kFirstFourTo));
    newNav();
}

// --- the shotgun ----------------------------------------------------------------------------

void EnemyAIGrandpa::onTriggerEnter(engine::Collider& other) {
    if (granpaSleeping || getStunned || hitByGun || practice() || leftOut()) return;
    auto& gun = other.gameObject();
    if (!gun.compareTag(game::tags::kShotgun)) return;
    manager().granpaHoldWeapon = true;
    shotgunHand->setActive(true);
    engine::destroy(engine::Ref<engine::GameObject>(&gun));
}

void EnemyAIGrandpa::firingDecision() {
    if (!manager().granpaHoldWeapon) return;
    auto anim = animationHolder->get<engine::Animation>();
    const char* shoot = game::clips::kShootGun;
    if (!(distance < shootDistance && distance > attackDistance && !playerGetCaught)) {
        if (!anim->isPlaying(shoot)) granpaWillShoot = false;
        return;
    }
    // Not following, a decision already taken stays taken until he leaves the band.
    if (!hexinaIsFollow) return;
    if (!playerHidingNotTouch && timerSee == 0.0f && seePlayer) {
        beforeShootTimer += stepTime();
        if (beforeShootTimer > beforeShootTime) {
            granpaWillShoot = true;
            if (!hexinaLookUnderBed && !hitByGun && !getStunned && !playerGetCaught && !hexinaGetPlayer &&
                !monsterGetPlayer && !duskmaidGetPlayer) {
                anim->crossFade(shoot);
                if (const auto clipSpeed = shootClipSpeed(engine::settings().getInt(game::keys::kDifficulty)))
                    anim->state(shoot).speed = *clipSpeed;
                navComponent->speed = 0.0f;
                beforeShootTimer = 0.0f;
            }
        }
    }
    // A safely hidden player keeps the decision standing.
    if (!playerHidingNotTouch && !anim->isPlaying(shoot)) granpaWillShoot = false;
}

bool EnemyAIGrandpa::facesPlayer() const {
    return (distance < shootDistance && granpaWillShoot && !noRotate) ||
           (distance < attackDistance && seePlayer);
}

// --- his own touches on the shared stages ---------------------------------------------------

void EnemyAIGrandpa::showRage(bool on) {
    redEyes->setActive(on);
}

void EnemyAIGrandpa::seesWhileFollowing() {
    if (granpaSeeSound) return;
    granpaSeeSound = true;
    hexinaSounds->get<HexinaSounds>()->hexinaSkrattar();
}

// While the stun lasts the player may take the gun out of his hands.
void EnemyAIGrandpa::stunBegan() {
    shotgunHand->tag = game::tags::kShotgunGranpa;
}

ENGINE_REGISTER(EnemyAIGrandpa);
