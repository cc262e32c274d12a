#pragma once
// The electric door's watcher: no state tag; it knows whether the door is open and lets the player
// through while it opens. Its close is seen on every frame of the clip, without sound or delay.
#include "engine/audio/AudioClip.h"
#include "engine/content/Registry.h"
#include "game/house/DoorWatcher.h"

class openElectricDoor : public game::DoorWatcher {
public:
    bool DoorOpen = false;
    bool DoorMoving = false;  // from the open clip's first frame until its delay ends
    engine::AudioClip doorOpen;

    static void describe(engine::Schema<openElectricDoor>& s) {
        s.field("DoorOpen", &openElectricDoor::DoorOpen)
            .field("DoorMoving", &openElectricDoor::DoorMoving)
            .field("doorOpen", &openElectricDoor::doorOpen);
    }

protected:
    const game::DoorWatcherRow& row() const override;
    void update() override;
};
