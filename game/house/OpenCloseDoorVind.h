#pragma once
// The attic door's watcher: the house door's template without a lock of its own. It picks the
// unlock sound when it is tagged as its rattle clip is named, which nothing ever tags it.
#include "engine/content/Registry.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "game/house/HouseDoorWatcher.h"

class OpenCloseDoorVind : public game::HouseDoorWatcher {
public:
    engine::Ref<engine::NavMeshObstacle> obs;  // the door's own obstacle, off in practice

    static void describe(engine::Schema<OpenCloseDoorVind>& s);

protected:
    const game::DoorWatcherRow& row() const override;
};
