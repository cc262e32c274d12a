/*
 * Supplies the row for the other kitchen door, which differs from the Nere one in its clips and
 * tags but shares its delays and settings.
 */
#include "game/house/OpenCloseKitchenDoor2.h"

#include "game/house/DoorVocabulary.h"

namespace {

using game::doorField;
namespace doorClips = game::doors::clips;
namespace doorTags = game::doors::tags;

// The row points at this class's own DoorOpen and sounds, so a copy made for another door must
// change every doorField too.
const game::DoorWatcherRow kOpenCloseKitchenDoor2Row{
    .openClip = doorClips::kKitchenDoorOpen,
    .closeClip = doorClips::kKitchenDoorClose,
    .openTag = doorTags::kKitchenDoorOpenTag,
    .closedTag = doorTags::kKitchenDoorClosedTag,
    .openDelay = 0.5f,
    .closeDelay = 0.5f,
    .doorOpen = doorField(&OpenCloseKitchenDoor2::DoorOpen),
    .openSound = doorField(&OpenCloseKitchenDoor2::doorLjudOpen),
    .closeSound = doorField(&OpenCloseKitchenDoor2::doorLjudClose),
    .leafOffWhileMoving = true,
};

}  // namespace

// Every instance gets the same row; only the fields it points to differ.
const game::DoorWatcherRow& OpenCloseKitchenDoor2::row() const {
    return kOpenCloseKitchenDoor2Row;
}

void OpenCloseKitchenDoor2::describe(engine::Schema<OpenCloseKitchenDoor2>& s) {
    s.field("DoorOpen", &OpenCloseKitchenDoor2::DoorOpen)
        .field("doorLjudOpen", &OpenCloseKitchenDoor2::doorLjudOpen)
        .field("doorLjudClose", &OpenCloseKitchenDoor2::doorLjudClose);
}

ENGINE_REGISTER(OpenCloseKitchenDoor2);
