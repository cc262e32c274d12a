#pragma once
// The single train door's watcher: its state is its own tag, one sound both ways, and the hunters
// walk it open whether or not the doors are activated.
#include "engine/audio/AudioClip.h"
#include "engine/content/Registry.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "game/house/DoorWatcher.h"

class OpenCloseTrainDoor3 : public game::DoorWatcher {
public:
    bool DoorOpen = false;
    bool DoorMoving = false;
    engine::AudioClip doorOpen;                // opening and closing
    engine::Ref<engine::NavMeshObstacle> obs;  // the door's own obstacle, off in practice

    static void describe(engine::Schema<OpenCloseTrainDoor3>& s) {
        s.field("DoorOpen", &OpenCloseTrainDoor3::DoorOpen)
            .field("DoorMoving", &OpenCloseTrainDoor3::DoorMoving)
            .field("doorOpen", &OpenCloseTrainDoor3::doorOpen)
            .field("obs", &OpenCloseTrainDoor3::obs)
            .optional("its own obstacle, fetched at start and switched off in practice");
    }

protected:
    const game::DoorWatcherRow& row() const override;
};
