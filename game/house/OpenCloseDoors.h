#pragma once
// The house door's watcher: the full door template, with the locked rattle, the lock-pick target
// of a door that is always locked, and hunters who open a closed door by walking into it.
#include "engine/audio/AudioClip.h"
#include "engine/content/Registry.h"
#include "engine/core/GameObject.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "game/house/DoorWatcher.h"

class OpenCloseDoors : public game::DoorWatcher {
public:
    bool DoorOpen = false;    // from the open clip's first frame until the close clip's
    bool DoorMoving = false;  // from a clip's first frame until its delay ends
    engine::Ref<engine::NavMeshObstacle> Innerdoor;  // carves while the door is open
    engine::AudioClip doorOpen;
    engine::AudioClip doorClose;
    engine::AudioClip doorLockedLjud;
    engine::AudioClip doorUnLockedLjud;        // a locked door being opened
    bool doorLocked = false;                   // rattle latch
    engine::Ref<engine::NavMeshObstacle> obs;  // the door's own obstacle, off in practice
    engine::Ref<engine::GameObject> lockpickCollider;
    bool doorAlwaysLocked = false;

    static void describe(engine::Schema<OpenCloseDoors>& s);

protected:
    const game::DoorWatcherRow& row() const override;
};
