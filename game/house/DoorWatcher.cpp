#include "game/house/DoorWatcher.h"

#include <typeinfo>

#include "engine/animation/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Api.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"
#include "game/house/DoorVocabulary.h"
#include "game/house/enableDisableCarve.h"
#include "game/shared/SettingsKeys.h"
#include "game/shared/Vocabulary.h"

namespace game {

namespace {}  // namespace

void DoorWatcher::start() {
    const DoorWatcherRow& r = row();
    if (r.practiceOff && practice()) {
        auto& obs = this->*r.practiceOff;
        obs = get<engine::NavMeshObstacle>();
        step("start: obs", [&] { obs->setEnabled(false); });
    }
    if (alwaysLocked()) {
        setState(r.lockedTag);
        showLockpickTarget(true);
    }
}

void DoorWatcher::update() {
    const DoorWatcherRow& r = row();
    const auto& anim = *getKept(animation_);
    // Every clip branch needs one of the door's clips playing; most doors stand still all frame.
    if (anim.isPlaying()) watchClips(r, anim);
    if (r.blocked && this->*r.blocked) setState(r.blockedTag);
}

// Each branch acts on the first frame that shows its clip, because it flips the flag it tests; a
// clip that plays on does nothing more.
void DoorWatcher::watchClips(const DoorWatcherRow& r, const engine::Animation& anim) {
    bool& open = this->*r.doorOpen;
    if (!open && anim.isPlaying(r.openClip)) {
        // A hunter forcing a locked door is heard unlocking it.
        const bool locked = r.unlockSound && r.lockedTag && stateObject().compareTag(r.lockedTag);
        playOnce(locked ? r.unlockSound : r.openSound);
        open = true;
        setMoving(true);
        setLeaf(false);
        setState(r.movingState);
        setCarving(enabled());
        setCarveSwitch(true);
        startRoutine(timerDooropen());
        showLockpickTarget(false);
        moveStarted(true);
    }
    // The same frame may see a close right after the open.
    if (open && anim.isPlaying(r.closeClip)) {
        playOnce(r.closeSound);
        open = false;
        setMoving(true);
        setLeaf(false);
        setState(r.movingState);
        setCarveSwitch(false);
        startRoutine(timerDoorclosed());
        moveStarted(false);
    }
    if (!open && r.rattleClip && r.rattleLatch && !(this->*r.rattleLatch) && anim.isPlaying(r.rattleClip)) {
        this->*r.rattleLatch = true;
        playOnce(r.rattleSound);
        startRoutine(timerDoorlocked());
    }
}

// A delay is never cancelled: one that started before a later move still writes its tag.
engine::Routine DoorWatcher::timerDooropen() {
    co_await engine::seconds(row().openDelay);
    setState(row().openTag);
    setMoving(false);
    setLeaf(true);
    openDelayEnded();
}

engine::Routine DoorWatcher::timerDoorclosed() {
    const DoorWatcherRow& r = row();
    if (r.blocked && this->*r.blocked) {
        co_await engine::seconds(r.blockedCloseDelay);
        setLeaf(true);
        co_return;
    }
    co_await engine::seconds(r.closeDelay);
    if (alwaysLocked()) {
        setState(r.lockedTag);
        showLockpickTarget(true);
    } else {
        setState(closedTag());
    }
    setCarving(!enabled());
    if (r.rattleLatch && r.closeClearsRattle) this->*r.rattleLatch = false;
    setMoving(false);
    setLeaf(true);
    closeDelayEnded();
}

engine::Routine DoorWatcher::timerDoorlocked() {
    co_await engine::seconds(row().rattleDelay);
    this->*row().rattleLatch = false;
}

void DoorWatcher::onTriggerEnter(engine::Collider& other) {
    const DoorWatcherRow& r = row();
    const bool player = other.gameObject().compareTag(tags::kPlayer);
    if (r.passThrough) {
        const bool moving = r.moving && this->*r.moving;
        step("onTriggerEnter: leaf", [&] {
            if (r.passThroughPlayerOnly) {
                // The small doors let the player's own capsule through, and leave everyone else be.
                if (player)
                    engine::physics::ignoreCollision(
                        leaf(), *other.gameObject().get<engine::CharacterController>(), moving);
            } else if (!moving) {
                // A still door is solid for everyone again; only the player walks through a moving leaf.
                engine::physics::ignoreCollision(leaf(), other, false);
            } else if (player) {
                engine::physics::ignoreCollision(leaf(), other, true);
            }
        });
        passedThrough(other);
    }
    if (r.huntersOpen && (!r.huntersGate || this->*r.huntersGate) && stateObject().compareTag(closedTag())) {
        const auto& walker = other.gameObject();
        if (walker.compareTag(doors::tags::kHexina) || walker.compareTag(doors::tags::kGranpa))
            get<engine::Animation>()->play(r.openClip);
    }
}

void DoorWatcher::playOnce(WatcherSound sound) {
    if (sound) get<engine::AudioSource>()->playOneShot(this->*sound);
}

bool DoorWatcher::practice() const {
    return engine::settings().getInt(keys::kDifficulty) == game::keys::kDifficultyPractice;
}

const char* DoorWatcher::closedTag() const {
    return row().closedTagText ? (this->*row().closedTagText).c_str() : row().closedTag;
}

engine::GameObject& DoorWatcher::stateObject() const {
    return row().stateHolder ? *(this->*row().stateHolder) : gameObject();
}

void DoorWatcher::setState(const char* state) {
    if (!row().openTag) return;
    step("state", [&] {
        auto& holder = stateObject();
        (row().stateInName ? holder.name : holder.tag) = state;
    });
}

void DoorWatcher::setMoving(bool on) {
    if (row().moving) this->*row().moving = on;
}

void DoorWatcher::setCarving(bool on) {
    if (row().carve) step("carving", [&] { (this->*row().carve)->carving = on; });
}

// The old doors hand their carving to a switch on another object, told at the start of each move.
void DoorWatcher::setCarveSwitch(bool open) {
    if (row().carveSwitch)
        step("doorStop",
             [&] { (this->*row().carveSwitch)->get<enableDisableCarve>()->doorOpenCarve = open; });
}

void DoorWatcher::setLeaf(bool on) {
    if (row().leafOffWhileMoving) step("leaf", [&] { leaf().setEnabled(on); });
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
