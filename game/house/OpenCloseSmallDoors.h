#pragma once
// The small doors' watcher: one open sound, and only the player passes through the moving leaf
// (with his own capsule); the rattle latch ends with its own delay, not with a close.
#include "engine/audio/AudioClip.h"
#include "engine/content/Registry.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "game/house/DoorWatcher.h"

class OpenCloseSmallDoors : public game::DoorWatcher {
public:
    bool DoorOpen = false;
    bool DoorMoving = false;
    engine::Ref<engine::NavMeshObstacle> Innerdoor;  // carves while the door is open
    engine::AudioClip doorOpen;
    engine::AudioClip doorClose;
    bool doorLocked = false;  // rattle latch
    engine::AudioClip doorLockedLjud;
    engine::Ref<engine::NavMeshObstacle> obs;  // the door's own obstacle, off in practice

    static void describe(engine::Schema<OpenCloseSmallDoors>& s);

protected:
    const game::DoorWatcherRow& row() const override;
};
