/*
 * Supplies the row for a door that plays the wardrobe clips under the locker door tags and carves
 * through Innerdoor.
 */
#include "game/house/OpenCloseKyl.h"

#include "game/house/DoorVocabulary.h"

namespace {

using game::doorField;
namespace doorClips = game::doors::clips;
namespace doorTags = game::doors::tags;

// The clips and the tags are named after different furniture, so do not match them up by name.
// Both directions wait 0.5 s.
const game::DoorWatcherRow kOpenCloseKylRow{
    .openClip = doorClips::kWardrobeOpen,
    .closeClip = doorClips::kWardrobeClose,
    .openTag = doorTags::kLockerDoorOpenTag,
    .closedTag = doorTags::kLockerDoorClosedTag,
    .openDelay = 0.5f,
    .closeDelay = 0.5f,
    .doorOpen = doorField(&OpenCloseKyl::DoorOpen),
    .openSound = doorField(&OpenCloseKyl::doorLjud),
    .closeSound = doorField(&OpenCloseKyl::doorLjudClose),
    .carve = doorField(&OpenCloseKyl::Innerdoor),
    .leafOffWhileMoving = true,
};

}  // namespace

const game::DoorWatcherRow& OpenCloseKyl::row() const {
    return kOpenCloseKylRow;
}

// Innerdoor has no optional note, unlike the obstacles of the house doors.
void OpenCloseKyl::describe(engine::Schema<OpenCloseKyl>& s) {
    s.field("DoorOpen", &OpenCloseKyl::DoorOpen)
        .field("Innerdoor", &OpenCloseKyl::Innerdoor)
        .field("doorLjud", &OpenCloseKyl::doorLjud)
        .field("doorLjudClose", &OpenCloseKyl::doorLjudClose);
}

ENGINE_REGISTER(OpenCloseKyl);
