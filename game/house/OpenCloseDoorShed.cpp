#include "game/house/OpenCloseDoorShed.h"

#include "game/house/DoorVocabulary.h"

namespace {

using game::doorField;
namespace clips = game::doors::clips;
namespace tags = game::doors::tags;

const game::DoorWatcherRow kRow = game::houseDoorRow({
    .openClip = clips::kShedDoorOpen,
    .closeClip = clips::kShedDoorClose,
    .rattleClip = clips::kShedDoorLocked,
    .openTag = tags::kShedDoorOpenTag,
    .closedTag = tags::kShedDoorClosedTag,
    .lockedTag = tags::kShedDoorLockedTag,
    .openDelay = 0.6f,
    .closeDelay = 0.6f,
    .rattleDelay = 0.5f,
    .practiceOff = doorField(&OpenCloseDoorShed::obs),
    .alwaysLocked = doorField(&OpenCloseDoorShed::doorAlwaysLocked),
});

}  // namespace

const game::DoorWatcherRow& OpenCloseDoorShed::row() const {
    return kRow;
}

void OpenCloseDoorShed::describe(engine::Schema<OpenCloseDoorShed>& s) {
    describeHouseDoor(s);
    s.field("obs", &OpenCloseDoorShed::obs).field("doorAlwaysLocked", &OpenCloseDoorShed::doorAlwaysLocked);
}
