#pragma once
// A left-hung old door's watcher: as the old door, with its own clips and tags.
#include "engine/content/Registry.h"
#include "engine/core/GameObject.h"
#include "game/house/DoorWatcher.h"

class OpenCloseLeftOldDoor : public game::DoorWatcher {
public:
    bool DoorOpen = false;
    engine::Ref<engine::GameObject> doorStop;  // carries the carving switch enableDisableCarve
    bool DoorBlocked = false;                  // set in the scene: the door reads as locked, whatever it does

    static void describe(engine::Schema<OpenCloseLeftOldDoor>& s);

protected:
    const game::DoorWatcherRow& row() const override;
};
