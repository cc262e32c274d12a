// The hunters' door stage: three short rays in front of the hunter find a door, and its tag says
// what to do: stand and open a closed door, rattle and force a locked one or give up on it, open
// the wardrobe or hatch a followed player hides behind. Opening is playing the door's own clip;
// the door's watcher then re-tags it.
#include "engine/animation/Animation.h"
#include "engine/core/Api.h"
#include "engine/physics/Physics.h"
#include "game/house/DoorVocabulary.h"
#include "game/hunters/HunterBlackboard.h"
#include "game/shared/Vocabulary.h"

namespace game {

namespace {

constexpr float kDoorReach = 3.0f;
constexpr float kOpenClosedAfter = 2.0f;
constexpr float kRattleUntil = 2.0f;
constexpr float kForceLockedAfter = 4.0f;
constexpr float kGiveUpAfter = 10.0f;

void playOn(engine::GameObject& door, const char* clip) {
    door.get<engine::Animation>()->play(clip);
}

// These two stay locked for the hunters: they are passed by as any other object.
bool leftLocked(const engine::GameObject& door) {
    return door.name == doors::names::kCellarDoor || door.name == doors::names::kShedDoorHolder;
}

}  // namespace

void HunterBlackboard::doorHandling() {
    const auto door = doorInFront();
    if (!door) {
        hexinaSeeDoor = false;
        hexinaNOTSeeDoor = true;
        hexinaSeeLockedDoor = false;
        stopSeeLockedDoor = false;
        return;
    }
    if (hitByGun || getStunned) return;
    if (door->compareTag(tags::kInnerDoorClosed)) {
        closedDoor(*door);
    } else if (door->compareTag(tags::kInnerDoorLocked) && !leftLocked(*door)) {
        // Given up on, a locked door is ignored until the reset or until no door is in front of her.
        if (!stopSeeLockedDoor) lockedDoor(*door);
    } else if (door->compareTag(doors::tags::kGardeClosed)) {
        hidingPlace(*door, doors::clips::kOpenGardedoor);
    } else if (door->compareTag(doors::tags::kLuckaLClosed)) {
        hidingPlace(*door, doors::clips::kLuckaLOpen);
    } else {
        doorLeftBehind();
    }
}

// Straight ahead along the ray holder first, then half right, then half left; the first hit decides.
engine::Ref<engine::GameObject> HunterBlackboard::doorInFront() const {
    const engine::Transform& ray = doorRay->transform();
    const engine::Transform& body = transform();
    const engine::Vec3 origin = ray.position();
    for (const engine::Vec3& direction :
         {ray.forward(), body.forward() + body.right(), body.forward() - body.right()})
        if (const auto hit =
                engine::physics::raycast(origin, direction, kDoorReach, engine::physics::kAllLayers))
            return hit->gameObject;
    return {};
}

// Seeing the player she keeps going, but the door timer runs all the same.
void HunterBlackboard::closedDoor(engine::GameObject& door) {
    hexinaSeeDoor = true;
    hexinaNOTSeeDoor = false;
    if (!seePlayer) navComponent->speed = 0.0f;
    seeClosedDoorTimer += stepTime();
    standAtDoor();
    if (seeClosedDoorTimer >= kOpenClosedAfter) {
        playOn(door, doors::clips::kHouseDoorOpen);
        freeWay(false);
        seeClosedDoorTimer = 0.0f;
    }
}

// Rattling at first, silent for a while, then forcing it every step until it gives or she gives up.
void HunterBlackboard::lockedDoor(engine::GameObject& door) {
    hexinaNOTSeeDoor = false;
    hexinaSeeLockedDoor = true;
    seeClosedDoorTimer += stepTime();
    if (!seePlayer) navComponent->speed = 0.0f;
    standAtDoor();
    if (seeClosedDoorTimer <= kRattleUntil) playOn(door, doors::clips::kHouseDoorLocked);
    if (seeClosedDoorTimer < kForceLockedAfter) return;
    playOn(door, doors::clips::kHouseDoorOpen);
    freeWay(false);
    if (seeClosedDoorTimer < kGiveUpAfter) return;
    hexinaSeeLockedDoor = false;
    stopSeeLockedDoor = true;
    seeClosedDoorTimer = 0.0f;
    hexinaHearObject = false;
    drawWaypoint(1);
    newNav();
}

// A wardrobe or hatch matters only to a hunter following a player she no longer sees.
void HunterBlackboard::hidingPlace(engine::GameObject& door, const char* openClip) {
    hexinaSeeDoor = true;
    hexinaNOTSeeDoor = false;
    if (!hexinaIsFollow) return;
    if (seePlayer) {
        timerSee = 0.0f;
        seePlayerTimer = false;
        safeTimer = 0.0f;
        return;
    }
    if (playerHiding) {
        navComponent->speed = 0.0f;
        seeClosedDoorTimer += stepTime();
        standAtDoor();
        if (seeClosedDoorTimer >= kOpenClosedAfter) {
            playOn(door, openClip);
            freeWay(false);
            seeClosedDoorTimer = 0.0f;
        }
    }
    seePlayerTimer = true;
}

// Once per stretch without doors the walk is set back to what she is doing.
void HunterBlackboard::doorLeftBehind() {
    if (hexinaNOTSeeDoor) return;
    hexinaSeeDoor = false;
    hexinaNOTSeeDoor = true;
    hexinaSeeLockedDoor = false;
    stopSeeLockedDoor = false;
    freeWay(true);
}

// Standing still at a door: no speed, and the idle clip unless a clip of his firing plays.
void HunterBlackboard::standAtDoor() {
    if (agentMoving()) return;
    navComponent->speed = 0.0f;
    if (!clipHeld()) animationHolder->get<engine::Animation>()->crossFade(profile().idleClip);
}

// The speed and gait of the walk she is on. His firing keeps both as they are; the clip speed
// follows regardless. Past the last door, following walks whether she is moving yet or not.
void HunterBlackboard::freeWay(bool walkWhileFollowing) {
    const HunterProfile& p = profile();
    auto anim = animationHolder->get<engine::Animation>();
    if (!clipHeld()) {
        navComponent->speed = hexinaIsFollow ? hexinasFollowSpeed : walkSpeed;
        const bool walk = agentMoving() || (walkWhileFollowing && hexinaIsFollow);
        anim->crossFade(walk ? p.walkClip : p.idleClip);
    }
    anim->state(p.walkClip).speed = hexinaIsFollow ? hexinasAnimFollowSpeed : walkAnimSpeed;
}

engine::Routine HunterBlackboard::resetLockedDoorSee() {
    co_await engine::seconds(0.5f);
    stopSeeLockedDoor = false;
}

}  // namespace game
