/*
 * Describes a pair of train doors to the shared door watcher and, in practice, opens the way
 * through them for navigation. pairRow joins the names given for a pair with this class's own
 * fields; start runs the base start first, then looks up both leaves.
 */
#include "game/house/TrainDoorPair.h"

#include "engine/core/Api.h"
#include "engine/navigation/NavMeshObstacle.h"

namespace game {

// DoorOpen and doorOpen differ only in case: the first is the state flag, the second the sound for
// opening.
DoorWatcherRow TrainDoorPair::pairRow(const TrainPairNames& n) {
    return {
        .openClip = n.openClip,
        .closeClip = n.closeClip,
        .openTag = n.openTag,
        .closedTag = n.closedTag,
        .openDelay = 0.3f,
        .closeDelay = 0.2f,
        .doorOpen = doorField(&TrainDoorPair::DoorOpen),
        .moving = doorField(&TrainDoorPair::DoorMoving),
        .openSound = doorField(&TrainDoorPair::doorOpen),
        .closeSound = doorField(&TrainDoorPair::doorClose),
        .huntersOpen = true,
        .stateHolder = doorField(&TrainDoorPair::doorButton),
        .huntersGate = doorField(&TrainDoorPair::hexina_granpaCanOpen),
    };
}

// A leaf missing from the scene is reported, and the other still loses its obstacle.
void TrainDoorPair::start() {
    DoorWatcher::start();
    if (!practice()) return;
    obs = engine::find(names().leftLeaf);
    obs2 = engine::find(names().rightLeaf);
    step("start: obs", [&] { obs->get<engine::NavMeshObstacle>()->setEnabled(false); });
    step("start: obs2", [&] { obs2->get<engine::NavMeshObstacle>()->setEnabled(false); });
}

}  // namespace game
