#include "game/house/OpenCloseTrainDoor3.h"

#include "game/house/DoorVocabulary.h"

namespace {

using game::doorField;
namespace clips = game::doors::clips;
namespace tags = game::doors::tags;

const game::DoorWatcherRow kRow{
    .openClip = clips::kTrainDoorOpen,
    .closeClip = clips::kTrainDoorClose,
    .openTag = tags::kTrainDoorOpen,
    .closedTag = tags::kTrainDoorClosed,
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
    return kRow;
}
