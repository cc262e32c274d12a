#pragma once
// An old door's watcher: silent, its carving handed to a switch on another object, and a door
// the scene blocks reads as locked with no key every frame.
#include "engine/content/Registry.h"
#include "engine/core/GameObject.h"
#include "game/house/DoorWatcher.h"

class OpenCloseOldDoor : public game::DoorWatcher {
public:
    bool DoorOpen = false;
    engine::Ref<engine::GameObject> doorStop;  // carries the carving switch enableDisableCarve
    bool DoorBlocked = false;                  // set in the scene: the door reads as locked, whatever it does

    static void describe(engine::Schema<OpenCloseOldDoor>& s);

protected:
    const game::DoorWatcherRow& row() const override;
};
