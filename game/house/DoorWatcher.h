#pragma once
// The core of every door watcher: the component on a door, drawer, hatch or cupboard door that
// turns the clips others play on it into the door's state tag. It notices the first frame of a
// clip it expects, plays the door's sound once, tags the door "Untagged" while it moves and writes
// the new state tag when the move's delay has passed. A member is a row of data (clips, tags,
// delays and which of its own fields play the template's parts) plus a few hooks.
#include <string>
#include <utility>

#include "engine/animation/Animation.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "engine/physics/Collider.h"
#include "game/shared/guardedStep.h"

namespace game {

class DoorWatcher;
using WatcherFlag = bool DoorWatcher::*;
using WatcherSound = engine::AudioClip DoorWatcher::*;
using WatcherObstacle = engine::Ref<engine::NavMeshObstacle> DoorWatcher::*;
using WatcherObject = engine::Ref<engine::GameObject> DoorWatcher::*;
using WatcherText = std::string DoorWatcher::*;
// A field of a member's own class as the core reads it.
template <class T, class Door>
constexpr T DoorWatcher::*doorField(T Door::*field) {
    return static_cast<T DoorWatcher::*>(field);
}

// One member of the family. An empty field slot or clip means the member has no such part.
struct DoorWatcherRow {
    // Clips on the door's own clip player.
    const char* openClip = nullptr;
    const char* closeClip = nullptr;
    const char* rattleClip = nullptr;
    // State tags; the locked tag also picks the unlock sound and is written when always locked.
    // Without an open tag the door keeps no state at all.
    const char* openTag = nullptr;
    const char* closedTag = nullptr;
    const char* lockedTag = nullptr;
    // Scaled seconds from the first sighting of a clip to the new tag.
    float openDelay = 0.0f;
    float closeDelay = 0.0f;
    float rattleDelay = 0.0f;

    WatcherFlag doorOpen = nullptr;     // the watcher's view of the door
    WatcherFlag moving = nullptr;       // from a clip's first sighting until its delay ends
    WatcherFlag rattleLatch = nullptr;  // one rattle clip, one rattle sound
    WatcherSound openSound = nullptr;
    WatcherSound closeSound = nullptr;
    WatcherSound rattleSound = nullptr;
    WatcherSound unlockSound = nullptr;      // instead of the open sound while the locked tag is on
    WatcherObstacle carve = nullptr;         // carves while the door is open
    WatcherObstacle practiceOff = nullptr;   // the door's own obstacle, switched off in practice
    WatcherFlag alwaysLocked = nullptr;      // starts locked and relocks at every close
    WatcherObject lockpickTarget = nullptr;  // shown while locked, hidden when the door opens
    bool passThrough = false;                // the player walks through the leaf while it moves
    bool huntersOpen = false;                // a hunter walking into the closed door opens it

    WatcherText closedTagText = nullptr;  // the closed tag, set per door in the scene
    WatcherObject stateHolder = nullptr;  // carries the state instead of the door itself
    bool stateInName = false;             // the state is the holder's name rather than its tag
    const char* movingState = "Untagged";
    bool closeClearsRattle = true;        // the close delay also ends a pending rattle
    bool passThroughPlayerOnly = false;   // a still door becomes solid again for the player alone
    bool leafOffWhileMoving = false;      // nothing collides with the leaf while it moves
    WatcherObject carveSwitch = nullptr;  // carries the enableDisableCarve that carves for the door
    WatcherFlag blocked = nullptr;        // overrides the state with the blocked tag every frame
    const char* blockedTag = nullptr;
    float blockedCloseDelay = 0.0f;     // a blocked door's close only brings the leaf back
    WatcherFlag huntersGate = nullptr;  // the hunters open it only while this is set
};

class DoorWatcher : public engine::Behaviour {
public:
    engine::Routine timerDooropen();
    engine::Routine timerDoorclosed();
    engine::Routine timerDoorlocked();

protected:
    virtual const DoorWatcherRow& row() const = 0;
    // Hooks for the members whose moves touch more than the door.
    virtual void moveStarted(bool opening) {}
    virtual void openDelayEnded() {}
    virtual void closeDelayEnded() {}
    virtual void passedThrough(engine::Collider& other) {}

    void start() override;
    void update() override;  // the clip check
    void onTriggerEnter(engine::Collider& other) override;

    template <class Fn>
    void step(const char* where, Fn&& fn) {
        game::guardedStep(*this, where, std::forward<Fn>(fn));
    }
    void playOnce(WatcherSound sound);
    bool practice() const;
    // The door's closed state: the row's, or the one the scene set for this door.
    const char* closedTag() const;
    // The object whose tag (or name) is the door's state.
    engine::GameObject& stateObject() const;
    void setState(const char* state);

private:
    void watchClips(const DoorWatcherRow& r, const engine::Animation& anim);
    void setMoving(bool on);
    void setCarving(bool on);
    void setCarveSwitch(bool open);
    void setLeaf(bool on);
    void showLockpickTarget(bool on);
    bool alwaysLocked() const;
    // The leaf: the door's own solid collider, beside its trigger volume.
    engine::Collider& leaf() const;

    engine::Ref<engine::Animation> animation_;  // the clips it watches, every frame
};

}  // namespace game
