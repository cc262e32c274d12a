/*
 * Gives the back door its row and, once its open delay has ended, starts a routine that waits and
 * then plays a swing-back clip.
 */
#include "game/house/OpenCloseBackdoor.h"

#include "engine/animation/Animation.h"
#include "game/house/DoorVocabulary.h"

namespace {

constexpr float kSwingBackDelay = 3.0f;  // after the open delay

namespace doorClips = game::doors::clips;
namespace doorTags = game::doors::tags;

// The closed and locked tags are the same, so the tag cannot tell a shut door from a locked one.
const game::DoorWatcherRow kOpenCloseBackdoorRow = game::houseDoorRow({
    .openClip = doorClips::kBackDoorOpen,
    .closeClip = doorClips::kBackDoorClose,
    .rattleClip = doorClips::kBackDoorLocked,
    .openTag = doorTags::kInnerDoorOpenCap,
    .closedTag = doorTags::kInnerDoorLockedCap,
    .lockedTag = doorTags::kInnerDoorLockedCap,
    .openDelay = 1.0f,
    .closeDelay = 1.0f,
    .rattleDelay = 1.3f,
});

}  // namespace

const game::DoorWatcherRow& OpenCloseBackdoor::row() const {
    return kOpenCloseBackdoorRow;
}

void OpenCloseBackdoor::openDelayEnded() {
    startRoutine(swingBack());
}

// Its state stays open: only its own close clip changes that.
engine::Routine OpenCloseBackdoor::swingBack() {
    co_await engine::seconds(kSwingBackDelay);
    // Not the row's closeClip: playing that one here would count as a real close.
    get<engine::Animation>()->play(doorClips::kInnerdoorClose);
}

ENGINE_REGISTER(OpenCloseBackdoor);
