#pragma once
// The house door's watcher: the full door template, with the locked rattle, the lock-pick target
// of a door that is always locked, and hunters who open a closed door by walking into it.
#include "engine/content/Registry.h"
#include "engine/core/GameObject.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "game/house/HouseDoorWatcher.h"

class OpenCloseDoors : public game::HouseDoorWatcher {
public:
    engine::Ref<engine::NavMeshObstacle> obs;  // the door's own obstacle, off in practice
    engine::Ref<engine::GameObject> lockpickCollider;
    bool doorAlwaysLocked = false;

    static void describe(engine::Schema<OpenCloseDoors>& s);

protected:
    const game::DoorWatcherRow& row() const override;
};
