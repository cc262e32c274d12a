/*
 * Adds to the old-door core only a row of its own.
 */
#pragma once
// A left-hung old door's watcher.
#include "engine/content/Registry.h"
#include "game/house/OldDoorWatcher.h"

class OpenCloseLeftOldDoor : public game::OldDoorWatcher {
public:
    // Passes its own schema type to the shared template.
    static void describe(engine::Schema<OpenCloseLeftOldDoor>& s) { describeFields(s); }

protected:
    const game::DoorWatcherRow& row() const override;
};
