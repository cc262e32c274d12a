#include "game/house/OpenCloseBackdoor.h"

#include "engine/animation/Animation.h"
#include "game/house/DoorVocabulary.h"

namespace {

constexpr float kSwingBackDelay = 3.0f;  // after the open delay

namespace clips = game::doors::clips;
namespace tags = game::doors::tags;

const game::DoorWatcherRow kRow = game::houseDoorRow({
    .openClip = clips::kBackDoorOpen,
    .closeClip = clips::kBackDoorClose,
    .rattleClip = clips::kBackDoorLocked,
    .openTag = tags::kInnerDoorOpenCap,
    .closedTag = tags::kInnerDoorLockedCap,
    .lockedTag = tags::kInnerDoorLockedCap,
    .openDelay = 1.0f,
    .closeDelay = 1.0f,
    .rattleDelay = 1.3f,
});

}  // namespace

const game::DoorWatcherRow& OpenCloseBackdoor::row() const {
    return kRow;
}

void OpenCloseBackdoor::openDelayEnded() {
    startRoutine(swingBack());
}

// Its state stays open: only its own close clip changes that.
engine::Routine OpenCloseBackdoor::swingBack() {
    co_await engine::seconds(kSwingBackDelay);
    get<engine::Animation>()->play(clips::kInnerdoorClose);
}
