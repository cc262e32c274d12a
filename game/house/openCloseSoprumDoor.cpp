/*
 * Watches the garbage-room door through a row of data and adds two hooks to the shared DoorWatcher
 * code. The hooks switch doorTrigger off when an opening starts and on again when the close delay
 * has ended, so they work as a pair.
 */
#include "game/house/openCloseSoprumDoor.h"

#include "game/house/DoorVocabulary.h"

namespace {

using game::doorField;
namespace doorClips = game::doors::clips;
namespace doorTags = game::doors::tags;

// Both sound entries point at the same field, so one clip serves opening and closing.
const game::DoorWatcherRow kOpenCloseSoprumDoorRow{
    .openClip = doorClips::kSoprumsDoorOpen,
    .closeClip = doorClips::kSoprumsDoorClose,
    .openTag = doorTags::kSoprumOpen,
    .closedTag = doorTags::kSoprumClosed,
    .openDelay = 0.6f,
    .closeDelay = 0.6f,
    .doorOpen = doorField(&openCloseSoprumDoor::DoorOpen),
    .moving = doorField(&openCloseSoprumDoor::DoorMoving),
    .openSound = doorField(&openCloseSoprumDoor::doorSound),
    .closeSound = doorField(&openCloseSoprumDoor::doorSound),
    .carve = doorField(&openCloseSoprumDoor::Innerdoor),
    .practiceOff = doorField(&openCloseSoprumDoor::obs),
    .passThrough = true,
};

}  // namespace

const game::DoorWatcherRow& openCloseSoprumDoor::row() const {
    return kOpenCloseSoprumDoorRow;
}

// The optional() note follows obs and belongs to it, so a new field must not be put between the
// two.
void openCloseSoprumDoor::describe(engine::Schema<openCloseSoprumDoor>& s) {
    s.field("DoorOpen", &openCloseSoprumDoor::DoorOpen)
        .field("DoorMoving", &openCloseSoprumDoor::DoorMoving)
        .field("Innerdoor", &openCloseSoprumDoor::Innerdoor)
        .field("doorSound", &openCloseSoprumDoor::doorSound)
        .field("obs", &openCloseSoprumDoor::obs)
        .optional("its own obstacle, fetched at start and switched off in practice")
        .field("doorTrigger", &openCloseSoprumDoor::doorTrigger);
}

// The hunters' trigger would send the moving or open door opening again.
void openCloseSoprumDoor::moveStarted(bool opening) {
    // Nothing is done for a closing move: the trigger is already off from the opening and stays
    // off until closeDelayEnded().
    if (opening) step("doorTrigger", [&] { doorTrigger->setActive(false); });
}

void openCloseSoprumDoor::closeDelayEnded() {
    step("doorTrigger", [&] { doorTrigger->setActive(true); });
}

ENGINE_REGISTER(openCloseSoprumDoor);
