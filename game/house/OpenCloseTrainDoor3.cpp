/*
 * Supplies the shared door watcher with the single train door's constant row, in which closing has
 * a shorter delay (0.2) than opening (0.3).
 */
#include "game/house/OpenCloseTrainDoor3.h"

#include "game/house/DoorVocabulary.h"

namespace {

using game::doorField;
namespace doorClips = game::doors::clips;
namespace doorTags = game::doors::tags;

// Both sound slots bind the same member, so a new doorOpen clip changes the closing sound too. The
// rattle and carve entries are left at their defaults.
const game::DoorWatcherRow kOpenCloseTrainDoor3Row{
    .openClip = doorClips::kTrainDoorOpen,
    .closeClip = doorClips::kTrainDoorClose,
    .openTag = doorTags::kTrainDoorOpen,
    .closedTag = doorTags::kTrainDoorClosed,
    .openDelay = 0.3f,
    .closeDelay = 0.2f,
    .doorOpen = doorField(&OpenCloseTrainDoor3::DoorOpen),
    .moving = doorField(&OpenCloseTrainDoor3::DoorMoving),
    .openSound = doorField(&OpenCloseTrainDoor3::doorOpen),
    .closeSound = doorField(&OpenCloseTrainDoor3::doorOpen),
    .practiceOff = doorField(&OpenCloseTrainDoor3::obs),
    .huntersOpen = true,
};

}  // namespace

const game::DoorWatcherRow& OpenCloseTrainDoor3::row() const {
    return kOpenCloseTrainDoor3Row;
}

ENGINE_REGISTER(OpenCloseTrainDoor3);
