#include "game/house/OpenCloseLeftOldDoor.h"

#include "game/house/DoorVocabulary.h"

namespace {

using game::doorField;
namespace clips = game::doors::clips;
namespace tags = game::doors::tags;

const game::DoorWatcherRow kRow{
    .openClip = clips::kInnerdoorLeftOpen,
    .closeClip = clips::kInnerdoorLeftClose,
    .openTag = tags::kDoorLeftOpenTag,
    .closedTag = tags::kDoorLeftClosedTag,
    .openDelay = 2.0f,
    .closeDelay = 2.0f,
    .doorOpen = doorField(&OpenCloseLeftOldDoor::DoorOpen),
    .leafOffWhileMoving = true,
    .carveSwitch = doorField(&OpenCloseLeftOldDoor::doorStop),
    .blocked = doorField(&OpenCloseLeftOldDoor::DoorBlocked),
    .blockedTag = tags::kDoorLockedNoKey,
    .blockedCloseDelay = 1.0f,
};

}  // namespace

const game::DoorWatcherRow& OpenCloseLeftOldDoor::row() const {
    return kRow;
}

void OpenCloseLeftOldDoor::describe(engine::Schema<OpenCloseLeftOldDoor>& s) {
    s.field("DoorOpen", &OpenCloseLeftOldDoor::DoorOpen)
        .field("doorStop", &OpenCloseLeftOldDoor::doorStop)
        .field("DoorBlocked", &OpenCloseLeftOldDoor::DoorBlocked);
}
