#pragma once
// A cabinet door's watcher; the hunters open it too.
// Like every cupboard door, its leaf collides with nothing while it moves.
#include "engine/audio/AudioClip.h"
#include "engine/content/Registry.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "game/house/DoorWatcher.h"

class openCloseCabinetdoor : public game::DoorWatcher {
public:
    bool DoorOpen = false;
    engine::Ref<engine::NavMeshObstacle> gardedoor;  // carves while the door is open
    engine::AudioClip doorLjud;
    engine::AudioClip doorLjudClose;

    static void describe(engine::Schema<openCloseCabinetdoor>& s);

protected:
    const game::DoorWatcherRow& row() const override;
};
