#pragma once
// The core of the two old doors: silent, their carving handed to a switch on another object, and a
// door the scene blocks reads as locked with no key every frame.
#include "engine/content/Registry.h"
#include "engine/core/GameObject.h"
#include "game/house/DoorWatcher.h"

namespace game {

class OldDoorWatcher : public DoorWatcher {
public:
    bool DoorOpen = false;
    engine::Ref<engine::GameObject> doorStop;  // carries the carving switch enableDisableCarve
    bool DoorBlocked = false;                  // set in the scene: the door reads as locked, whatever it does

protected:
    template <class Door>
    static void describeFields(engine::Schema<Door>& s) {
        s.field("DoorOpen", &Door::DoorOpen)
            .field("doorStop", &Door::doorStop)
            .field("DoorBlocked", &Door::DoorBlocked);
    }
    // The row of an old door with these clips and tags.
    static DoorWatcherRow oldDoorRow(const char* openClip, const char* closeClip, const char* openTag,
                                     const char* closedTag);
};

}  // namespace game
