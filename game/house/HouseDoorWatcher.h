#pragma once
// The house doors with a locked rattle share the first fields of the door template, and the parts
// of the template those fields play; each member adds its own after them.
#include "engine/audio/AudioClip.h"
#include "engine/content/Registry.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "game/house/DoorWatcher.h"

namespace game {

class HouseDoorWatcher : public DoorWatcher {
public:
    bool DoorOpen = false;    // from the open clip's first frame until the close clip's
    bool DoorMoving = false;  // from a clip's first frame until its delay ends
    engine::Ref<engine::NavMeshObstacle> Innerdoor;  // carves while the door is open
    engine::AudioClip doorOpen;
    engine::AudioClip doorClose;
    engine::AudioClip doorLockedLjud;
    engine::AudioClip doorUnLockedLjud;  // a locked door being opened
    bool doorLocked = false;             // rattle latch

protected:
    template <class Door>
    static void describeHouseDoor(engine::Schema<Door>& s) {
        s.field("DoorOpen", &Door::DoorOpen)
            .field("DoorMoving", &Door::DoorMoving)
            .field("Innerdoor", &Door::Innerdoor)
            .field("doorOpen", &Door::doorOpen)
            .field("doorClose", &Door::doorClose)
            .field("doorLockedLjud", &Door::doorLockedLjud)
            .field("doorUnLockedLjud", &Door::doorUnLockedLjud)
            .field("doorLocked", &Door::doorLocked);
    }
};

// A member's row with the shared fields in their slots, and the pass-through every one of them has.
DoorWatcherRow houseDoorRow(DoorWatcherRow row);

}  // namespace game
