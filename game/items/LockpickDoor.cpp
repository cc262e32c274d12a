/*
 * Turns a held button into progress on the padlock ahead, once the lockpick is owned. Each frame
 * update casts a short ray; a hit brings the button up and, while lockpicking is set, fills the
 * bar until unlock opens that padlock and raises skillCheck. When the ray no longer meets a
 * padlock, one pass empties the bar and puts the button, sound and animation away, so looking away
 * loses the progress.
 */
#include "game/items/LockpickDoor.h"

#include <algorithm>

#include "engine/animation/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Api.h"
#include "engine/physics/Physics.h"
#include "game/house/DoorVocabulary.h"
#include "game/house/lockHealth.h"
#include "game/items/lockpickButton.h"

namespace {

constexpr float kLockpickDoorReach = 3.0f;
constexpr int kLayers = (1 << 0) | (1 << 3);
constexpr float kStartSkill = 0.1f;
// Added to the bar's fill per second by each lock. At 0.1 a full bar takes 10 seconds, after one
// lock 0.15 takes about 6.7, and at the cap of 1 it takes one second.
constexpr float kSkillPerLock = 0.05f;
constexpr float kBestSkill = 1.0f;
constexpr char kPicklockMove[] = "PicklockMove";

}  // namespace

void LockpickDoor::start() {
    layerMask = kLayers;
    skillCheck = kStartSkill;
}

void LockpickDoor::update() {
    const engine::Transform& view = SeeRay->transform();
    const engine::Vec3 direction = view.forward();
    if (!haveFoundLockpick) return;
    const auto hit = engine::physics::raycast(view.position(), direction, kLockpickDoorReach, layerMask);
    if (hit && hit->gameObject->compareTag(game::doors::tags::kLockpickCollider)) {
        showButton(true);
        if (!seeLockFirstTime) {
            seeLockFirstTime = true;
            HoldToPickLockText->setActive(true);
        }
        seeLock = true;
        button->get<lockpickButton>()->seeLock = true;
        if (!lockpicking) return;
        buttonAnim->get<engine::Animation>()->play(kPicklockMove);
        // At skill 0.1 and a frame of 0.02 seconds the bar gains 0.002.
        lockpickBar->setFillAmount(lockpickBar->fillAmount() + skillCheck * engine::time().deltaTime());
        // The bar is clamped, so a full one reads exactly 1.
        if (lockpickBar->fillAmount() != 1.0f) return;
        lockpickBar->setFillAmount(0.0f);
        if (hit->gameObject->compareTag(game::doors::tags::kLockpickCollider)) unlock(*hit->gameObject);
        return;
    }
    // Only the frame in which the padlock is lost gets past this, so the clean-up runs once and
    // not in every idle frame.
    if (!seeLock) return;
    seeLock = false;
    button->get<lockpickButton>()->seeLock = false;
    lockpickBar->setFillAmount(0.0f);
    showButton(false);
    stopPicking();
}

void LockpickDoor::unlock(engine::GameObject& padlock) {
    padlock.get<lockHealth>()->unlockingTheDoor();
    showButton(false);
    get<engine::AudioSource>()->playOneShot(unlockDoorSound);
    // Only the button's copy of seeLock is cleared. This object's own stays set, so update still
    // does its full clean-up once the ray no longer meets a padlock.
    button->get<lockpickButton>()->seeLock = false;
    stopPicking();
    // Held at exactly 1: float steps of 0.05 would otherwise overshoot to 1.05.
    if (skillCheck < kBestSkill) skillCheck = std::min(skillCheck + kSkillPerLock, kBestSkill);
}

void LockpickDoor::showButton(bool on) {
    buttonHolder->setActive(on);
    button->setEnabled(on);
    LockpickImage->setActive(!on);
}

void LockpickDoor::stopPicking() {
    lockpicking = false;
    lockpickSound->setActive(false);
    buttonAnim->get<engine::Animation>()->stop(kPicklockMove);
}

void LockpickDoor::describe(engine::Schema<LockpickDoor>& s) {
    s.field("layerMask", &LockpickDoor::layerMask)
        .field("button", &LockpickDoor::button)
        .field("buttonHolder", &LockpickDoor::buttonHolder)
        .field("buttonAnim", &LockpickDoor::buttonAnim)
        .field("lockpickBar", &LockpickDoor::lockpickBar)
        .field("SeeRay", &LockpickDoor::SeeRay)
        .field("LockpickImage", &LockpickDoor::LockpickImage)
        .field("lockpicking", &LockpickDoor::lockpicking)
        .field("lockpickSound", &LockpickDoor::lockpickSound)
        .field("unlockDoorSound", &LockpickDoor::unlockDoorSound)
        .field("skillCheck", &LockpickDoor::skillCheck)
        .field("haveFoundLockpick", &LockpickDoor::haveFoundLockpick)
        .field("seeLock", &LockpickDoor::seeLock)
        .field("seeLockFirstTime", &LockpickDoor::seeLockFirstTime)
        .field("HoldToPickLockText", &LockpickDoor::HoldToPickLockText);
}

ENGINE_REGISTER(LockpickDoor);
