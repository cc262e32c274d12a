/*
 * Runs a creature that patrols, chases and strikes as a set of public flags and timers, advanced
 * by update(). A frame goes from freeze and hurt, through distances, attack or follow, waypoint
 * waiting and destination, to the sight and door rays, whose findings mostly count in the next
 * frame. Longer waits are routines started from update(), which write the same flags, target and
 * agent speed. The methods here clear seePlayer but do not set it, so a chase has to be triggered
 * through that field.
 */
#include "game/hunters/AIfollow.h"

#include <algorithm>
#include <string>

#include "engine/animation/Animation.h"
#include "engine/core/Api.h"
#include "engine/core/Log.h"
#include "engine/physics/Physics.h"
#include "game/hunters/CreatureSteps.h"
#include "game/hunters/CreatureVocabulary.h"
#include "game/hunters/maniacBreath.h"
#include "game/hunters/maniacScream.h"
#include "game/shared/guardedStep.h"

namespace {
std::string waypointName(int k) {
    std::string name = game::creatures::names::kNavPrefix;
    name += std::to_string(k);
    return name;
}

namespace cre = game::creatures;
namespace creatureClips = game::creatures::clips;
namespace math = engine::math;
using game::guardedStep;

constexpr float kPatrolSpeed = 3.8f;
constexpr float kFollowSpeed = 7.6f;
constexpr float kWalkPace = 1.4f;
constexpr float kFollowPace = 2.0f;
constexpr float kAttackPace = 1.2f;
constexpr float kCloseStop = 4.5f;
// It stops this far inside its strike reach, or it would stand before a still player for good.
constexpr float kStrikeMargin = 1.0f;
constexpr float kRemember = 10.0f;
constexpr float kRememberHiding = 4.0f;
constexpr float kNearWaypoint = 7.0f;
constexpr float kWaypointWait = 10.0f;
// Already above kWaypointWait, so the first update that gets as far as the timer ends the wait at
// once: a creature near its target draws a new one, and the timer goes back to 0.
constexpr float kFirstWait = 15.0f;
constexpr float kArriving = 3.0f;
constexpr float kDoorRay = 6.0f;
constexpr float kDoorPause = 3.0f;
constexpr float kStuck = 40.0f;
constexpr float kHurtTime = 2.0f;
constexpr float kAIfollowStrikeWait = 0.5f;
constexpr float kLostWait = 5.0f;
constexpr float kMoveOnWait = 10.0f;
constexpr int kStartDraws = 39;      // 1 ... 38: two numbers a waypoint
constexpr int kMoveOnDraws = 40;     // 1 ... 39: 39 keeps the target
constexpr int kPatrolWaypoints = 8;  // after a wait: waypoints 1 ... 7

// Needs a holder that is set and carries an Animation; the calls in this file sit inside a
// guardedStep.
engine::Animation& anim(const engine::Ref<engine::GameObject>& holder) {
    return *holder->get<engine::Animation>();
}
}  // namespace

void AIfollow::describe(engine::Schema<AIfollow>& s) {
    using T = AIfollow;
    s.field("target", &T::target).optional("drawn from the waypoints in play; read only when set");
    // The two arrays run in parallel: kNavNames[i] is the schema name of the member kNavFields[i],
    // so both must keep the same order and length.
    static constexpr const char* kNavNames[kWaypoints] = {
        "nav1",  "nav2",  "nav3",  "nav4",  "nav5",  "nav6",  "nav7",  "nav8",  "nav9", "nav10",
        "nav11", "nav12", "nav13", "nav14", "nav15", "nav16", "nav17", "nav18", "nav19"};
    static constexpr Object T::*kNavFields[kWaypoints] = {
        &T::nav1,  &T::nav2,  &T::nav3,  &T::nav4,  &T::nav5,  &T::nav6,  &T::nav7,
        &T::nav8,  &T::nav9,  &T::nav10, &T::nav11, &T::nav12, &T::nav13, &T::nav14,
        &T::nav15, &T::nav16, &T::nav17, &T::nav18, &T::nav19};
    for (int i = 0; i < kWaypoints; ++i)
        s.field(kNavNames[i], kNavFields[i]).optional("found by name at start");
    // The ops "stopAndAttack" and "afterFollow" are bound to the void wrappers, which start the
    // routine of that name.
    s.field("player", &T::player)
        .optional("found at start")
        .field("navComponent", &T::navComponent)
        .optional("found at start")
        .field("number", &T::number)
        .field("seePlayer", &T::seePlayer)
        .field("PlayerVisible", &T::PlayerVisible)
        .field("playerVisibleTimer", &T::playerVisibleTimer)
        .field("playerHiding", &T::playerHiding)
        .field("reduseraTimerHiding", &T::reduseraTimerHiding)
        .field("FollowPlayer", &T::FollowPlayer)
        .field("stopFollow", &T::stopFollow)
        .field("attackingPlayer", &T::attackingPlayer)
        .field("startHittingPlayer", &T::startHittingPlayer)
        .field("stopHittingPlayer", &T::stopHittingPlayer)
        .field("timer", &T::timer)
        .field("timerOnOff", &T::timerOnOff)
        .field("timerStop", &T::timerStop)
        .field("waypointStop", &T::waypointStop)
        .field("waypointWaitTime", &T::waypointWaitTime)
        .field("Stucktimer", &T::Stucktimer)
        .field("StucktimerOnOff", &T::StucktimerOnOff)
        .field("distance", &T::distance)
        .field("distanceWaypoint", &T::distanceWaypoint)
        .field("seeRange", &T::seeRange)
        .field("attackRange", &T::attackRange)
        .field("RobotRotatespeed", &T::RobotRotatespeed)
        .field("yellowRay1", &T::yellowRay1)
        .field("yellowRay2", &T::yellowRay2)
        .field("yellowRayLenght", &T::yellowRayLenght)
        .field("seeClosedDoorTimer", &T::seeClosedDoorTimer)
        .field("seeClosedGarderobDoorTimer", &T::seeClosedGarderobDoorTimer)
        .field("DoorClosedVisible", &T::DoorClosedVisible)
        .field("DoorOpenVisible", &T::DoorOpenVisible)
        .field("seeLockerDoor", &T::seeLockerDoor)
        .field("ManiacSeeLocker", &T::ManiacSeeLocker)
        .field("ManiacOpenLocker", &T::ManiacOpenLocker)
        .field("monsterIsFreezed", &T::monsterIsFreezed)
        .field("disableMonster", &T::disableMonster)
        .field("monsterHurt", &T::monsterHurt)
        .field("timerCount2", &T::timerCount2)
        .field("monsterHand", &T::monsterHand)
        .field("maniacHandSmash", &T::maniacHandSmash)
        .field("animationHolder", &T::animationHolder)
        .field("monsterHeadAnim", &T::monsterHeadAnim)
        .field("maniacFootstepsWalk", &T::maniacFootstepsWalk)
        .field("maniacFootstepsFollow", &T::maniacFootstepsFollow)
        .field("maniacMoving", &T::maniacMoving)
        .field("footstepPlaying", &T::footstepPlaying)
        .field("maniacSeePlayer", &T::maniacSeePlayer)
        .field("breathSoundHolder", &T::breathSoundHolder)
        .field("screamSoundHolder", &T::screamSoundHolder)
        .op("followPlayer", &T::followPlayer)
        .op("randomNav", &T::randomNav)
        .op("newNav", &T::newNav)
        .op("stopAndAttack", &T::startStopAndAttack)
        .op("afterFollow", &T::startAfterFollow)
        .op("letMomSwing", &T::letMomSwing)
        .op("playerStillHiding", &T::playerStillHiding);
}

// Counts from 1 and does not test k, so callers must keep it within 1 ... kWaypoints. It returns
// the member itself, which lets start() fill the fields through it.
AIfollow::Object& AIfollow::nav(int k) {
    Object* navs[kWaypoints] = {&nav1,  &nav2,  &nav3,  &nav4,  &nav5,  &nav6,  &nav7,  &nav8,  &nav9, &nav10,
                                &nav11, &nav12, &nav13, &nav14, &nav15, &nav16, &nav17, &nav18, &nav19};
    return *navs[k - 1];
}

// Two numbers a waypoint: 1 or 2 is "Nav1", ..., 37 or 38 "Nav19"; any other number keeps the target.
void AIfollow::targetByDraw(int drawn) {
    // Integer division pairs the numbers: 37 and 38 both give 19, while 39 gives 20 and is turned
    // away below, as 0 would be.
    const int k = (drawn + 1) / 2;
    if (k < 1 || k > kWaypoints) return;
    // Looked up by name and not read from nav(k), because start() draws before it has filled the
    // nav fields. A failed lookup leaves the target as it was.
    if (auto wp = engine::find(waypointName(k))) target = wp;
}

engine::AudioSource& AIfollow::source() const {
    return *get<engine::AudioSource>();
}

bool AIfollow::moving() const {
    // The squared length is enough to tell zero from non-zero, so even a slow drift counts as
    // moving.
    return math::sqrMagnitude(navComponent->velocity) > 0.0f;
}

void AIfollow::start() {
    guardedStep(*this, "start: footsteps", [&] {
        source().clip = maniacFootstepsWalk;
        source().play();
    });
    // Has to come before moving() is called below, which reads the agent's velocity.
    navComponent = get<engine::NavMeshAgent>();
    stopFollow = true;
    number = static_cast<float>(engine::random().range(1, kStartDraws));
    targetByDraw(static_cast<int>(number));
    guardedStep(*this, "start: monsterHeadAnim",
                [&] { game::playClip(monsterHeadAnim, creatureClips::kManiacHeadAnim); });
    guardedStep(*this, "start: animationHolder", [&] {
        anim(animationHolder).state(creatureClips::kWalk).speed = kWalkPace;
        if (moving()) anim(animationHolder).crossFade(creatureClips::kWalk);
    });
    timer = kFirstWait;
    player = engine::find(game::names::kPlayer);
    for (int k = 1; k <= kWaypoints; ++k) nav(k) = engine::find(waypointName(k));
    // Lets the 40 s count at the end of update() run; the field is off by default.
    StucktimerOnOff = true;
    guardedStep(*this, "start: breathSoundHolder",
                [&] { breathSoundHolder->get<maniacBreath>()->maniacBreathSlow(); });
}

// Walking or standing, with the footstep loop to match.
void AIfollow::footsteps() {
    guardedStep(*this, "footsteps", [&] {
        if (!moving()) {
            maniacMoving = false;
            anim(animationHolder).crossFade(creatureClips::kIdle);
            if (footstepPlaying) {
                source().stop();
                footstepPlaying = false;
            }
            return;
        }
        maniacMoving = true;
        anim(animationHolder).crossFade(creatureClips::kWalk);
        anim(animationHolder).state(creatureClips::kWalk).speed = kWalkPace;
        // The animation is set on each call, but the loop starts only when footstepPlaying is off;
        // otherwise the clip would begin again every frame. The clip follows stopFollow at that
        // moment: walking steps on patrol, chasing steps after a sighting.
        if (!footstepPlaying) {
            source().clip = stopFollow ? maniacFootstepsWalk : maniacFootstepsFollow;
            source().play();
            footstepPlaying = true;
        }
    });
}

// Unlike footsteps(), this stands the creature still in looks and sound without asking whether it
// moves, and leaves maniacMoving and footstepPlaying alone.
void AIfollow::idleQuiet() {
    guardedStep(*this, "idle", [&] {
        anim(animationHolder).crossFade(creatureClips::kIdle);
        source().stop();
    });
}

void AIfollow::update() {
    const float dt = engine::time().deltaTime();
    // disableMonster latches the freeze, so speeds are zeroed and the breath is told once, on the
    // first frozen frame. The return for a frozen creature comes further down, after the hurt
    // countdown, so that a hurt begun before the freeze still ends and gives the hand its collider
    // back.
    if (monsterIsFreezed && !disableMonster) {
        disableMonster = true;
        navComponent->speed = 0.0f;
        guardedStep(*this, "freeze: animationHolder", [&] {
            anim(animationHolder).state(creatureClips::kAttack).speed = 0.0f;
            anim(animationHolder).state(creatureClips::kWalk).speed = 0.0f;
        });
        guardedStep(*this, "freeze: breathSoundHolder",
                    [&] { breathSoundHolder->get<maniacBreath>()->maniafreezed(); });
        engine::logDebug("NOS!!!");
    }
    if (monsterHurt) {
        if (!monsterIsFreezed) {
            // The exact comparison picks out the first frame of a hurt: the timer rests at 2, and
            // is below that once dt has been taken off. The end of the hurt must therefore put
            // back exactly kHurtTime, or the next one would skip the clip and leave the hand's
            // collider on.
            if (timerCount2 == kHurtTime) {
                guardedStep(*this, "hurt", [&] { anim(animationHolder).crossFade(creatureClips::kHurt); });
                guardedStep(*this, "hurt: monsterHand",
                            [&] { monsterHand->get<engine::Collider>()->setEnabled(false); });
            }
            // Held at zero while hurt; the speed returns when followPlayer(), newNav() or
            // randomNavAfterAttack() next sets it.
            navComponent->speed = 0.0f;
        }
        timerCount2 -= dt;
        if (timerCount2 < 0.0f) {
            monsterHurt = false;
            guardedStep(*this, "hurt: monsterHand",
                        [&] { monsterHand->get<engine::Collider>()->setEnabled(true); });
            timerCount2 = kHurtTime;
        }
        // Tested again because the countdown may just have ended the hurt; this same frame then
        // goes on with normal behaviour.
        if (monsterHurt) return;
    }
    if (monsterIsFreezed) return;

    navComponent->updateRotation = true;
    distance = math::distance(transform().position(), player->transform().position());
    // During a chase the target is the player, so this becomes the distance to him. Without a
    // target it keeps its last value.
    if (target) distanceWaypoint = math::distance(transform().position(), target->transform().position());
    footsteps();
    game::switchGuarded(*this, "maniacHandSmash", maniacHandSmash, seePlayer);

    // The memory of the player drains during a chase but stands still while attackingPlayer is
    // set. sightRay() refills it when the ray meets him. On running out it is refilled at once, so
    // the next sighting starts with the full 10 s.
    if (seePlayer && !attackingPlayer) {
        playerVisibleTimer -= dt;
        if (playerVisibleTimer <= 0.0f) {
            seePlayer = false;
            engine::logDebug("Timer på 0");
            playerVisibleTimer = kRemember;
        }
    }

    if (!playerHiding) {
        reduseraTimerHiding = false;
        // Both range tests are strict. With an attackRange of 4 and a seeRange of 10, a player at
        // 3.9 is attacked and one at 4.1 is followed, while at exactly 4 neither branch runs and
        // the flags keep their values.
        if (seePlayer && distance < attackRange && !seeLockerDoor) {
            attackingPlayer = true;
            target = player;
            startRoutine(attackPlayer());
            stopHittingPlayer = false;
        }
        if (seePlayer && distance > attackRange && distance < seeRange) {
            attackingPlayer = false;
            followPlayer();
            // followPlayer() has just put in the chasing clip, so play() starts that one.
            // FollowPlayer keeps it from starting again each frame, until an attack or the end of
            // the chase clears the flag.
            if (!FollowPlayer) {
                FollowPlayer = true;
                guardedStep(*this, "follow: source", [&] { source().play(); });
            }
        }
    } else {
        // Cuts the memory once per hiding: 9 s left become 4, while 3 s left stay 3 and leave the
        // flag off, so that a later refill to 10 can still be cut. Coming out of hiding clears the
        // flag.
        if (!reduseraTimerHiding && playerVisibleTimer > kRememberHiding) {
            playerVisibleTimer = kRememberHiding;
            reduseraTimerHiding = true;
        }
        // Four cases: forgotten and out of sight, remembered but out of sight, in sight beyond
        // reach, in sight within reach. The last two ask only for PlayerVisible and the distance,
        // not for seePlayer.
        if (!seePlayer && !PlayerVisible) {
            attackingPlayer = false;
            // With stopHittingPlayer set, attackPlayer() plays no swing and keeps
            // startHittingPlayer off.
            if (seeLockerDoor) stopHittingPlayer = true;
        } else if (seePlayer && !PlayerVisible) {
            attackingPlayer = false;
            followPlayer();
            if (ManiacSeeLocker) {
                ManiacOpenLocker = true;
                engine::logDebug("Står vid skåpet");
            } else {
                stopHittingPlayer = true;
            }
        } else if (PlayerVisible && distance >= attackRange) {
            if (seeLockerDoor) stopHittingPlayer = true;
        } else if (PlayerVisible) {
            attackingPlayer = true;
            stopHittingPlayer = false;
            startRoutine(attackPlayer());
        }
    }

    if (timerOnOff && !timerStop) timer += dt;
    // Within 7 of the target the wait begins, and randomNav() is asked each frame until the timer
    // reaches 10. If it draws the same waypoint again, the distance stays short and another wait
    // follows.
    if (distanceWaypoint < kNearWaypoint && !attackingPlayer && stopFollow) {
        timerOnOff = true;
        randomNav();
    }
    // Must come after randomNav(), which acts in the very frame the timer reaches 10. Reset first,
    // the timer would read 0 there and no new waypoint would be drawn.
    if (timer >= kWaypointWait) {
        timer = 0.0f;
        timerOnOff = false;
    }

    if (target) {
        navComponent->setDestination(target->transform().position());
        if (!seePlayer) {
            // waypointStop is on while a leg is under way, so these two calls run once at
            // departure and once at arrival. The wait already starts at 7, and arrival counts
            // below 3, so the creature walks the last stretch with the timer running.
            if (distanceWaypoint > kArriving && !timerOnOff && !waypointStop) {
                footsteps();
                waypointStop = true;
            } else if (distanceWaypoint < kArriving && timerOnOff && waypointStop) {
                engine::logDebug("15");
                footsteps();
                waypointStop = false;
            }
        }
    }
    // The end of a chase: stopFollow is off only after a sighting within seeRange, and setting it
    // here makes the block run once. The creature then stands until a routine or a waypoint draw
    // gives it speed again.
    if (!seePlayer && !stopFollow) {
        startRoutine(stopfollowPlayer());
        stopFollow = true;
        idleQuiet();
        navComponent->speed = 0.0f;
        FollowPlayer = false;
    }
    // Clearing stopFollow is what lets the block above fire once seePlayer drops. Beyond seeRange
    // the player stays the target, but stopFollow and the speed are left alone.
    if (seePlayer) {
        target = player;
        if (distance < seeRange) {
            stopFollow = false;
            if (!attackingPlayer) followPlayer();
        }
    }

    // Cast before the turn below, which needs this frame's PlayerVisible; the branches above have
    // worked with the value of the frame before.
    sightRay();
    doorRay();

    // For a player who is close and remembered but not met by the ray: the body is turned by hand
    // until the sight ray can find him.
    if (seePlayer && !PlayerVisible && distance < attackRange) {
        const engine::Vec3 to = target->transform().position() - transform().position();
        // A zero vector has no direction to look along. The turn covers a share of the remaining
        // angle: at a speed of 0.1 and a dt of 0.02 that is 0.002 of it per frame.
        if (math::sqrMagnitude(to) > 0.0f)
            transform().setRotation(
                math::slerp(transform().rotation(), math::lookRotation(to), dt * RobotRotatespeed));
        navComponent->stoppingDistance = closeStop();
    }

    // This counts time and not lack of movement; it goes back to 0 here and when
    // randomNavAfterAttack() finishes. It keeps rising during a chase, where FollowPlayer only
    // holds back the new draw.
    if (StucktimerOnOff) {
        Stucktimer += dt;
        if (Stucktimer > kStuck && !FollowPlayer) {
            Stucktimer = 0.0f;
            startRoutine(randomNavAfterAttack());
        }
    }
}

// What the ray meets matters only to a chaser that already sees the player: otherwise it is not cast.
void AIfollow::sightRay() {
    const auto& at = yellowRay1->transform();
    if (!seePlayer) return;
    const auto hit = engine::physics::raycast(at.position(), at.forward(), yellowRayLenght);
    // A ray that meets nothing leaves PlayerVisible as it was; it takes another object in the way
    // to clear it.
    if (!hit || !hit->gameObject) return;
    if (hit->gameObject->compareTag(game::tags::kPlayer)) {
        DoorClosedVisible = false;
        PlayerVisible = true;
        DoorOpenVisible = false;
        playerVisibleTimer = kRemember;
    } else {
        PlayerVisible = false;
    }
}

void AIfollow::openDoor(engine::GameObject& door, const char* clip) {
    guardedStep(*this, "door", [&] { door.get<engine::Animation>()->play(clip); });
}

// The tag of the object ahead decides which clip opens it. A pause of 3 s runs down while a closed
// door stays in the ray, and the door opens when the pause drops below zero. A ray that meets
// nothing returns early and leaves the pauses where they stood.
void AIfollow::doorRay() {
    const auto& at = yellowRay2->transform();
    const auto hit = engine::physics::raycast(at.position(), at.forward(), kDoorRay);
    if (!hit || !hit->gameObject) return;
    engine::GameObject& door = *hit->gameObject;
    const float dt = engine::time().deltaTime();
    // Takes the pause by reference, since inner doors and garderob doors have one each. It acts
    // only while stopFollow is set; in a chase the pause is left to the caller.
    const auto restartIfPatrolling = [&](float& pause) {
        if (!stopFollow) return;
        idleQuiet();
        pause = kDoorPause;
    };
    // The two modes know different tags: without sight of the player the garderob doors count as
    // any other object, and with it they are opened too.
    if (!seePlayer) {
        if (door.compareTag(game::tags::kDoorClosed)) {
            seeClosedDoorTimer -= dt;
            guardedStep(*this, "door: idle", [&] { anim(animationHolder).crossFade(creatureClips::kIdle); });
            if (seeClosedDoorTimer < 0.0f) {
                openDoor(door, creatureClips::kInnerdoorOpen);
                restartIfPatrolling(seeClosedDoorTimer);
            }
        } else if (door.compareTag(cre::tags::kDoorLeftClosed)) {
            seeClosedDoorTimer -= dt;
            if (seeClosedDoorTimer < 0.0f) {
                openDoor(door, creatureClips::kInnerdoorLeftOpen);
                restartIfPatrolling(seeClosedDoorTimer);
            }
        } else {
            // Any other object in the ray refills the pause, so a door has to stay in view for the
            // whole 3 s in one go.
            seeClosedDoorTimer = kDoorPause;
        }
        return;
    }
    const auto standing = [&] {
        if (!moving()) idleQuiet();
    };
    if (door.compareTag(game::tags::kDoorClosed)) {
        seeClosedDoorTimer -= dt;
        standing();
        if (seeClosedDoorTimer < 0.0f) {
            openDoor(door, creatureClips::kInnerdoorOpen);
            restartIfPatrolling(seeClosedDoorTimer);
        }
    } else if (door.compareTag(cre::tags::kGarderobDoorV)) {
        seeClosedGarderobDoorTimer -= dt;
        standing();
        if (seeClosedGarderobDoorTimer < 0.0f) {
            // Refilled here as well, because restartIfPatrolling() does nothing during a chase.
            // Otherwise the pause would stay below zero and the clip would be played again on the
            // next frame.
            seeClosedGarderobDoorTimer = kDoorPause;
            openDoor(door, creatureClips::kVgarderobDoorOpen);
            restartIfPatrolling(seeClosedGarderobDoorTimer);
        }
    } else if (door.compareTag(cre::tags::kGarderobDoorH)) {
        engine::logDebug("See garderobDoor");
        seeClosedGarderobDoorTimer -= dt;
        standing();
        if (seeClosedGarderobDoorTimer < 0.0f) {
            seeClosedGarderobDoorTimer = kDoorPause;
            engine::logDebug("See Closed Door");
            openDoor(door, creatureClips::kHgarderobDoorOpen);
            engine::logDebug("Öppnar flera ggr!!!");
            restartIfPatrolling(seeClosedGarderobDoorTimer);
        }
    } else {
        seeClosedDoorTimer = kDoorPause;
        return;
    }
    // Reached only when one of the three door tags matched, as the last else has returned. A
    // chaser held up by a door goes idle and silent.
    if (!stopFollow) idleQuiet();
}

// An attackRange of 4 gives 3; one of 6 gives 5, cut to 4.5; one of 0.5 gives -0.5, raised to 0,
// so the stopping distance is not negative.
float AIfollow::closeStop() const {
    return std::clamp(attackRange - kStrikeMargin, 0.0f, kCloseStop);
}

// Called frame after frame during a chase, so maniacSeePlayer limits the scream and the fast
// breath to its beginning; stopfollowPlayer() clears the flag for the next one.
void AIfollow::followPlayer() {
    if (monsterIsFreezed) return;
    if (!maniacSeePlayer) {
        maniacSeePlayer = true;
        guardedStep(*this, "followPlayer: breathSoundHolder",
                    [&] { breathSoundHolder->get<maniacBreath>()->maniacBreathFast(); });
        guardedStep(*this, "followPlayer: screamSoundHolder",
                    [&] { screamSoundHolder->get<maniacScream>()->maniacSeePlayer(); });
    }
    guardedStep(*this, "followPlayer: footsteps", [&] { source().clip = maniacFootstepsFollow; });
    navComponent->stoppingDistance = closeStop();
    navComponent->speed = kFollowSpeed;
    if (!moving()) {
        idleQuiet();
    } else {
        guardedStep(*this, "followPlayer: walk", [&] {
            anim(animationHolder).crossFade(creatureClips::kWalk);
            // update() has called footsteps() earlier in the frame, which set the pace to 1.4;
            // setting it after that is what makes the chase pace of 2 last.
            anim(animationHolder).state(creatureClips::kWalk).speed = kFollowPace;
        });
    }
    startHittingPlayer = false;
}

void AIfollow::randomNav() {
    // Before the 10 s are up a call does no more than mark the wait.
    if (monsterIsFreezed || !timerOnOff) return;
    waypointWaitTime = true;
    if (timer < kWaypointWait) return;
    navComponent->speed = 0.0f;
    footsteps();
    // The draw is handed over in number, which newNav() reads.
    number = static_cast<float>(engine::random().range(1, kPatrolWaypoints));
    newNav();
}

// Takes number as the waypoint itself, not as one of two draws: 7 means nav7 here, while
// targetByDraw(7) means waypoint 4. A number outside 1 ... 19 keeps the target, but the patrol
// speed is set all the same.
void AIfollow::newNav() {
    navComponent->speed = kPatrolSpeed;
    waypointWaitTime = false;
    const int n = static_cast<int>(number);
    if (n >= 1 && n <= kWaypoints) target = nav(n);
}

engine::Routine AIfollow::attackPlayer() {
    if (monsterIsFreezed) co_return;
    FollowPlayer = false;
    if (!stopHittingPlayer) {
        guardedStep(*this, "attackPlayer", [&] {
            anim(animationHolder).state(creatureClips::kAttack).speed = kAttackPace;
            anim(animationHolder).crossFade(creatureClips::kAttack);
        });
        // The swing runs for half a second before startHittingPlayer goes on; followPlayer() turns
        // it off again.
        co_await engine::seconds(kAIfollowStrikeWait);
        guardedStep(*this, "attackPlayer: source", [&] { source().stop(); });
        startHittingPlayer = true;
    } else {
        startHittingPlayer = false;
        guardedStep(*this, "attackPlayer: source", [&] { source().stop(); });
    }
    // Comes after the wait, so in the striking case this routine leaves the agent its speed for
    // the first 0.5 s.
    navComponent->speed = 0.0f;
}

engine::Routine AIfollow::stopfollowPlayer() {
    if (monsterIsFreezed) co_return;
    if (maniacSeePlayer) {
        maniacSeePlayer = false;
        guardedStep(*this, "stopfollowPlayer: breathSoundHolder",
                    [&] { breathSoundHolder->get<maniacBreath>()->maniacBreathSlow(); });
    }
    timerStop = false;
    waypointWaitTime = true;
    // 5 s here and 10 s in the routine started next: this path gives the speed back about 15 s
    // after the chase is lost. A freeze during this wait is caught by the test at the start of
    // that routine.
    co_await engine::seconds(kLostWait);
    startRoutine(randomNavAfterAttack());
    FollowPlayer = false;
}

engine::Routine AIfollow::randomNavAfterAttack() {
    if (monsterIsFreezed) co_return;
    FollowPlayer = false;
    stopFollow = true;
    // The target changes before the wait and the speed after it. A draw of 39 keeps the old
    // target, which after a chase can still be the player.
    number = static_cast<float>(engine::random().range(1, kMoveOnDraws));
    targetByDraw(static_cast<int>(number));
    co_await engine::seconds(kMoveOnWait);
    navComponent->speed = kPatrolSpeed;
    footsteps();
    // Until this is cleared, update() draws no waypoint on its own.
    attackingPlayer = false;
    engine::logDebug("Now Move On!!");
    Stucktimer = 0.0f;
}

engine::Routine AIfollow::stopAndAttack() {
    co_await engine::seconds(3.0f);
    // turnedOnce_ stays on for 6 s, so another run whose 3 s end within that time makes no turn.
    if (!turnedOnce_) {
        const engine::Vec3 to = target->transform().position() - transform().position();
        // One single step, limited in degrees, hence kRad2Deg: a speed of 0.1 and a dt of 0.02
        // allow about 0.11 degrees.
        transform().setRotation(
            math::rotateTowards(transform().rotation(), math::lookRotation(to),
                                engine::time().deltaTime() * RobotRotatespeed * math::kRad2Deg));
        turnedOnce_ = true;
        co_await engine::seconds(6.0f);
        turnedOnce_ = false;
    }
}

// Waits and logs; it changes no state.
engine::Routine AIfollow::afterFollow() {
    co_await engine::seconds(8.0f);
    engine::logDebug("Now Move On!!");
}

ENGINE_REGISTER(AIfollow);
