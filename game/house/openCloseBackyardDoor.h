#pragma once
// The backyard door's watcher: open and closed with the pass-through, and the baby's walk
// into the shut door opens the door's animation holder.
#include "engine/audio/AudioClip.h"
#include "engine/content/Registry.h"
#include "engine/core/GameObject.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "game/house/DoorWatcher.h"

class openCloseBackyardDoor : public game::DoorWatcher {
public:
    engine::Ref<engine::GameObject> animHolder;  // plays the door's open clip for the baby
    bool DoorOpen = false;
    bool DoorMoving = false;
    engine::Ref<engine::NavMeshObstacle> Innerdoor;  // carves while the door is open
    engine::AudioClip doorOpen;
    engine::AudioClip doorClose;
    engine::Ref<engine::NavMeshObstacle> obs;  // the door's own obstacle, off in practice

    static void describe(engine::Schema<openCloseBackyardDoor>& s);

protected:
    const game::DoorWatcherRow& row() const override;
    void passedThrough(engine::Collider& other) override;
};
