/*
 * Drives a hunter through patrol, hearing, search, chase, capture and knock-out by means of flags
 * and timers that the stages share. What differs between hunters comes from profile(), which holds
 * clip names, waypoints and pointers to member flags, and from a few hooks. The stages choose a
 * target and a speed; approachAndArrival() hands the target to the navigation agent and notices
 * the arrival. A new patrol goal takes two calls in order: drawWaypoint() draws a number, then
 * newNav() turns it into a target. startUp() has to run before the stages, since it fetches the
 * agent they steer.
 */
#include "game/hunters/HunterBlackboard.h"

#include <array>
#include <utility>

#include "engine/animation/Animation.h"
#include "engine/core/Api.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "game/days/playerCaught.h"
#include "game/days/playerCaughtUnderBed.h"
#include "game/days/playerDead.h"
#include "game/house/fadeUpDownHexinaHunt.h"
#include "game/house/fadeUpDownTeddyMusic.h"
#include "game/hunters/HexinaSounds.h"
#include "game/hunters/HunterRecovery.h"
#include "game/hunters/KnockOutMessage.h"
#include "game/player/BedView.h"
#include "game/player/FPSControllerNEW.h"
#include "game/player/playerCrawl.h"
#include "game/player/soundEffects.h"
#include "game/player/soundEffectsBeds.h"
#include "game/shared/Noise.h"
#include "game/shared/SettingsKeys.h"
#include "game/shared/Vocabulary.h"

namespace game {

// Turns the body towards the point by at most maxRadians, height difference included. Callers pass
// speed times step time: at speed 2 and a step of 0.02 s the turn is at most 0.04 radians, a
// little over 2 degrees. A point at the body's own position gives no direction, so the rotation
// stays.
void faceTurn(engine::Transform& body, const engine::Vec3& point, float maxRadians) {
    const engine::Vec3 toPoint = point - body.position();
    if (engine::math::sqrMagnitude(toPoint) < engine::math::kEpsilon) return;
    lookAlong(body, engine::math::rotateTowards(body.forward(), toPoint, maxRadians, 0.0f));
}

// Returns whether the body was turned. A direction that is not finite or has almost no length
// describes no rotation, so it is refused and the old rotation stays.
bool lookAlong(engine::Transform& body, const engine::Vec3& direction) {
    if (!engine::math::isFinite(direction) || engine::math::sqrMagnitude(direction) < engine::math::kEpsilon)
        return false;
    body.setRotation(engine::math::lookRotation(direction));
    return true;
}

// Each waypoint owns two numbers in a row: 1 and 2 give waypoint 1, 3 and 4 give 2, and 7 gives 4.
// A result of 0 means that no waypoint owns the number, as with 0, a fraction or a number above
// twice the count; callers then keep the target they have.
int lotteryWaypoint(float number, int waypointCount) {
    for (int k = 1; k <= waypointCount; ++k)
        if (number == static_cast<float>(2 * k - 1) || number == static_cast<float>(2 * k)) return k;
    return 0;
}

engine::Ref<engine::GameObject> findWaypoint(std::string_view prefix, int k) {
    return engine::find(std::string(prefix) + std::to_string(k));
}

// In the filled rows the animation speed is half the follow speed, as in 5.0 and 2.5, so a change
// to one needs the other to keep step with it.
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
            // An unknown difficulty gives a row without values, and applyDifficulty() then leaves
            // the scene's own settings in place.
            return {};
    }
}

// Looks up to 5 units straight down. While walkingWater is set, whatever the ray hits counts as
// water, whatever its tag. Unchanged means that nothing was learned, either because the ray met
// nothing or because the ground has neither tag, so it names no new surface.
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

    // The hunter begins as if it stood at a stop, so waypointWait() can count its 10 s without an
    // arrival first.
    waypointStop = true;
    target = this->*p.waypoints[p.firstGoal - 1];
    const int count = static_cast<int>(p.waypoints.size());
    // A number that is already set picks the first goal: 5 gives waypoint 3. It is looked up by
    // name because the waypoint fields are filled only further down.
    if (const int k = lotteryWaypoint(number, count)) target = findWaypoint(p.waypointPrefix, k);

    navComponent = get<engine::NavMeshAgent>();
    this->*p.followPoint = engine::find(p.followPointName);
    playerPos = engine::find(names::kMainCamera);
    for (int k = 1; k <= count; ++k) this->*p.waypoints[k - 1] = findWaypoint(p.waypointPrefix, k);

    navComponent->speed = walkSpeed;
    // The walk clip runs at half the agent's speed, so a walk speed of 2 plays it at 1.
    walkAnimSpeed = navComponent->speed * 0.5f;

    applyDifficulty();
    // Raised last: newNav() and headMotorOff() test it and do nothing before the motor, the agent
    // and the waypoints have been fetched.
    startedUp = true;
}

// Waypoints count from 1, as in their scene names, while the list counts from 0. A number outside
// the list gives an empty reference instead of reading past its end.
engine::Ref<engine::GameObject> HunterBlackboard::waypoint(int k) const {
    const auto& fields = profile().waypoints;
    if (k < 1 || k > static_cast<int>(fields.size())) return {};
    return this->*fields[k - 1];
}

// --- the shared stages ----------------------------------------------------------------------

void HunterBlackboard::distanceUpdate() {
    // A hunter that is shot or stunned keeps its last distances.
    if (hitByGun || getStunned) return;
    if (target)
        distanceWaypoint = engine::math::distance(target->transform().position(), transform().position());
    // This distance runs from the hunter's eye to the player's camera and is what strikeCheck()
    // compares; distanceWaypoint runs from the body to the target.
    const auto& eye = this->*profile().eye;
    distance = engine::math::distance(playerPos->transform().position(), eye->transform().position());
}

void HunterBlackboard::targetFallback() {
    if (!target) target = waypoint(1);
}

// Tells whether the hunter is free to act on the player. A gunshot hit is not part of the answer,
// so code behind this gate has to test hitByGun itself, as gateTargetFallback() does.
bool HunterBlackboard::mainGate() const {
    return !playerGetCaught && !PlayerEscaped && !PlayerDead && !caughtByOther() && !getStunned;
}

void HunterBlackboard::gateTargetFallback() {
    if (!target && !hitByGun) target = waypoint(1);
}

// Frees a hunter that has kept one goal too long: the pending noise is forgotten and a new
// waypoint drawn. Time counts only outside a chase, a bed look, a capture, a hit or a stun.
void HunterBlackboard::safeRetarget() {
    if (hexinaIsFollow || hexinaLookUnderBed || playerGetCaught || hitByGun || getStunned) return;
    safeTimer += stepTime();
    // Moving, the hunter is due from 80 s; standing, from 40 s up to the profile's limit. If that
    // limit were 50, a hunter stopping after 60 s would not be due until it moved again with the
    // timer at 80 or more.
    const bool due =
        HexinaMoving ? safeTimer >= 80.0f : safeTimer >= 40.0f && safeTimer <= profile().safeStandingUntil;
    if (due) {
        safeTimer = 0.0f;
        hexinaHearObject = false;
        // This goal stays only when newNav() chooses none, as when the hunter sleeps or the player
        // has escaped; otherwise the drawn waypoint replaces it.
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

// Matches the clip to the agent's real movement. stopWalk remembers that the hunter has stopped,
// so the walk or idle crossfade starts at the change and not anew at every step.
void HunterBlackboard::gaitUpdate() {
    const bool bedLook = profile().bedLookHoldsPatrol && hexinaLookUnderBed;
    if (agentMoving()) {
        if (!bedLook && !playerGetCaught && !caughtByOther() && !hitByGun && !getStunned) {
            HexinaMoving = true;
            // In a chase the walk clip restarts only while the player is seen, at the follow
            // speed; on patrol it restarts at walking speed, unless a door, a held speed or a held
            // clip stands in the way.
            if (hexinaIsFollow) {
                if (seePlayer) seesWhileFollowing();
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
        // Any movement starts the standing time over, so standStillRetarget() measures one
        // unbroken stand.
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

// A second way out for a hunter that stands still: after more than 40 s without movement it draws
// a new waypoint. It counts only in the full game and while the hunter is awake.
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
    // With the player himself as target, crouching or hiding brings the hunter closer and
    // lengthens its reach: it stops at 1.2 if he only crouches and at 1.0 if he hides, and
    // attackDistance becomes 4.0 instead of 3.5.
    if (target == player) {
        const bool crouched = playerHukaKnapp->get<playerCrawl>()->PlayerHukarSig;
        if (crouched || playerHiding) {
            stopping = crouched && !playerHiding ? 1.2f : 1.0f;
            attackDistance = 4.0f;
        }
    }
    navComponent->stoppingDistance = stopping;
    // Given again at each call, because a target such as the player moves.
    navComponent->setDestination(target->transform().position());
    if (!(this->*profile().arrivalHeldBy) && !hitByGun && !getStunned && arrived()) arrival();
}

// Arrival counts only on patrol or on the way to a noise; a hunter that sees, follows or searches
// does not arrive.
bool HunterBlackboard::arrived() const {
    if (seePlayer || hexinaIsFollow || HexinaSearching) return false;
    const auto& agent = *navComponent;
    // While a path is pending its remaining distance says nothing yet. The last test also waits
    // until the agent has no path or has come to a full stop.
    return !agent.pathPending && agent.remainingDistance <= agent.stoppingDistance &&
           (!agent.hasPath || agent.velocity == engine::Vec3(0.0f));
}

// Settles an arrival in order: the hunter's own hook may take it over, a pass-through waypoint is
// left at once for a new goal, and otherwise a stop begins.
void HunterBlackboard::arrival() {
    if (ownArrival()) return;
    for (const PassThrough& pass : profile().passThrough) {
        if (target != waypoint(pass.waypoint)) continue;
        if (pass.forgetsNoise) hexinaHearObject = false;
        // A higher lower bound keeps the first waypoints out of the draw: from 3 upwards waypoint
        // 1 cannot come, since it owns 1 and 2.
        drawWaypoint(pass.drawFrom);
        newNav();
        return;
    }
    // The two flags swap between walking and standing. Without this test the standing hunter,
    // which still counts as arrived, would reset its timer at every step and never leave.
    if (waypointStart && !waypointStop) {
        navComponent->stoppingDistance = 2.0f;
        timer = 0.0f;
        waypointStop = true;
        waypointStart = false;
        if (profile().idleAtStop && !clipHeld())
            animationHolder->get<engine::Animation>()->crossFade(profile().idleClip);
        if (target->name == profile().ownMarker) searchStartsAtMarker();
    }
}

// Counts 10 s at a stop and then sends the hunter on. A search has its own clock, so the wait does
// not grow while startTimerSearch is set.
void HunterBlackboard::waypointWait() {
    const bool bedLook = profile().bedLookHoldsPatrol && hexinaLookUnderBed;
    if (waypointStop && !hitByGun && !getStunned && !startTimerSearch) timer += stepTime();
    if (timer >= 10.0f && !bedLook && !hitByGun && !getStunned) {
        timer = 0.0f;
        waypointStop = false;
        waypointStart = true;
        navComponent->stoppingDistance = 2.0f;
        // In a chase only the flags change over; a new waypoint here would pull the hunter off the
        // player.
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
    // A noise is answered at the pace of a chase, except that the speed is left alone while either
    // door flag is set.
    if (!hexinaSeeDoor && !hexinaSeeLockedDoor) navComponent->speed = hexinasFollowSpeed;
    animationHolder->get<engine::Animation>()->state(p.walkClip).speed = hexinasAnimFollowSpeed;
    for (const HunterFlag flag : p.clearedByNoise) this->*flag = false;
    // Once per alert: the alert re-arms the latch.
    if (!resetSafeTimer) {
        // Restarting this timer at every step would keep safeRetarget() from coming due, and a
        // hunter unable to reach the marker would never give it up.
        safeTimer = 0.0f;
        resetSafeTimer = true;
    }
}

// Chooses the goal for one marker name. If the old marker exists but no current one does, the goal
// is the fallback waypoint; if neither exists, the target stays, so a call for one name does not
// spoil the result of another.
void HunterBlackboard::takeMarker(std::string_view current) {
    if (engine::find(oldMarkerName(current))) {
        const auto marker = engine::find(current);
        target = marker ? marker : waypoint(profile().noiseFallback);
    } else if (auto marker = engine::find(current)) {
        target = marker;
    }
}

// Two flags with separate jobs: startTimerSearch lets the clock in search() run, and
// HexinaSearching holds the hunter in place and keeps arrived() from reporting again.
void HunterBlackboard::searchStartsAtMarker() {
    startTimerSearch = true;
    HexinaSearching = true;
    searchStartedAtMarker();
}

// Looks around for 8 s, then returns to patrol with a new waypoint and a spoken line. The guards
// only pause the clock: the time already searched is kept.
void HunterBlackboard::search() {
    if (!startTimerSearch) return;
    if (playerGetCaught || PlayerEscaped || PlayerDead || caughtByOther() || hitByGun || getStunned) return;
    if ((profile().bedLookHoldsPatrol && hexinaLookUnderBed) || sleeping()) return;
    const HunterProfile& p = profile();
    auto anim = animationHolder->get<engine::Animation>();
    // The speed is set to 0 at each step, so a speed given by another stage does not carry the
    // hunter off during the search.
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

// --- capture, pursuit and strike -----------------------------------------------------------

void HunterBlackboard::captureTurn() {
    // With no target yet the turn waits for the fallback; the rest of the step still runs.
    if (!playerGetCaught || !target) return;
    faceTurn(transform(), target->transform().position(), speed * stepTime());
}

// Stops the hunter while someone else holds the player. Whether the chase is dropped too depends
// on the profile; without that, its flags stay and only speed and clip change.
void HunterBlackboard::standAside() {
    if (!caughtByOther()) return;
    navComponent->speed = 0.0f;
    animationHolder->get<engine::Animation>()->crossFade(profile().idleClip);
    if (!profile().standAsideEndsChase) return;
    hexinaIsFollow = false;
    attackingPlayer = false;
    huntPlayer = false;
    beforeHitTimer = 0.0f;
}

void HunterBlackboard::teddyRageEyes() {
    if (playerHaveTeddy && !hitByGun && !getStunned) {
        showRage(true);
        // Set back at each step with the teddy, so the count after it starts from the moment the
        // teddy is gone.
        hexinaEyeColorTimer = 0.0f;
        hexinaEyeColorTimerOn = true;
        teddyMusic().startFade = true;
        huntMusic().*profile().huntFlag = true;
        return;
    }
    if (!hexinaEyeColorTimerOn) return;
    // The rage outlasts the teddy by 7 s.
    hexinaEyeColorTimer += stepTime();
    if (hexinaEyeColorTimer > 7.0f) {
        hexinaEyeColorTimer = 0.0f;
        hexinaEyeColorTimerOn = false;
        showRage(false);
        teddyMusic().startFade = false;
        // A chase still running needs the hunt music, so it ends only with the chase.
        if (!hexinaIsFollow) huntMusic().*profile().huntFlag = false;
    }
}

// Starts a hunt from the sight of the player or, in the full game, from the teddy alone.
// huntPlayer makes the start happen once per hunt; followUpkeep() lowers it when the hunter gives
// up.
void HunterBlackboard::sightingAndTeddyChase() {
    const bool bedLook = profile().bedLookHoldsPatrol && hexinaLookUnderBed;
    if (seePlayer) {
        if (bedLook || hitByGun || getStunned) return;
    } else if (!playerHaveTeddy || !fullGame() || hexinaLookUnderBed || hitByGun || getStunned) {
        return;
    }
    hexinaHearObject = false;
    // Done even when the hunt is already on: as long as the player is seen or carries the teddy,
    // the out-of-sight time in followUpkeep() cannot add up.
    timerSee = 0.0f;
    safeTimer = 0.0f;
    // A hunt that is already on is not started again.
    if (huntPlayer) return;
    huntPlayer = true;
    // The teddy rage has its own music.
    if (seePlayer && !playerGetCaught && !PlayerEscaped && !PlayerDead)
        huntMusic().*profile().huntFlag = true;
    if (!hexinaIsFollow) {
        hexinaIsFollow = true;
        followPlayer();
    }
}

// Keeps a chase alive while the player is seen and ends it after howLongFollow seconds without
// sight, which is 6 s at difficulty 0 and 12 s at difficulty 3. Seeing him again sets the time
// back to 0.
void HunterBlackboard::followUpkeep() {
    if (hitByGun || getStunned) return;
    if (hexinaIsFollow) {
        if (seePlayer) {
            timerSee = 0.0f;
            seePlayerTimer = false;
            safeTimer = 0.0f;
            if (!playerGetCaught) headMotor->setEnabled(true);
        } else {
            seePlayerTimer = true;
            // Losing sight cancels the aiming time gathered so far, so aiming begins again from 0.
            if (profile().aimTimer) this->*profile().aimTimer = 0.0f;
        }
    }
    if (!seePlayerTimer) return;
    timerSee += stepTime();
    if (timerSee < howLongFollow) return;
    // Out of sight too long: she gives up and searches where she is.
    seePlayerTimer = false;
    huntPlayer = false;
    hexinaIsFollow = false;
    if (!playerGetCaught && !PlayerEscaped && !PlayerDead) huntMusic().*profile().huntFlag = false;
    safeTimer = 0.0f;
    timerSee = 0.0f;
    // With both search flags raised search() takes over, and its end brings the hunter back to
    // patrol.
    startTimerSearch = true;
    HexinaSearching = true;
    navComponent->stoppingDistance = 2.0f;
    headMotorOff();
}

// Begins a chase and is called again at each step of it by bedCheckAndFollowRefresh(). That is why
// it also clears the search flags and sets the target anew: whatever another stage chose in
// between is overridden.
void HunterBlackboard::followPlayer() {
    if (playerGetCaught || PlayerEscaped || PlayerDead || hitByGun || getStunned) return;
    const HunterProfile& p = profile();
    for (const HunterFlag flag : p.clearedByPursuit) this->*flag = false;
    if (!hexinaSeeDoor && !hexinaSeeLockedDoor && !speedHeld()) navComponent->speed = hexinasFollowSpeed;
    navComponent->stoppingDistance = 2.0f;
    auto anim = animationHolder->get<engine::Animation>();
    if (!clipHeld()) anim->crossFade(agentMoving() ? p.walkClip : p.idleClip);
    anim->state(p.walkClip).speed = hexinasAnimFollowSpeed;
    startTimerSearch = false;
    HexinaSearching = false;
    timerSearch = 0.0f;
    target = this->*p.followPoint;
}

void HunterBlackboard::strikeCheck() {
    // Hidden in a coffin or under a bed his object is off: there is no one to strike, and the
    // capture watcher on it would not run until he came out.
    if (!(distance < attackDistance && seePlayer && !playerHidingNotTouch && player->activeInHierarchy())) {
        // The 0.2 s must be unbroken: one step out of reach or out of sight starts them over.
        beforeHitTimer = 0.0f;
        return;
    }
    // Standing on a bed he is within reach at once.
    if (!playerStandBed) {
        beforeHitTimer += stepTime();
        if (!(beforeHitTimer > 0.2f)) return;
    }
    if (hexinaLookUnderBed || hitByGun || getStunned) return;
    // Someone has him already; the bed stage's own guard stands aside as well.
    if (playerGetCaught || this->*profile().otherHunterGetPlayer) return;
    if (monsterGetPlayer || duskmaidGetPlayer) return;
    // Playercaught() reads this flag and only stands if it is set, so it has to be lowered before
    // the routine starts.
    dontHitPlayer = false;
    // Raised before the routine, so that the next step stops at the guard above and one catch does
    // not start a second routine.
    playerGetCaught = true;
    attackingPlayer = true;
    startRoutine(Playercaught());
    transform().lookAt(playerPos->transform().position());
}

// Ends a strike in one of three ways. With playerCaughtLastTime unset the player is held and
// handed to the capture component; with it set he gets the blow, unless he is under a bed, where
// underBedCatch() deals with him. Each way sets the agent's speed to 0.
engine::Routine HunterBlackboard::Playercaught() {
    if (caughtByOther() || hitByGun || getStunned) co_return;
    const HunterProfile& p = profile();
    auto anim = animationHolder->get<engine::Animation>();

    if (!playerCaughtLastTime) {
        // Practice and the game without this hunter hold no one, as they strike no one: she
        // is there unseen and untouchable, so she just stands.
        if (leftOut() || practice()) {
            if (!agentMoving() && !clipHeld()) anim->crossFade(p.idleClip);
            HexinaGonnaSmack = false;
            navComponent->speed = 0.0f;
            strikeCameToNothing();
            co_return;
        }
        // The hold: she stands and hands him to the capture watcher. The other hunter stands
        // aside as for the blow, or he would catch the held player a second time.
        tellOtherHunter(p.blowHoldsOther);
        playerHukaKnapp->get<playerCrawl>()->standUp();
        playerHukaKnappParent->setActive(false);
        if (!agentMoving() && !clipHeld()) anim->crossFade(p.idleClip);
        playerCaught& capture = *player->get<playerCaught>();
        if (p.holdNarrowsView) capture.startFOV = true;
        // The profile names the flag to raise, so the capture component can tell which hunter has
        // him.
        capture.*p.takePlayer = true;
        HexinaGonnaSmack = false;
        navComponent->speed = 0.0f;
        co_return;
    }

    if (playerHidingUnderBed) {
        navComponent->speed = 0.0f;
        co_return;
    }
    playerNearHexina = false;
    HexinaGonnaSmack = false;
    navComponent->speed = 0.0f;
    beforeHitTimer = 0.0f;
    // Practice and the game without this hunter have no blow: she just stands.
    if (dontHitPlayer || leftOut() || practice()) {
        if (!clipHeld()) anim->crossFade(p.idleClip);
        navComponent->speed = 0.0f;
        if (leftOut() || practice()) strikeCameToNothing();
        co_return;
    }
    // Kept in a local, so that the motor switched off for the blow is the same one switched on
    // again after the waits.
    const engine::Ref<engine::LookAtMotor> motor = boneController->get<engine::LookAtMotor>();
    motor->setEnabled(false);
    tellOtherHunter(p.blowHoldsOther);
    playerHukaKnapp->get<playerCrawl>()->standUp();
    playerHukaKnappParent->setActive(false);
    anim->crossFade(p.hitClip);
    (*player->get<playerCaught>()).*p.takePlayer = true;
    auto controller = player->get<FPSControllerNEW>();
    controller->playerCaught = true;
    controller->PlayerIsFalling = false;
    controller->tempGravity = true;
    // Both hunts fall silent, whichever hunter strikes.
    huntMusic().hexinaHunting = false;
    huntMusic().granpaHunting = false;
    auto sounds = playerSounds->get<soundEffects>();
    if (p.screamBeforeBlow) sounds->playerCaught();
    // The hit sound comes 0.6 s into the clip, and the head motor returns 0.3 s later, at 0.9 s.
    co_await engine::seconds(0.6f);
    sounds->playerGetHit();
    co_await engine::seconds(0.3f);
    motor->setEnabled(true);
    // While playerGetCaught is still set, newNav() chooses no goal and only runs its closing hook;
    // the drawn number stays in the field.
    drawWaypoint(1);
    newNav();
    hexinaIsFollow = false;
    navComponent->speed = 0.0f;
}

void HunterBlackboard::strikeCameToNothing() {
    // Nobody holds him, so nothing may stay gated on a catch: the freeze trap and its thaw read this
    // flag, and no day's end comes in practice to clear it.
    playerGetCaught = false;
    attackingPlayer = false;
}

// With the player under a bed, the chase becomes a wait beside it; otherwise the chase is simply
// renewed.
void HunterBlackboard::bedCheckAndFollowRefresh() {
    if (!playerHidingUnderBed) {
        // Refreshed every step: the player is the target and no search runs.
        if (hexinaIsFollow) followPlayer();
        return;
    }
    // distanceWaypoint is measured to the target, which bedTargetAndDecisions() has moved to the
    // place for looking under that bed. The wait starts within 4 units of it.
    if (distanceWaypoint >= 4.0f || !hexinaIsFollow) return;
    if (!hexinaLookUnderBed && agentMoving() && !clipHeld())
        animationHolder->get<engine::Animation>()->crossFade(profile().idleClip);
    navComponent->speed = 0.0f;
    facePlayerBed();
    // Three seconds beside the bed lead to the catch. The count stops once the look has begun, so
    // the catch does not come due a second time.
    if (!hexinaLookUnderBed) timerBed += stepTime();
    if (timerBed >= 3.0f && playerHidingUnderBed) underBedCatch();
}

// Catches the player under the bed: both hunters are marked as having him caught, the look clip
// starts, the camera of his bed is told who looks in, and the end of the day is set going.
void HunterBlackboard::underBedCatch() {
    const HunterProfile& p = profile();
    playerGetCaught = true;
    headMotorOff();
    tellOtherHunter(true);
    auto anim = animationHolder->get<engine::Animation>();
    anim->crossFade(p.bedLookClip);
    if (p.bedLookSpeed) anim->state(p.bedLookClip).speed = *p.bedLookSpeed;
    hexinaLookUnderBed = true;
    timerBed = 0.0f;
    safeTimer = 0.0f;
    allBedButtons->setActive(false);
    const std::array<std::pair<bool, const engine::Ref<engine::GameObject>*>, 3> beds{
        {{hidingUnderBed1, &bedCam1}, {hidingUnderBed2, &bedCam2}, {hidingUnderBed3, &bedCam3}}};
    const std::array<const engine::Ref<engine::GameObject>*, 3> sounds{&soundHolder1, &soundHolder2,
                                                                       &soundHolder3};
    // The index ties each bed's flag and camera to its sound holder, so the arrays must keep the
    // same order. soundPlaying lets one sound through even if more than one bed flag is set.
    for (size_t i = 0; i < beds.size(); ++i) {
        if (!beds[i].first) continue;
        (*(*beds[i].second)->get<BedView>()).*p.looksUnderBed = true;
        if (!soundPlaying) {
            soundPlaying = true;
            (*sounds[i])->get<soundEffectsBeds>()->playerCaught();
        }
    }
    // Hosted on "GameController", which nothing switches off: a knock-out of hers meanwhile
    // must not lose the next morning.
    auto dayEnd = gameController->get<playerCaughtUnderBed>();
    dayEnd->startRoutine(dayEnd->EndDayUnderBed());
    soundPlaying = false;
    caughtUnderBed();
}

void HunterBlackboard::bedTargetAndDecisions() {
    // She saw him crawl under: she goes to where she can look under that bed.
    if (playerHidingUnderBed && seePlayer && hexinaIsFollow) {
        if (hidingUnderBed1) target = bedtargetTemp1;
        if (hidingUnderBed2) target = bedtargetTemp2;
        if (hidingUnderBed3) target = bedtargetTemp3;
        // Sight ends here, so the goal is set once per sighting. It also keeps strikeCheck() off
        // the hidden player and lets followUpkeep() begin its out-of-sight time.
        seePlayer = false;
        navComponent->stoppingDistance = 2.0f;
        for (const HunterFlag flag : profile().clearedByPursuit) this->*flag = false;
    }
    HexinaDecisions();
}

// Turns the hunter to the player during a chase if facesPlayer() allows it. Otherwise it forgets
// his nearness once he is more than 6 units away, which ends the turning in touchTurn().
void HunterBlackboard::HexinaDecisions() {
    if (hitByGun || getStunned) return;
    if (hexinaIsFollow) {
        if (facesPlayer())
            facePlayer();
        else if (distance > 6.0f)
            playerNearHexina = false;
    } else if (distance > 6.0f && target != player && !HexinaGonnaSmack) {
        playerNearHexina = false;
    }
}

// Turns to the current target, not to the camera, and only while the player is seen; a target must
// be set, as followPlayer() does for a chase.
void HunterBlackboard::facePlayer() {
    if (hitByGun || getStunned || !seePlayer) return;
    faceTurn(transform(), target->transform().position(), speed * stepTime());
}

void HunterBlackboard::facePlayerBed() {
    if (hitByGun || getStunned) return;
    const std::array<std::pair<bool, const engine::Ref<engine::GameObject>*>, 3> beds{
        {{hidingUnderBed1, &bedtargetTemp1},
         {hidingUnderBed2, &bedtargetTemp2},
         {hidingUnderBed3, &bedtargetTemp3}}};
    for (const auto& [hiding, bedTarget] : beds) {
        if (!hiding) continue;
        const engine::Vec3 at = (*bedTarget)->transform().position();
        transform().lookAt(at);
        faceTurn(transform(), at, speed * stepTime());
        headMotorOff();
    }
}

// Lets a hunter that was touched turn round to the player's camera. It depends on playerNearHexina
// from onTriggerStay() and leaves a hiding player unnoticed.
void HunterBlackboard::touchTurn() {
    if (!playerNearHexina || playerGetCaught || PlayerEscaped || PlayerDead || caughtByOther() ||
        playerHiding || sleeping())
        return;
    faceTurn(transform(), playerPos->transform().position(), speed * stepTime());
}

void HunterBlackboard::onTriggerStay(engine::Collider& other) {
    if (hitByGun || getStunned || sleeping()) return;
    if (!other.gameObject().compareTag(tags::kPlayer)) return;
    // A hiding player brushing past is not noticed.
    playerNearHexina = !playerHiding;
    HexinaGonnaSmack = !playerHiding;
}

// Leaving the trigger ends only the readiness to strike. playerNearHexina stays, so the hunter
// keeps turning to the player until HexinaDecisions() finds him far enough away.
void HunterBlackboard::onTriggerExit(engine::Collider& other) {
    if (sleeping()) return;
    if (other.gameObject().compareTag(tags::kPlayer)) HexinaGonnaSmack = false;
}

// Marks the player as caught without a strike. That closes mainGate() and keeps newNav() from
// choosing another goal, so the hunter stays where it is.
void HunterBlackboard::playerFallDead() {
    playerGetCaught = true;
    navComponent->speed = 0.0f;
    if (!clipHeld()) animationHolder->get<engine::Animation>()->crossFade(profile().idleClip);
}

// --- knock-out and stun --------------------------------------------------------------------

void HunterBlackboard::knockOut() {
    huntMusic().*profile().huntFlag = false;
    // The rest happens once per knock-out; a repeated call only switches the hunt music off again.
    if (ragdollSpawn) return;
    // Recovery is told first, because hexinaHitByGun() may switch this component off.
    recovery().hunterKnockedOut();
    ragdollSpawn = true;
    navComponent->speed = 0.0f;
    hexinaHitByGun();
    playerHaveTeddy = false;
    huntPlayer = false;
    teddyMusic().startFade = false;
    for (const HunterFlag flag : profile().clearedOutOfPlay) this->*flag = false;
}

// Takes the hunter out of the scene and then decides on the message. The message comes last,
// because the hunter has to disappear even when none is shown: after an escape, a death or a catch
// by anyone.
void HunterBlackboard::hexinaHitByGun() {
    // The closing scene keeps its actors standing.
    if (gameController->get<playerDead>()->endSceneRunning) return;
    if (leavesRagdoll())
        engine::instantiate(hexinaForceRagdoll, transform().position(), transform().rotation());
    hexinaDisaper->setActive(false);
    setEnabled(false);
    if (PlayerEscaped || PlayerDead) return;
    const auto message = game::knockOutMessage(hexinaGoneEasyShotText, hexinaGoneNormalShotText,
                                               hexinaGoneHardShotText, hexinaGoneExtremeShotText);
    if (!message) return;
    if (playerGetCaught || player->get<FPSControllerNEW>()->playerCaught) return;
    if (!caughtByOther()) (*message)->setActive(true);
}

// Speed, clip and music are set at each call; what follows the latch runs only if the latch was
// still down, so recovery is told once.
void HunterBlackboard::stun() {
    const HunterProfile& p = profile();
    navComponent->speed = 0.0f;
    animationHolder->get<engine::Animation>()->crossFade(p.stunClip);
    huntMusic().*p.huntFlag = false;
    if (this->*p.stunLatch) return;
    this->*p.stunLatch = true;
    recovery().hunterStunned();
    huntPlayer = false;
    headMotorOff();
    if (p.stunEndsFollow) hexinaIsFollow = false;
    playerHaveTeddy = false;
    teddyMusic().startFade = false;
    stunBegan();
    for (const HunterFlag flag : p.clearedOutOfPlay) this->*flag = false;
}

// Does more than stop the head: with both flags raised, mainGate() closes and newNav(),
// followPlayer() and search() no longer act.
void HunterBlackboard::disableHeadFollow() {
    headMotorOff();
    PlayerEscaped = true;
    PlayerDead = true;
}

void HunterBlackboard::disableOnlyHeadFollow() {
    headMotorOff();
}

// --- newNav and its sequences ---------------------------------------------------------------

void HunterBlackboard::newNav() {
    // The enable hook runs before the start-up has fetched the motor and the waypoints.
    if (!startedUp) return;
    // Turns the number drawn beforehand into the new goal and puts walking speed, timers and flags
    // back to patrol. With the player caught, escaped or dead, or the hunter hit or stunned,
    // nothing of this is done.
    if (!playerGetCaught && !PlayerEscaped && !PlayerDead && !hitByGun && !getStunned) {
        headMotorOff();
        if (!sleeping()) {
            // A pending noise is forgotten here, so a caller that wants the hunter to keep its
            // marker must not call newNav(), as waypointWait() shows.
            hexinaHearObject = false;
            startRoutine(resetLockedDoorSee());
            auto anim = animationHolder->get<engine::Animation>();
            anim->state(profile().walkClip).speed = walkAnimSpeed;
            if (!speedHeld()) navComponent->speed = walkSpeed;
            safeTimer = 0.0f;
            for (const HunterFlag flag : profile().clearedByNewNav) this->*flag = false;
            const int count = static_cast<int>(profile().waypoints.size());
            // A number without a waypoint gives 0, and the hunter keeps its present target.
            if (const int k = lotteryWaypoint(number, count)) target = waypoint(k);
        }
    }
    // Runs after a refused change of goal as well, so the hook cannot take a new target for
    // granted.
    afterNewNav();
}

// --- helpers --------------------------------------------------------------------------------

fadeUpDownHexinaHunt& HunterBlackboard::huntMusic() const {
    return *HexinaHuntMusicHolder->get<fadeUpDownHexinaHunt>();
}

fadeUpDownTeddyMusic& HunterBlackboard::teddyMusic() const {
    return *teddyMusicHolder->get<fadeUpDownTeddyMusic>();
}

// Both hunters' objects have to be in the scene, even in a game for one of them, because
// tellOtherHunter() writes straight through this reference.
HunterBlackboard& HunterBlackboard::other() const {
    return *(this->*profile().otherHunter)->get<HunterBlackboard>();
}

// Raises the flag on the other hunter that says this one has the player. The flag is looked up in
// the other's profile, since each hunter stores it in its own field. With stops set, the other
// also counts the player as caught and can neither strike nor choose a new goal.
void HunterBlackboard::tellOtherHunter(bool stops) {
    HunterBlackboard& o = other();
    o.*(o.profile().otherHunterGetPlayer) = true;
    if (stops) o.playerGetCaught = true;
}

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

// Applies the difficulty first and the choice of hunters second, so the second wins: at difficulty
// 3 the follow speed becomes 8.5, but a hunter left out of the game ends up with 4.0.
void HunterBlackboard::applyDifficulty() {
    const HunterProfile& p = profile();
    const DifficultyRow row = difficultyRow(engine::settings().getInt(keys::kDifficulty));
    if (row.followSpeed) hexinasFollowSpeed = *row.followSpeed;
    if (row.animFollowSpeed) hexinasAnimFollowSpeed = *row.animFollowSpeed;
    if (row.howLongFollow) howLongFollow = *row.howLongFollow;
    // Only a hunter whose profile names an aiming time gets one.
    if (row.beforeShootTime && p.beforeShootTime) this->*p.beforeShootTime = *row.beforeShootTime;
    if (row.avoidanceOff) setObstacleAvoidance(false);

    const int option = engine::settings().getInt(keys::kHunters);
    // The options 1 and 2 each leave one hunter out. For a hunter left out by 2, option 2 hides
    // it, and 3 - 2 = 1 is the option in which it plays alone; other values change nothing here.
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

// Compares with exactly zero, so an agent that is still slowing down counts as moving.
bool HunterBlackboard::agentMoving() const {
    return navComponent->velocity != engine::Vec3(0.0f);
}

float HunterBlackboard::stepTime() {
    return engine::time().deltaTime();
}

int HunterBlackboard::drawNumber(int minInclusive, int maxExclusive) {
    return engine::random().range(minInclusive, maxExclusive);
}

// Only draws the number; newNav() makes it a goal. The upper bound is exclusive, hence last + 1:
// with 10 waypoints and from 1 the draw runs from 1 to 20, two numbers for each waypoint.
void HunterBlackboard::drawWaypoint(int from) {
    const int last = 2 * static_cast<int>(profile().waypoints.size());
    number = static_cast<float>(drawNumber(from, last + 1));
}

}  // namespace game
