/*
 * Supplies the fullest house door row here: clips, tags, delays and the switches for practice,
 * permanent locking, lock-picking and hunters. The shared watcher reads it through row(). The
 * fields it points to are set per door, so one row serves both lockable and plain doors.
 */
#include "game/house/OpenCloseDoors.h"

#include "game/house/DoorVocabulary.h"
#include "game/shared/Vocabulary.h"

namespace {

using game::doorField;
namespace doorClips = game::doors::clips;

// Both delays are 0.4 s and belong to these clips; a changed clip length calls for a look at them
// too.
const game::DoorWatcherRow kOpenCloseDoorsRow = game::houseDoorRow({
    .openClip = doorClips::kHouseDoorOpen,
    .closeClip = doorClips::kHouseDoorClose,
    .rattleClip = doorClips::kHouseDoorLocked,
    .openTag = game::doors::tags::kInnerDoorOpen,
    .closedTag = game::tags::kInnerDoorClosed,
    .lockedTag = game::tags::kInnerDoorLocked,
    .openDelay = 0.4f,
    .closeDelay = 0.4f,
    .rattleDelay = 0.5f,
    .practiceOff = doorField(&OpenCloseDoors::obs),
    .alwaysLocked = doorField(&OpenCloseDoors::doorAlwaysLocked),
    .lockpickTarget = doorField(&OpenCloseDoors::lockpickCollider),
    .huntersOpen = true,
});

}  // namespace

const game::DoorWatcherRow& OpenCloseDoors::row() const {
    return kOpenCloseDoorsRow;
}

void OpenCloseDoors::describe(engine::Schema<OpenCloseDoors>& s) {
    describeHouseDoor(s);
    // Each optional note belongs to the field just before it, so keep the pairs together when
    // adding one.
    s.field("obs", &OpenCloseDoors::obs)
        .optional("its own obstacle, fetched at start and switched off in practice")
        .field("lockpickCollider", &OpenCloseDoors::lockpickCollider)
        .optional("only a door that can be locked has a padlock to show")
        .field("doorAlwaysLocked", &OpenCloseDoors::doorAlwaysLocked);
}

ENGINE_REGISTER(OpenCloseDoors);
