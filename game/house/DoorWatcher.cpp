#include "game/house/DoorWatcher.h"

#include <typeinfo>

#include "engine/animation/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Api.h"
#include "engine/physics/Physics.h"
#include "game/house/DoorVocabulary.h"
#include "game/shared/SettingsKeys.h"
#include "game/shared/Vocabulary.h"

namespace game {

void DoorWatcher::start() {
    const DoorWatcherRow& r = row();
    if (r.practiceOff && engine::settings().getInt(keys::kDifficulty) == 4) {
        auto& obs = this->*r.practiceOff;
        obs = get<engine::NavMeshObstacle>();
        obs->setEnabled(false);
    }
    if (alwaysLocked()) {
        gameObject().tag = r.lockedTag;
        showLockpickTarget(true);
    }
}

// Each branch acts on the first frame that shows its clip, because it flips the flag it tests; a
// clip that plays on does nothing more.
void DoorWatcher::update() {
    const DoorWatcherRow& r = row();
    auto& anim = *get<engine::Animation>();
    bool& open = this->*r.doorOpen;
    if (!open && anim.isPlaying(r.openClip)) {
        // A hunter forcing a locked door is heard unlocking it.
        const bool locked = r.unlockSound && r.lockedTag && gameObject().compareTag(r.lockedTag);
        playOnce(locked ? r.unlockSound : r.openSound);
        open = true;
        setMoving(true);
        gameObject().tag = tags::kUntagged;
        setCarving(enabled());
        startRoutine(timerDooropen());
        showLockpickTarget(false);
        moveStarted(true);
    }
    if (open) {
        // The same frame may see a close right after the open.
        if (!anim.isPlaying(r.closeClip)) return;
        playOnce(r.closeSound);
        open = false;
        setMoving(true);
        gameObject().tag = tags::kUntagged;
        startRoutine(timerDoorclosed());
        moveStarted(false);
    }
    if (r.rattleClip && r.rattleLatch && !(this->*r.rattleLatch) && anim.isPlaying(r.rattleClip)) {
        this->*r.rattleLatch = true;
        playOnce(r.rattleSound);
        startRoutine(timerDoorlocked());
    }
}

// A delay is never cancelled: one that started before a later move still writes its tag.
engine::Routine DoorWatcher::timerDooropen() {
    co_await engine::seconds(row().openDelay);
    gameObject().tag = row().openTag;
    setMoving(false);
}

engine::Routine DoorWatcher::timerDoorclosed() {
    co_await engine::seconds(row().closeDelay);
    const DoorWatcherRow& r = row();
    if (alwaysLocked()) {
        gameObject().tag = r.lockedTag;
        showLockpickTarget(true);
    } else {
        gameObject().tag = r.closedTag;
    }
    setCarving(!enabled());
    if (r.rattleLatch) this->*r.rattleLatch = false;
    setMoving(false);
    closeDelayEnded();
}

engine::Routine DoorWatcher::timerDoorlocked() {
    co_await engine::seconds(row().rattleDelay);
    this->*row().rattleLatch = false;
}

void DoorWatcher::onTriggerEnter(engine::Collider& other) {
    const DoorWatcherRow& r = row();
    if (r.passThrough) {
        const bool moving = r.moving && this->*r.moving;
        // Only the player walks through a swinging leaf; a still door is solid for everyone again.
        if (!moving)
            engine::physics::ignoreCollision(leaf(), other, false);
        else if (other.gameObject().compareTag(tags::kPlayer))
            engine::physics::ignoreCollision(leaf(), other, true);
    }
    if (r.huntersOpen && gameObject().compareTag(r.closedTag)) {
        const auto& walker = other.gameObject();
        if (walker.compareTag(doors::tags::kHexina) || walker.compareTag(doors::tags::kGranpa))
            get<engine::Animation>()->play(r.openClip);
    }
}

void DoorWatcher::playOnce(WatcherSound sound) {
    if (sound) get<engine::AudioSource>()->playOneShot(this->*sound);
}

void DoorWatcher::setMoving(bool on) {
    if (row().moving) this->*row().moving = on;
}

void DoorWatcher::setCarving(bool on) {
    if (row().carve) (this->*row().carve)->carving = on;
}

// Most doors have no lock-pick target; only a padlocked one names it.
void DoorWatcher::showLockpickTarget(bool on) {
    if (!row().lockpickTarget) return;
    if (const auto& target = this->*row().lockpickTarget) target->setActive(on);
}

bool DoorWatcher::alwaysLocked() const {
    return row().alwaysLocked && this->*row().alwaysLocked;
}

engine::Collider& DoorWatcher::leaf() const {
    for (const auto& c : gameObject().getAll<engine::Collider>())
        if (!c->isTrigger) return *c;
    // No solid collider: reported like any other missing reference.
    engine::throwMissing(typeid(engine::Collider).name(), "leaf");
}

}  // namespace game
