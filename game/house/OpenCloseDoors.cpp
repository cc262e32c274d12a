#include "game/house/OpenCloseDoors.h"

#include "game/house/DoorVocabulary.h"
#include "game/shared/Vocabulary.h"

namespace {

using game::doorField;
namespace clips = game::doors::clips;

const game::DoorWatcherRow kRow{
    .openClip = clips::kHouseDoorOpen,
    .closeClip = clips::kHouseDoorClose,
    .rattleClip = clips::kHouseDoorLocked,
    .openTag = game::doors::tags::kInnerDoorOpen,
    .closedTag = game::tags::kInnerDoorClosed,
    .lockedTag = game::tags::kInnerDoorLocked,
    .openDelay = 0.4f,
    .closeDelay = 0.4f,
    .rattleDelay = 0.5f,
    .doorOpen = doorField(&OpenCloseDoors::DoorOpen),
    .moving = doorField(&OpenCloseDoors::DoorMoving),
    .rattleLatch = doorField(&OpenCloseDoors::doorLocked),
    .openSound = doorField(&OpenCloseDoors::doorOpen),
    .closeSound = doorField(&OpenCloseDoors::doorClose),
    .rattleSound = doorField(&OpenCloseDoors::doorLockedLjud),
    .unlockSound = doorField(&OpenCloseDoors::doorUnLockedLjud),
    .carve = doorField(&OpenCloseDoors::Innerdoor),
    .practiceOff = doorField(&OpenCloseDoors::obs),
    .alwaysLocked = doorField(&OpenCloseDoors::doorAlwaysLocked),
    .lockpickTarget = doorField(&OpenCloseDoors::lockpickCollider),
    .passThrough = true,
    .huntersOpen = true,
};

}  // namespace

const game::DoorWatcherRow& OpenCloseDoors::row() const {
    return kRow;
}

void OpenCloseDoors::describe(engine::Schema<OpenCloseDoors>& s) {
    s.field("DoorOpen", &OpenCloseDoors::DoorOpen)
        .field("DoorMoving", &OpenCloseDoors::DoorMoving)
        .field("Innerdoor", &OpenCloseDoors::Innerdoor)
        .field("doorOpen", &OpenCloseDoors::doorOpen)
        .field("doorClose", &OpenCloseDoors::doorClose)
        .field("doorLockedLjud", &OpenCloseDoors::doorLockedLjud)
        .field("doorUnLockedLjud", &OpenCloseDoors::doorUnLockedLjud)
        .field("doorLocked", &OpenCloseDoors::doorLocked)
        .field("obs", &OpenCloseDoors::obs)
        .field("lockpickCollider", &OpenCloseDoors::lockpickCollider)
        .field("doorAlwaysLocked", &OpenCloseDoors::doorAlwaysLocked);
}
