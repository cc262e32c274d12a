#include "game/house/openElectricDoor.h"

#include "engine/animation/Animation.h"
#include "game/house/DoorVocabulary.h"

namespace {

namespace clips = game::doors::clips;
using game::doorField;

// No tags: the open delay only ends the move.
const game::DoorWatcherRow kRow{
    .openClip = clips::kElectricDoorOpen,
    .closeClip = clips::kElectricDoorClose,
    .openDelay = 0.6f,
    .closeDelay = 0.0f,
    .doorOpen = doorField(&openElectricDoor::DoorOpen),
    .moving = doorField(&openElectricDoor::DoorMoving),
    .openSound = doorField(&openElectricDoor::doorOpen),
    .passThrough = true,
};

}  // namespace

const game::DoorWatcherRow& openElectricDoor::row() const {
    return kRow;
}

void openElectricDoor::update() {
    auto& anim = *get<engine::Animation>();
    if (!DoorOpen && anim.isPlaying(clips::kElectricDoorOpen)) {
        playOnce(kRow.openSound);
        DoorOpen = true;
        DoorMoving = true;
        startRoutine(timerDooropen());
    }
    if (anim.isPlaying(clips::kElectricDoorClose)) DoorOpen = false;
}
