/*
 * Adds only a row to the old-door core.
 */
#pragma once
// An old door's watcher.
#include "engine/content/Registry.h"
#include "game/house/OldDoorWatcher.h"

class OpenCloseOldDoor : public game::OldDoorWatcher {
public:
    // The fields themselves are inherited; this just lists them for this type.
    static void describe(engine::Schema<OpenCloseOldDoor>& s) { describeFields(s); }

protected:
    const game::DoorWatcherRow& row() const override;
};
