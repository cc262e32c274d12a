#include "game/hunters/EnemyAIHexina.h"

#include <array>

#include "engine/animation/Animation.h"
#include "engine/core/Api.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/render/Renderer.h"
#include "game/days/playerCaught.h"
#include "game/house/fadeUpDownHexinaHunt.h"
#include "game/house/furnitureControlls.h"
#include "game/hunters/HexinaFootstep.h"
#include "game/hunters/hexinaRestartReal.h"
#include "game/player/BedView.h"
#include "game/shared/Noise.h"
#include "game/shared/SettingsKeys.h"
#include "game/shared/Vocabulary.h"

namespace {

using game::own;

constexpr std::array<game::HunterRef, EnemyAIHexina::kWaypoints> kEnemyAIHexinaNavFields{
    own(&EnemyAIHexina::nav1),  own(&EnemyAIHexina::nav2),  own(&EnemyAIHexina::nav3),
    own(&EnemyAIHexina::nav4),  own(&EnemyAIHexina::nav5),  own(&EnemyAIHexina::nav6),
    own(&EnemyAIHexina::nav7),  own(&EnemyAIHexina::nav8),  own(&EnemyAIHexina::nav9),
    own(&EnemyAIHexina::nav10), own(&EnemyAIHexina::nav11), own(&EnemyAIHexina::nav12),
    own(&EnemyAIHexina::nav13), own(&EnemyAIHexina::nav14), own(&EnemyAIHexina::nav15),
    own(&EnemyAIHexina::nav16)};
constexpr char kEnemyAIHexinaNavNames[EnemyAIHexina::kWaypoints][6] = {
    "nav1", "nav2",  "nav3",  "nav4",  "nav5",  "nav6",  "nav7",  "nav8",
    "nav9", "nav10", "nav11", "nav12", "nav13", "nav14", "nav15", "nav16"};

// Waypoints 1 and 7 send her on at once: from 1 to any other, from 7 only to 8 and beyond.
constexpr std::array<game::PassThrough, 2> kEnemyAIHexinaPassThrough{{{1, 3, true}, {7, 15, true}}};

// Walking to a noise she gives up standing for a trap and ignoring locked doors.
constexpr std::array<game::HunterFlag, 2> kClearedByNoise{own(&EnemyAIHexina::droppingBeartrap),
                                                          own(&EnemyAIHexina::stopSeeLockedDoor)};
// Going after the player she leaves a trap unset.
constexpr std::array<game::HunterFlag, 1> kClearedByPursuit{own(&EnemyAIHexina::droppingBeartrap)};

// Her eye colour in the teddy rage, and at rest.
constexpr engine::Color kRageEyes{0.745283f, 0.0f, 0.0f, 1.0f};
constexpr engine::Color kCalmEyes{0.8018868f, 0.8018868f, 0.8018868f, 1.0f};

const game::HunterProfile kEnemyAIHexinaProfile{
    .walkClip = game::clips::kHexinaWalk,
    .idleClip = game::clips::kHexinaIdle,
    .lookClip = game::clips::kHexinaLook,
    .hitClip = game::clips::kHexinaHit,
    .bedLookClip = game::clips::kHexinaLookBed,
    .stunClip = game::clips::kStunned,
    .waypoints = kEnemyAIHexinaNavFields,
    .waypointPrefix = "hexinaNav",
    .firstGoal = 7,
    .passThrough = kEnemyAIHexinaPassThrough,
    .ownMarker = game::names::kHexinaNoiseMarker,
    .noiseFallback = 9,
    .clearedByNoise = kClearedByNoise,
    .leftOutBy = 2,  // only the old man plays
    .eye = own(&EnemyAIHexina::hexinaEye),
    .followPoint = &EnemyAIHexina::player,
    .followPointName = game::names::kPlayer,
    .otherHunterGetPlayer = own(&EnemyAIHexina::granpaGetPlayer),
    .otherHunter = own(&EnemyAIHexina::granpa),
    .arrivalHeldBy = &EnemyAIHexina::hexinaLookUnderBed,
    .bedLookHoldsPatrol = true,
    .huntFlag = &fadeUpDownHexinaHunt::hexinaHunting,
    .takePlayer = &playerCaught::hexinaTakePlayer,
    .looksUnderBed = &game::BedView::lookAtHexina,
    .stunLatch = own(&EnemyAIHexina::hexinaIsStunned),
    .clearedByPursuit = kClearedByPursuit,
    .standAsideEndsChase = true,
    .blowHoldsOther = true,
    .screamBeforeBlow = true,
    .holdNarrowsView = true,
    .stunEndsFollow = true,
};

}  // namespace

void EnemyAIHexina::describe(engine::Schema<EnemyAIHexina>& s) {
    describeShared(s);
    // The shared description keeps `player` required, as the old man's is wired; hers is her
    // follow point, which her start-up finds.
    s.field("player", &EnemyAIHexina::player).optional("her follow point, found by name at start");
    s.field("hexinaEye", &EnemyAIHexina::hexinaEye)
        .field("granpa", &EnemyAIHexina::granpa)
        .field("granpaGetPlayer", &EnemyAIHexina::granpaGetPlayer);
    for (int i = 0; i < kWaypoints; ++i)
        s.field(kEnemyAIHexinaNavNames[i], kEnemyAIHexinaNavFields[i]).optional("found by name at start");
    s.field("bearTrap", &EnemyAIHexina::bearTrap)
        .field("bearTrapNightmare", &EnemyAIHexina::bearTrapNightmare)
        .field("bearTrapSP", &EnemyAIHexina::bearTrapSP)
        .field("droppingBeartrap", &EnemyAIHexina::droppingBeartrap)
        .field("NPoints", &EnemyAIHexina::NPoints)
        .optional("nothing in play reads it")
        .field("hexinaIsStunned", &EnemyAIHexina::hexinaIsStunned)
        .field("hexinaEyeColor", &EnemyAIHexina::hexinaEyeColor);
}

const game::HunterProfile& EnemyAIHexina::profile() const {
    return kEnemyAIHexinaProfile;
}

game::HunterRecovery& EnemyAIHexina::recovery() const {
    return *gameController->get<hexinaRestartReal>();
}

void EnemyAIHexina::onEnable() {
    target = nav1;
    newNav();
}

void EnemyAIHexina::start() {
    startUp();
}

void EnemyAIHexina::fixedUpdate() {
    captureTurn();
    standAside();
    if (fullGame()) teddyRageEyes();
    distanceUpdate();
    targetFallback();
    if (mainGate()) {
        gateTargetFallback();
        safeRetarget();
        gaitUpdate();
        approachAndArrival();
        waypointWait();
        sightingAndTeddyChase();
        followUpkeep();
        search();
        if (fullGame() && !caughtByOther()) doorHandling();
        groundSurface<HexinaFootstep>();
        strikeCheck();
        if (!playerGetCaught && !caughtByOther() && !hitByGun && !getStunned) {
            bedCheckAndFollowRefresh();
            noiseTarget();
            bedTargetAndDecisions();
        }
        touchTurn();
    }
    if (hitByGun) knockOut();
    if (getStunned && !hitByGun) stun();
}

// Only she sweeps the shared noise markers and has the furniture cleaned up after them.
void EnemyAIHexina::afterNewNav() {
    if (hexinaHearObject || leftOut()) return;
    for (auto& marker : engine::findAllWithTag(game::tags::kNoiseObject)) engine::destroy(marker);
    startRoutine(cleaning());
}

void EnemyAIHexina::searchStartedAtMarker() {
    startRoutine(cleaning());
}

void EnemyAIHexina::searchEnded() {
    if (fullGame()) startRoutine(dropBearTrap());
}

engine::Routine EnemyAIHexina::dropBearTrap() {
    co_await engine::seconds(10.0f);
    // At a door with the player just out of sight she keeps after him; out of play she cannot.
    if ((hexinaIsFollow && hexinaSeeDoor && seePlayerTimer) || hitByGun || getStunned) co_return;
    navComponent->speed = 0.0f;
    droppingBeartrap = true;
    animationHolder->get<engine::Animation>()->crossFade(game::clips::kHexinaIdle);
    co_await engine::seconds(1.0f);
    // A fresh noise or a stun takes her mind off it; she still stands the time out.
    if (!hexinaHearObject && !getStunned) {
        const bool nightmare = engine::settings().getInt(game::keys::kNightmareOnOff) != 0;
        const auto& at = bearTrapSP->transform();
        engine::instantiate(nightmare ? bearTrapNightmare : bearTrap, at.position(), at.rotation());
    }
    co_await engine::seconds(4.0f);
    droppingBeartrap = false;
    navComponent->speed = walkSpeed;
    animationHolder->get<engine::Animation>()->crossFade(agentMoving() ? game::clips::kHexinaWalk
                                                                       : game::clips::kHexinaIdle);
}

engine::Routine EnemyAIHexina::cleaning() {
    co_await engine::seconds(15.0f);
    startRoutine(gameController->get<furnitureControlls>()->cleanUp());
}

void EnemyAIHexina::showRage(bool on) {
    hexinaEyeColor->get<engine::Renderer>()->material.setColor(on ? kRageEyes : kCalmEyes);
}

// A noise marker being handed over when she finds him: she keeps to the one that stays.
void EnemyAIHexina::caughtUnderBed() {
    if (!engine::find(game::oldMarkerName(game::names::kHexinaNoiseMarker))) return;
    const auto marker = engine::find(game::names::kHexinaNoiseMarker);
    target = marker ? marker : nav1;
}

ENGINE_REGISTER(EnemyAIHexina);
