/*
 * Supplies the shed door's clips, tags, delays and field pointers as one row, and lists its own
 * fields after those of every house door.
 */
#include "game/house/OpenCloseDoorShed.h"

#include "game/house/DoorVocabulary.h"

namespace {

using game::doorField;
namespace doorClips = game::doors::clips;
namespace doorTags = game::doors::tags;

// The closed and locked tags differ here, so the two states can be told apart by tag.
const game::DoorWatcherRow kOpenCloseDoorShedRow = game::houseDoorRow({
    .openClip = doorClips::kShedDoorOpen,
    .closeClip = doorClips::kShedDoorClose,
    .rattleClip = doorClips::kShedDoorLocked,
    .openTag = doorTags::kShedDoorOpenTag,
    .closedTag = doorTags::kShedDoorClosedTag,
    .lockedTag = doorTags::kShedDoorLockedTag,
    .openDelay = 0.6f,
    .closeDelay = 0.6f,
    .rattleDelay = 0.5f,
    .practiceOff = doorField(&OpenCloseDoorShed::obs),
    .alwaysLocked = doorField(&OpenCloseDoorShed::doorAlwaysLocked),
});

}  // namespace

// The row is shared by all shed doors, so whatever differs between two of them must sit in a
// field, as doorAlwaysLocked does.
const game::DoorWatcherRow& OpenCloseDoorShed::row() const {
    return kOpenCloseDoorShedRow;
}

void OpenCloseDoorShed::describe(engine::Schema<OpenCloseDoorShed>& s) {
    describeHouseDoor(s);
    s.field("obs", &OpenCloseDoorShed::obs)
        .optional("its own obstacle, fetched at start and switched off in practice")
        .field("doorAlwaysLocked", &OpenCloseDoorShed::doorAlwaysLocked);
}

ENGINE_REGISTER(OpenCloseDoorShed);
