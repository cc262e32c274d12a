#include "game/house/OpenCloseDoorVind.h"

#include "game/house/DoorVocabulary.h"

namespace {

using game::doorField;
namespace clips = game::doors::clips;
namespace tags = game::doors::tags;

const game::DoorWatcherRow kRow = game::houseDoorRow({
    .openClip = clips::kHouseDoorOpen,
    .closeClip = clips::kHouseDoorClose,
    .rattleClip = clips::kHouseDoorLocked,
    .openTag = tags::kInnerDoorOpenCap,
    .closedTag = tags::kInnerDoorClosedCap,
    // Compared with the tag to pick the unlock sound: no one tags a door so, so it always opens
    // with the plain sound.
    .lockedTag = clips::kHouseDoorLocked,
    .openDelay = 0.6f,
    .closeDelay = 0.6f,
    .rattleDelay = 1.0f,
    .practiceOff = doorField(&OpenCloseDoorVind::obs),
});

}  // namespace

const game::DoorWatcherRow& OpenCloseDoorVind::row() const {
    return kRow;
}

void OpenCloseDoorVind::describe(engine::Schema<OpenCloseDoorVind>& s) {
    describeHouseDoor(s);
    s.field("obs", &OpenCloseDoorVind::obs);
}
