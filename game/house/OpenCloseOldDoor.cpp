#include "game/house/OpenCloseOldDoor.h"

#include "game/house/DoorVocabulary.h"
#include "game/shared/Vocabulary.h"

namespace {

using game::doorField;
namespace clips = game::doors::clips;
namespace tags = game::doors::tags;

const game::DoorWatcherRow kRow{
    .openClip = clips::kInnerdoorOpen,
    .closeClip = clips::kInnerdoorClose,
    .openTag = tags::kDoorOpenTag,
    .closedTag = game::tags::kDoorClosed,
    .openDelay = 2.0f,
    .closeDelay = 2.0f,
    .doorOpen = doorField(&OpenCloseOldDoor::DoorOpen),
    .leafOffWhileMoving = true,
    .carveSwitch = doorField(&OpenCloseOldDoor::doorStop),
    .blocked = doorField(&OpenCloseOldDoor::DoorBlocked),
    .blockedTag = tags::kDoorLockedNoKey,
    .blockedCloseDelay = 1.0f,
};

}  // namespace

const game::DoorWatcherRow& OpenCloseOldDoor::row() const {
    return kRow;
}

void OpenCloseOldDoor::describe(engine::Schema<OpenCloseOldDoor>& s) {
    s.field("DoorOpen", &OpenCloseOldDoor::DoorOpen)
        .field("doorStop", &OpenCloseOldDoor::doorStop)
        .field("DoorBlocked", &OpenCloseOldDoor::DoorBlocked);
}
