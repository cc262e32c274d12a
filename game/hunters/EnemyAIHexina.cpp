#include "game/hunters/EnemyAIHexina.h"

#include <array>

#include "engine/animation/Animation.h"
#include "engine/core/Api.h"
#include "engine/navigation/NavMeshAgent.h"
#include "game/hunters/HexinaFootstep.h"
#include "game/player/playerCrawl.h"
#include "game/shared/SettingsKeys.h"
#include "game/shared/Vocabulary.h"

namespace {

using NavField = engine::Ref<engine::GameObject> EnemyAIHexina::*;
constexpr std::array<NavField, EnemyAIHexina::kWaypoints> kNavFields{
    &EnemyAIHexina::nav1,  &EnemyAIHexina::nav2,  &EnemyAIHexina::nav3,  &EnemyAIHexina::nav4,
    &EnemyAIHexina::nav5,  &EnemyAIHexina::nav6,  &EnemyAIHexina::nav7,  &EnemyAIHexina::nav8,
    &EnemyAIHexina::nav9,  &EnemyAIHexina::nav10, &EnemyAIHexina::nav11, &EnemyAIHexina::nav12,
    &EnemyAIHexina::nav13, &EnemyAIHexina::nav14, &EnemyAIHexina::nav15, &EnemyAIHexina::nav16};
constexpr char kNavNames[EnemyAIHexina::kWaypoints][6] = {
    "nav1", "nav2",  "nav3",  "nav4",  "nav5",  "nav6",  "nav7",  "nav8",
    "nav9", "nav10", "nav11", "nav12", "nav13", "nav14", "nav15", "nav16"};

// The value of "hexinagrampsboth" that leaves her out: only the old man plays.
constexpr int kOnlyGranpa = 2;
constexpr int kPractice = 4;

int difficulty() {
    return engine::settings().getInt(game::keys::kDifficulty);
}
int hunterOption() {
    return engine::settings().getInt(game::keys::kHunters);
}

}  // namespace

void EnemyAIHexina::describe(engine::Schema<EnemyAIHexina>& s) {
    describeShared(s);
    s.field("hexinaEye", &EnemyAIHexina::hexinaEye)
        .field("granpa", &EnemyAIHexina::granpa)
        .field("granpaGetPlayer", &EnemyAIHexina::granpaGetPlayer)
        .field("player", &EnemyAIHexina::player);
    for (int i = 0; i < kWaypoints; ++i) s.field(kNavNames[i], kNavFields[i]);
    s.field("bearTrap", &EnemyAIHexina::bearTrap)
        .field("bearTrapNightmare", &EnemyAIHexina::bearTrapNightmare)
        .field("bearTrapSP", &EnemyAIHexina::bearTrapSP)
        .field("droppingBeartrap", &EnemyAIHexina::droppingBeartrap)
        .field("NPoints", &EnemyAIHexina::NPoints)
        .field("hexinaIsStunned", &EnemyAIHexina::hexinaIsStunned)
        .field("hexinaEyeColor", &EnemyAIHexina::hexinaEyeColor)
        .op("newNav", &EnemyAIHexina::newNav);
}

engine::Ref<engine::GameObject> EnemyAIHexina::waypoint(int k) const {
    if (k < 1 || k > kWaypoints) return {};
    return this->*kNavFields[k - 1];
}

// --- start-up -------------------------------------------------------------------------------

void EnemyAIHexina::onEnable() {
    target = nav1;
    newNav();
}

void EnemyAIHexina::start() {
    fetchHeadMotor();
    headMotor->target = playerPos;
    headMotor->setEnabled(false);

    hitByGun = false;
    getStunned = false;
    HexinaGonnaSmack = false;

    waypointStop = true;
    target = nav7;
    if (const int k = game::lotteryWaypoint(number, kWaypoints))
        target = game::findWaypoint(kWaypointPrefix, k);

    navComponent = get<engine::NavMeshAgent>();
    player = engine::find(game::names::kPlayer);
    playerPos = engine::find(game::names::kMainCamera);
    for (int k = 1; k <= kWaypoints; ++k) this->*kNavFields[k - 1] = game::findWaypoint(kWaypointPrefix, k);

    navComponent->speed = walkSpeed;
    walkAnimSpeed = navComponent->speed * 0.5f;

    applyDifficulty(kOnlyGranpa);
    startedUp = true;
}

// --- the physics step -----------------------------------------------------------------------

void EnemyAIHexina::fixedUpdate() {
    captureTurn();
    standAside();
    if (difficulty() != kPractice && hunterOption() != kOnlyGranpa) teddyRageEyes();
    distanceUpdate();
    targetFallback();
    if (mainGate()) {
        if (!target && !hitByGun) target = nav1;
        safeRetarget();
        gaitUpdate();
        approachAndArrival();
        waypointWait();
        sightingAndTeddyChase();
        followUpkeep();
        search();
        if (difficulty() != kPractice && hunterOption() != kOnlyGranpa && !caughtByOther()) doorHandling();
        groundSurface();
        strikeCheck();
        if (!playerGetCaught && !caughtByOther() && !hitByGun && !getStunned) bedCheckAndDecisions();
        touchTurn();
    }
    if (hitByGun) knockOut();
    if (getStunned && !hitByGun) stun();
}

bool EnemyAIHexina::mainGate() const {
    return !playerGetCaught && !PlayerEscaped && !PlayerDead && !caughtByOther() && !getStunned;
}

// Her capture, stand-aside and pursuit stages come with the strike and pursuit work.
void EnemyAIHexina::captureTurn() {}
void EnemyAIHexina::standAside() {}
void EnemyAIHexina::teddyRageEyes() {}
void EnemyAIHexina::sightingAndTeddyChase() {}
void EnemyAIHexina::followUpkeep() {}
void EnemyAIHexina::search() {}
void EnemyAIHexina::doorHandling() {}
void EnemyAIHexina::strikeCheck() {}
void EnemyAIHexina::bedCheckAndDecisions() {}
void EnemyAIHexina::touchTurn() {}
void EnemyAIHexina::knockOut() {}
void EnemyAIHexina::stun() {}
void EnemyAIHexina::searchStartsAtMarker() {}

void EnemyAIHexina::distanceUpdate() {
    if (hitByGun || getStunned) return;
    if (target)
        distanceWaypoint = engine::math::distance(target->transform().position(), transform().position());
    distance = engine::math::distance(playerPos->transform().position(), hexinaEye->transform().position());
}

void EnemyAIHexina::targetFallback() {
    if (!target) target = nav1;
}

void EnemyAIHexina::safeRetarget() {
    if (hexinaIsFollow || hexinaLookUnderBed || playerGetCaught || hitByGun || getStunned) return;
    safeTimer += stepTime();
    if ((HexinaMoving && safeTimer >= 80.0f) || (!HexinaMoving && safeTimer >= 40.0f)) {
        safeTimer = 0.0f;
        hexinaHearObject = false;
        target = nav1;
        headMotorOff();
        number = static_cast<float>(drawNumber(1, 33));
        newNav();
    }
}

void EnemyAIHexina::crossFadeWalk(float clipSpeed) {
    auto anim = animationHolder->get<engine::Animation>();
    anim->crossFade(game::clips::kHexinaWalk);
    anim->state(game::clips::kHexinaWalk).speed = clipSpeed;
}

void EnemyAIHexina::gaitUpdate() {
    if (agentMoving()) {
        if (!hexinaLookUnderBed && !playerGetCaught && !caughtByOther() && !hitByGun && !getStunned) {
            HexinaMoving = true;
            if (hexinaIsFollow) {
                if (seePlayer && stopWalk) {
                    stopWalk = false;
                    crossFadeWalk(hexinasAnimFollowSpeed);
                    navComponent->stoppingDistance = 2.0f;
                }
            } else if (!hexinaSeeDoor && !hexinaSeeLockedDoor && !droppingBeartrap && stopWalk) {
                stopWalk = false;
                crossFadeWalk(walkAnimSpeed);
                navComponent->speed = walkSpeed;
            }
        }
        safeTimerStandStill = 0.0f;
        return;
    }
    if (!hitByGun && !getStunned && !hexinaLookUnderBed) {
        HexinaMoving = false;
        if (!stopWalk) {
            stopWalk = true;
            if (!attackingPlayer && !huntPlayer)
                animationHolder->get<engine::Animation>()->crossFade(
                    hexinaHearObject ? game::clips::kHexinaLook : game::clips::kHexinaIdle);
        }
    }
    standStillRetarget();
}

void EnemyAIHexina::standStillRetarget() {
    if (difficulty() == kPractice || hunterOption() == kOnlyGranpa) return;
    safeTimerStandStill += stepTime();
    if (safeTimerStandStill > 40.0f) {
        safeTimerStandStill = 0.0f;
        number = static_cast<float>(drawNumber(1, 33));
        newNav();
    }
}

void EnemyAIHexina::approachAndArrival() {
    if (!target) return;
    float stopping = 1.5f;
    attackDistance = 3.5f;
    if (target == player) {
        const bool crouched = playerHukaKnapp->get<playerCrawl>()->PlayerHukarSig;
        if (crouched || playerHiding) {
            stopping = crouched && !playerHiding ? 1.2f : 1.0f;
            attackDistance = 4.0f;
        }
    }
    navComponent->stoppingDistance = stopping;
    navComponent->setDestination(target->transform().position());
    if (!hexinaLookUnderBed && !hitByGun && !getStunned && arrived()) arrival();
}

bool EnemyAIHexina::arrived() const {
    if (seePlayer || hexinaIsFollow || HexinaSearching) return false;
    const auto& agent = *navComponent;
    return !agent.pathPending && agent.remainingDistance <= agent.stoppingDistance &&
           (!agent.hasPath || agent.velocity == engine::Vec3(0.0f));
}

void EnemyAIHexina::arrival() {
    // Waypoints 1 and 7 are pass-through points: she never waits there.
    if (target == nav1) {
        hexinaHearObject = false;
        number = static_cast<float>(drawNumber(3, 33));
        newNav();
        return;
    }
    if (target == nav7) {
        hexinaHearObject = false;
        number = static_cast<float>(drawNumber(15, 33));
        newNav();
        return;
    }
    if (waypointStart && !waypointStop) {
        navComponent->stoppingDistance = 2.0f;
        timer = 0.0f;
        waypointStop = true;
        waypointStart = false;
        if (target->name == game::names::kHexinaNoiseMarker) searchStartsAtMarker();
    }
}

void EnemyAIHexina::waypointWait() {
    if (waypointStop && !hitByGun && !getStunned && !startTimerSearch) timer += stepTime();
    if (timer >= 10.0f && !hexinaLookUnderBed && !hitByGun && !getStunned) {
        timer = 0.0f;
        waypointStop = false;
        waypointStart = true;
        navComponent->stoppingDistance = 2.0f;
        if (!hexinaIsFollow) {
            number = static_cast<float>(drawNumber(1, 33));
            // A pending noise keeps its marker as her goal until she has stood long enough.
            if (!hexinaHearObject || safeTimerStandStill > 15.0f) newNav();
        }
    }
}

void EnemyAIHexina::groundSurface() {
    const auto surface = game::probeGround(checkGround->transform().position(), walkingWater);
    game::applyGroundSurface(*animationHolder->get<HexinaFootstep>(), surface);
}

// --- newNav and its sequences ---------------------------------------------------------------

void EnemyAIHexina::newNav() {
    // The enable hook runs before the start-up has fetched the motor and the waypoints.
    if (!startedUp) return;
    if (!playerGetCaught && !PlayerEscaped && !PlayerDead && !hitByGun && !getStunned) {
        headMotorOff();
        hexinaHearObject = false;
        startRoutine(resetLockedDoorSee());
        auto anim = animationHolder->get<engine::Animation>();
        anim->state(game::clips::kHexinaWalk).speed = walkAnimSpeed;
        if (!droppingBeartrap) navComponent->speed = walkSpeed;
        safeTimer = 0.0f;
        if (const int k = game::lotteryWaypoint(number, kWaypoints)) target = waypoint(k);
    }
    if (!hexinaHearObject && hunterOption() != kOnlyGranpa) {
        for (auto& marker : engine::findAllWithTag(game::tags::kNoiseObject)) engine::destroy(marker);
        startRoutine(cleaning());
    }
}

// The furniture clean-up and the locked-door reset come with the search and door work.
engine::Routine EnemyAIHexina::cleaning() {
    co_return;
}
engine::Routine EnemyAIHexina::resetLockedDoorSee() {
    co_return;
}
