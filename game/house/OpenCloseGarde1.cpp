/*
 * Supplies the row for a door that uses the locker clips with the garde tags, has a sound for each
 * direction and carves through Innerdoor.
 */
#include "game/house/OpenCloseGarde1.h"

#include "game/house/DoorVocabulary.h"

namespace {

using game::doorField;
namespace doorClips = game::doors::clips;
namespace doorTags = game::doors::tags;

// Closing is given 0.2 s and opening 0.3 s, so the two delays are not interchangeable. No moving
// flag is named, so that member keeps its default.
const game::DoorWatcherRow kOpenCloseGarde1Row{
    .openClip = doorClips::kLockerDoorOpen,
    .closeClip = doorClips::kLockerDoorClose,
    .openTag = doorTags::kGardeDoorOpenTag,
    .closedTag = doorTags::kGardeDoorClosedTag,
    .openDelay = 0.3f,
    .closeDelay = 0.2f,
    .doorOpen = doorField(&OpenCloseGarde1::DoorOpen),
    .openSound = doorField(&OpenCloseGarde1::doorLjud),
    .closeSound = doorField(&OpenCloseGarde1::doorLjudClose),
    .carve = doorField(&OpenCloseGarde1::Innerdoor),
    .leafOffWhileMoving = true,
};

}  // namespace

// Returns a reference to a constant that lives as long as the program.
const game::DoorWatcherRow& OpenCloseGarde1::row() const {
    return kOpenCloseGarde1Row;
}

void OpenCloseGarde1::describe(engine::Schema<OpenCloseGarde1>& s) {
    s.field("DoorOpen", &OpenCloseGarde1::DoorOpen)
        .field("Innerdoor", &OpenCloseGarde1::Innerdoor)
        .field("doorLjud", &OpenCloseGarde1::doorLjud)
        .field("doorLjudClose", &OpenCloseGarde1::doorLjudClose);
}

ENGINE_REGISTER(OpenCloseGarde1);
