#include "game/house/OpenCloseDoorVind.h"

#include "game/house/DoorVocabulary.h"

namespace {

using game::doorField;
namespace doorClips = game::doors::clips;
namespace doorTags = game::doors::tags;

const game::DoorWatcherRow kOpenCloseDoorVindRow = game::houseDoorRow({
    .openClip = doorClips::kHouseDoorOpen,
    .closeClip = doorClips::kHouseDoorClose,
    .rattleClip = doorClips::kHouseDoorLocked,
    .openTag = doorTags::kInnerDoorOpenCap,
    .closedTag = doorTags::kInnerDoorClosedCap,
    // Compared with the tag to pick the unlock sound: no one tags a door so, so it always opens
    // with the plain sound.
    .lockedTag = doorClips::kHouseDoorLocked,
    .openDelay = 0.6f,
    .closeDelay = 0.6f,
    .rattleDelay = 1.0f,
    .practiceOff = doorField(&OpenCloseDoorVind::obs),
});

}  // namespace

const game::DoorWatcherRow& OpenCloseDoorVind::row() const {
    return kOpenCloseDoorVindRow;
}

void OpenCloseDoorVind::describe(engine::Schema<OpenCloseDoorVind>& s) {
    describeHouseDoor(s);
    s.field("obs", &OpenCloseDoorVind::obs)
        .optional("its own obstacle, fetched at start and switched off in practice");
}

ENGINE_REGISTER(OpenCloseDoorVind);
