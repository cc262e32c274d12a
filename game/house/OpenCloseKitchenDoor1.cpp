/*
 * Supplies the row for the kitchen door with the Nere clips and tags: two sounds, equal delays and
 * a leaf switched off while it moves.
 */
#include "game/house/OpenCloseKitchenDoor1.h"

#include "game/house/DoorVocabulary.h"

namespace {

using game::doorField;
namespace doorClips = game::doors::clips;
namespace doorTags = game::doors::tags;

// No carve field is named, so this door has no obstacle to hand over. The clips and tags must stay
// a matching pair for each direction.
const game::DoorWatcherRow kOpenCloseKitchenDoor1Row{
    .openClip = doorClips::kKitchenDoorNereOpen,
    .closeClip = doorClips::kKitchenDoorNereClose,
    .openTag = doorTags::kKitchenDoorNereOpenTag,
    .closedTag = doorTags::kKitchenDoorNereClosedTag,
    .openDelay = 0.5f,
    .closeDelay = 0.5f,
    .doorOpen = doorField(&OpenCloseKitchenDoor1::DoorOpen),
    .openSound = doorField(&OpenCloseKitchenDoor1::doorLjudOpen),
    .closeSound = doorField(&OpenCloseKitchenDoor1::doorLjudClose),
    .leafOffWhileMoving = true,
};

}  // namespace

const game::DoorWatcherRow& OpenCloseKitchenDoor1::row() const {
    return kOpenCloseKitchenDoor1Row;
}

// DoorOpen is listed with the sounds, so the scene can set a door's starting state.
void OpenCloseKitchenDoor1::describe(engine::Schema<OpenCloseKitchenDoor1>& s) {
    s.field("DoorOpen", &OpenCloseKitchenDoor1::DoorOpen)
        .field("doorLjudOpen", &OpenCloseKitchenDoor1::doorLjudOpen)
        .field("doorLjudClose", &OpenCloseKitchenDoor1::doorLjudClose);
}

ENGINE_REGISTER(OpenCloseKitchenDoor1);
