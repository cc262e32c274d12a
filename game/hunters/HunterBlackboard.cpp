#include "game/hunters/HunterBlackboard.h"

#include "engine/animation/Animation.h"
#include "engine/core/Api.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/Physics.h"
#include "game/hunters/HexinaSounds.h"
#include "game/player/playerCrawl.h"
#include "game/shared/Noise.h"
#include "game/shared/SettingsKeys.h"
#include "game/shared/Vocabulary.h"

namespace game {

void faceTurn(engine::Transform& body, const engine::Vec3& point, float maxRadians) {
    const engine::Vec3 toPoint = point - body.position();
    if (engine::math::sqrMagnitude(toPoint) < engine::math::kEpsilon) return;
    lookAlong(body, engine::math::rotateTowards(body.forward(), toPoint, maxRadians, 0.0f));
}

bool lookAlong(engine::Transform& body, const engine::Vec3& direction) {
    if (!engine::math::isFinite(direction) || engine::math::sqrMagnitude(direction) < engine::math::kEpsilon)
        return false;
    body.setRotation(engine::math::lookRotation(direction));
    return true;
}

int lotteryWaypoint(float number, int waypointCount) {
    for (int k = 1; k <= waypointCount; ++k)
        if (number == static_cast<float>(2 * k - 1) || number == static_cast<float>(2 * k)) return k;
    return 0;
}

engine::Ref<engine::GameObject> findWaypoint(std::string_view prefix, int k) {
    return engine::find(std::string(prefix) + std::to_string(k));
}

DifficultyRow difficultyRow(int difficulty) {
    switch (difficulty) {
        case 0:
            return {2.5f, 1.25f, 6.0f, false, 1.5f};
        case 1:
            return {3.8f, 1.9f, 8.0f, false, 1.2f};
        case 2:
            return {5.0f, 2.5f, 10.0f, false, 0.7f};
        case 3:
            return {8.5f, 4.25f, 12.0f, false, 0.6f};
        case 4:
            // Practice keeps the scene's follow and aiming times.
            return {4.0f, 2.0f, std::nullopt, true, std::nullopt};
        default:
            return {};
    }
}

GroundSurface probeGround(const engine::Vec3& origin, bool walkingWater) {
    const auto hit =
        engine::physics::raycast(origin, engine::Vec3(0, -1, 0), 5.0f, engine::physics::kAllLayers);
    if (!hit || !hit->gameObject) return GroundSurface::Unchanged;
    const auto& ground = *hit->gameObject;
    if (ground.compareTag(tags::kGrus) && !walkingWater) return GroundSurface::Gravel;
    if (ground.compareTag(tags::kFloor) && !walkingWater) return GroundSurface::Floor;
    if (walkingWater) return GroundSurface::Water;
    return GroundSurface::Unchanged;
}

// --- start-up -------------------------------------------------------------------------------

void HunterBlackboard::startUp() {
    const HunterProfile& p = profile();
    fetchHeadMotor();
    headMotor->target = playerPos;
    headMotor->setEnabled(false);

    hitByGun = false;
    getStunned = false;
    HexinaGonnaSmack = false;

    waypointStop = true;
    target = this->*p.waypoints[p.firstGoal - 1];
    const int count = static_cast<int>(p.waypoints.size());
    if (const int k = lotteryWaypoint(number, count)) target = findWaypoint(p.waypointPrefix, k);

    navComponent = get<engine::NavMeshAgent>();
    this->*p.followPoint = engine::find(p.followPointName);
    playerPos = engine::find(names::kMainCamera);
    for (int k = 1; k <= count; ++k) this->*p.waypoints[k - 1] = findWaypoint(p.waypointPrefix, k);

    navComponent->speed = walkSpeed;
    walkAnimSpeed = navComponent->speed * 0.5f;

    applyDifficulty();
    startedUp = true;
}

engine::Ref<engine::GameObject> HunterBlackboard::waypoint(int k) const {
    const auto& fields = profile().waypoints;
    if (k < 1 || k > static_cast<int>(fields.size())) return {};
    return this->*fields[k - 1];
}

// --- the shared stages ----------------------------------------------------------------------

// The capture, stand-aside, pursuit, door, strike, knock-out and stun stages come with their own
// work.
void HunterBlackboard::captureTurn() {}
void HunterBlackboard::standAside() {}
void HunterBlackboard::teddyRageEyes() {}
void HunterBlackboard::sightingAndTeddyChase() {}
void HunterBlackboard::followUpkeep() {}
void HunterBlackboard::strikeCheck() {}
void HunterBlackboard::bedCheckAndFollowRefresh() {}
void HunterBlackboard::bedTargetAndDecisions() {}
void HunterBlackboard::touchTurn() {}
void HunterBlackboard::knockOut() {}
void HunterBlackboard::stun() {}

void HunterBlackboard::distanceUpdate() {
    if (hitByGun || getStunned) return;
    if (target)
        distanceWaypoint = engine::math::distance(target->transform().position(), transform().position());
    const auto& eye = this->*profile().eye;
    distance = engine::math::distance(playerPos->transform().position(), eye->transform().position());
}

void HunterBlackboard::targetFallback() {
    if (!target) target = waypoint(1);
}

bool HunterBlackboard::mainGate() const {
    return !playerGetCaught && !PlayerEscaped && !PlayerDead && !caughtByOther() && !getStunned;
}

void HunterBlackboard::gateTargetFallback() {
    if (!target && !hitByGun) target = waypoint(1);
}

void HunterBlackboard::safeRetarget() {
    if (hexinaIsFollow || hexinaLookUnderBed || playerGetCaught || hitByGun || getStunned) return;
    safeTimer += stepTime();
    const bool due =
        HexinaMoving ? safeTimer >= 80.0f : safeTimer >= 40.0f && safeTimer <= profile().safeStandingUntil;
    if (due) {
        safeTimer = 0.0f;
        hexinaHearObject = false;
        target = waypoint(1);
        headMotorOff();
        drawWaypoint(1);
        newNav();
    }
}

void HunterBlackboard::crossFadeWalk(float clipSpeed) {
    const char* walk = profile().walkClip;
    auto anim = animationHolder->get<engine::Animation>();
    anim->crossFade(walk);
    anim->state(walk).speed = clipSpeed;
}

void HunterBlackboard::gaitUpdate() {
    const bool bedLook = profile().bedLookHoldsPatrol && hexinaLookUnderBed;
    if (agentMoving()) {
        if (!bedLook && !playerGetCaught && !caughtByOther() && !hitByGun && !getStunned) {
            HexinaMoving = true;
            if (hexinaIsFollow) {
                if (seePlayer && stopWalk && !clipHeld()) {
                    stopWalk = false;
                    crossFadeWalk(hexinasAnimFollowSpeed);
                    navComponent->stoppingDistance = 2.0f;
                }
            } else if (!hexinaSeeDoor && !hexinaSeeLockedDoor && !speedHeld() && !clipHeld() && stopWalk) {
                stopWalk = false;
                crossFadeWalk(walkAnimSpeed);
                navComponent->speed = walkSpeed;
            }
        }
        safeTimerStandStill = 0.0f;
        return;
    }
    if (!hitByGun && !getStunned && !bedLook) {
        HexinaMoving = false;
        if (!stopWalk) {
            stopWalk = true;
            if (!attackingPlayer && !huntPlayer && !clipHeld())
                animationHolder->get<engine::Animation>()->crossFade(hexinaHearObject ? profile().lookClip
                                                                                      : profile().idleClip);
        }
    }
    standStillRetarget();
}

void HunterBlackboard::standStillRetarget() {
    if (!fullGame() || sleeping()) return;
    safeTimerStandStill += stepTime();
    if (safeTimerStandStill > 40.0f) {
        safeTimerStandStill = 0.0f;
        drawWaypoint(1);
        newNav();
    }
}

void HunterBlackboard::approachAndArrival() {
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
    if (!(this->*profile().arrivalHeldBy) && !hitByGun && !getStunned && arrived()) arrival();
}

bool HunterBlackboard::arrived() const {
    if (seePlayer || hexinaIsFollow || HexinaSearching) return false;
    const auto& agent = *navComponent;
    return !agent.pathPending && agent.remainingDistance <= agent.stoppingDistance &&
           (!agent.hasPath || agent.velocity == engine::Vec3(0.0f));
}

void HunterBlackboard::arrival() {
    if (ownArrival()) return;
    for (const PassThrough& pass : profile().passThrough) {
        if (target != waypoint(pass.waypoint)) continue;
        if (pass.forgetsNoise) hexinaHearObject = false;
        drawWaypoint(pass.drawFrom);
        newNav();
        return;
    }
    if (waypointStart && !waypointStop) {
        navComponent->stoppingDistance = 2.0f;
        timer = 0.0f;
        waypointStop = true;
        waypointStart = false;
        if (target->name == profile().ownMarker) searchStartsAtMarker();
    }
}

void HunterBlackboard::waypointWait() {
    const bool bedLook = profile().bedLookHoldsPatrol && hexinaLookUnderBed;
    if (waypointStop && !hitByGun && !getStunned && !startTimerSearch) timer += stepTime();
    if (timer >= 10.0f && !bedLook && !hitByGun && !getStunned) {
        timer = 0.0f;
        waypointStop = false;
        waypointStart = true;
        navComponent->stoppingDistance = 2.0f;
        if (!hexinaIsFollow) {
            drawWaypoint(1);
            // A pending noise keeps its marker as the goal until the hunter has stood long enough.
            if (!hexinaHearObject || safeTimerStandStill > 15.0f) newNav();
        }
    }
}

// --- hearing ------------------------------------------------------------------------------

void HunterBlackboard::noiseTarget() {
    if (!hexinaHearObject || seePlayer || hexinaIsFollow || sleeping()) return;
    const HunterProfile& p = profile();
    // Her own marker first, so that the shared one wins when both are there.
    takeMarker(p.ownMarker);
    takeMarker(names::kSharedNoiseMarker);
    if (!hexinaSeeDoor && !hexinaSeeLockedDoor) navComponent->speed = hexinasFollowSpeed;
    animationHolder->get<engine::Animation>()->state(p.walkClip).speed = hexinasAnimFollowSpeed;
    for (const HunterFlag flag : p.clearedByNoise) this->*flag = false;
    // Once per alert: the alert re-arms the latch.
    if (!resetSafeTimer) {
        safeTimer = 0.0f;
        resetSafeTimer = true;
    }
}

void HunterBlackboard::takeMarker(std::string_view current) {
    if (engine::find(oldMarkerName(current))) {
        const auto marker = engine::find(current);
        target = marker ? marker : waypoint(profile().noiseFallback);
    } else if (auto marker = engine::find(current)) {
        target = marker;
    }
}

void HunterBlackboard::searchStartsAtMarker() {
    startTimerSearch = true;
    HexinaSearching = true;
    searchStartedAtMarker();
}

void HunterBlackboard::search() {
    if (!startTimerSearch) return;
    if (playerGetCaught || PlayerEscaped || PlayerDead || caughtByOther() || hitByGun || getStunned) return;
    if ((profile().bedLookHoldsPatrol && hexinaLookUnderBed) || sleeping()) return;
    const HunterProfile& p = profile();
    auto anim = animationHolder->get<engine::Animation>();
    if (HexinaSearching) {
        navComponent->speed = 0.0f;
        if (!agentMoving() && !clipHeld()) anim->crossFade(p.lookClip);
    }
    timerSearch += stepTime();
    if (timerSearch < 8.0f) return;

    if (!clipHeld()) anim->crossFade(agentMoving() ? p.walkClip : p.idleClip);
    anim->state(p.walkClip).speed = walkAnimSpeed;
    hexinaHearObject = false;
    // Following the player, the search stays due and ends once the chase is over.
    if (hexinaIsFollow) return;
    startTimerSearch = false;
    HexinaSearching = false;
    timerSearch = 0.0f;
    if (!hexinaSeeDoor && !hexinaSeeLockedDoor) navComponent->speed = walkSpeed;
    drawWaypoint(1);
    hexinaSounds->get<HexinaSounds>()->startHexinaSound();
    newNav();
    searchEnded();
}

// --- newNav and its sequences ---------------------------------------------------------------

void HunterBlackboard::newNav() {
    // The enable hook runs before the start-up has fetched the motor and the waypoints.
    if (!startedUp) return;
    if (!playerGetCaught && !PlayerEscaped && !PlayerDead && !hitByGun && !getStunned) {
        headMotorOff();
        if (!sleeping()) {
            hexinaHearObject = false;
            startRoutine(resetLockedDoorSee());
            auto anim = animationHolder->get<engine::Animation>();
            anim->state(profile().walkClip).speed = walkAnimSpeed;
            if (!speedHeld()) navComponent->speed = walkSpeed;
            safeTimer = 0.0f;
            const int count = static_cast<int>(profile().waypoints.size());
            if (const int k = lotteryWaypoint(number, count)) target = waypoint(k);
        }
    }
    afterNewNav();
}

// --- helpers --------------------------------------------------------------------------------

bool HunterBlackboard::caughtByOther() const {
    return this->*profile().otherHunterGetPlayer || monsterGetPlayer || duskmaidGetPlayer;
}

bool HunterBlackboard::leftOut() const {
    return engine::settings().getInt(keys::kHunters) == profile().leftOutBy;
}

bool HunterBlackboard::practice() {
    return engine::settings().getInt(keys::kDifficulty) == 4;
}

void HunterBlackboard::fetchHeadMotor() {
    headMotor = boneController->get<engine::LookAtMotor>();
}

void HunterBlackboard::headMotorOff() {
    // Before the start-up has fetched it there is no motor to switch.
    if (!startedUp) return;
    headMotor->setEnabled(false);
}

void HunterBlackboard::applyDifficulty() {
    const HunterProfile& p = profile();
    const DifficultyRow row = difficultyRow(engine::settings().getInt(keys::kDifficulty));
    if (row.followSpeed) hexinasFollowSpeed = *row.followSpeed;
    if (row.animFollowSpeed) hexinasAnimFollowSpeed = *row.animFollowSpeed;
    if (row.howLongFollow) howLongFollow = *row.howLongFollow;
    if (row.beforeShootTime && p.beforeShootTime) this->*p.beforeShootTime = *row.beforeShootTime;
    if (row.avoidanceOff) setObstacleAvoidance(false);

    const int option = engine::settings().getInt(keys::kHunters);
    if (option == p.leftOutBy) {
        // Hidden, the hunter still walks its rounds unseen, at the practice follow speeds.
        setObstacleAvoidance(false);
        hexinasFollowSpeed = 4.0f;
        hexinasAnimFollowSpeed = 2.0f;
    } else if (option == 3 - p.leftOutBy) {
        setObstacleAvoidance(false);
    }
}

void HunterBlackboard::setObstacleAvoidance(bool on) {
    navComponent->obstacleAvoidance = on;
}

bool HunterBlackboard::agentMoving() const {
    return navComponent->velocity != engine::Vec3(0.0f);
}

float HunterBlackboard::stepTime() {
    return engine::time().deltaTime();
}

int HunterBlackboard::drawNumber(int minInclusive, int maxExclusive) {
    return engine::random().range(minInclusive, maxExclusive);
}

void HunterBlackboard::drawWaypoint(int from) {
    const int last = 2 * static_cast<int>(profile().waypoints.size());
    number = static_cast<float>(drawNumber(from, last + 1));
}

}  // namespace game
