#pragma once
// The gallery doors' watcher: open and closed, no rattle and no pass-through; the obstacle
// is the gallery door's.
#include "engine/audio/AudioClip.h"
#include "engine/content/Registry.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "game/house/DoorWatcher.h"

class OpenGallerDoors : public game::DoorWatcher {
public:
    bool DoorOpen = false;
    bool DoorMoving = false;
    engine::Ref<engine::NavMeshObstacle> GallerDoor;  // carves while the door is open
    engine::AudioClip doorOpen;
    engine::AudioClip doorClose;
    engine::AudioClip doorLockedLjud;
    bool doorLocked = false;                   // cleared by every close; nothing else uses it
    engine::Ref<engine::NavMeshObstacle> obs;  // the door's own obstacle, off in practice

    static void describe(engine::Schema<OpenGallerDoors>& s);

protected:
    const game::DoorWatcherRow& row() const override;
};
