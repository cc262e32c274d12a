/*
 * Polls the door's Animation each frame and turns the clip it finds playing into the door's flags.
 * An open clip on a door not yet open plays the sound, sets both flags and starts the inherited
 * delay routine, while a close clip just clears DoorOpen.
 */
#include "game/house/openElectricDoor.h"

#include "engine/animation/Animation.h"
#include "game/house/DoorVocabulary.h"

namespace {

namespace doorClips = game::doors::clips;
using game::doorField;

// No tags: the open delay only ends the move.
const game::DoorWatcherRow kOpenElectricDoorRow{
    .openClip = doorClips::kElectricDoorOpen,
    .closeClip = doorClips::kElectricDoorClose,
    .openDelay = 0.6f,
    .closeDelay = 0.0f,
    .doorOpen = doorField(&openElectricDoor::DoorOpen),
    .moving = doorField(&openElectricDoor::DoorMoving),
    .openSound = doorField(&openElectricDoor::doorOpen),
    .passThrough = true,
};

}  // namespace

const game::DoorWatcherRow& openElectricDoor::row() const {
    return kOpenElectricDoorRow;
}

void openElectricDoor::update() {
    auto& anim = *get<engine::Animation>();
    // While DoorOpen stays set, later frames of the same clip skip this block, so sound and
    // routine do not restart.
    if (!DoorOpen && anim.isPlaying(doorClips::kElectricDoorOpen)) {
        playOnce(kOpenElectricDoorRow.openSound);
        DoorOpen = true;
        DoorMoving = true;
        startRoutine(timerDooropen());
    }
    if (anim.isPlaying(doorClips::kElectricDoorClose)) DoorOpen = false;
}

ENGINE_REGISTER(openElectricDoor);
