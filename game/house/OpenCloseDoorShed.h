#pragma once
// The shed door's watcher: the house door's template with its own clips, tags and slower
// delays; a shed door that is always locked relocks at every close, with no lock-pick target.
#include "engine/content/Registry.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "game/house/HouseDoorWatcher.h"

class OpenCloseDoorShed : public game::HouseDoorWatcher {
public:
    engine::Ref<engine::NavMeshObstacle> obs;  // the door's own obstacle, off in practice
    bool doorAlwaysLocked = false;

    static void describe(engine::Schema<OpenCloseDoorShed>& s);

protected:
    const game::DoorWatcherRow& row() const override;
};
