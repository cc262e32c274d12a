/*
 * Supplies the gallery doors' clips, tags, delays and member bindings to the shared door watcher
 * as one constant row. The base class gets it through row(), and describe() registers the members
 * under their names.
 */
#include "game/house/OpenGallerDoors.h"

#include "game/house/DoorVocabulary.h"

namespace {

using game::doorField;
namespace doorClips = game::doors::clips;
namespace doorTags = game::doors::tags;

// Opening and closing both use a delay of 0.6. DoorOpen is the state flag and doorOpen the sound,
// so a slip in case binds the wrong member.
const game::DoorWatcherRow kOpenGallerDoorsRow{
    .openClip = doorClips::kGallerDoorOpen,
    .closeClip = doorClips::kGallerDoorClose,
    .openTag = doorTags::kGallerDoorOpenTag,
    .closedTag = doorTags::kGallerDoorClosedTag,
    .openDelay = 0.6f,
    .closeDelay = 0.6f,
    .doorOpen = doorField(&OpenGallerDoors::DoorOpen),
    .moving = doorField(&OpenGallerDoors::DoorMoving),
    .rattleLatch = doorField(&OpenGallerDoors::doorLocked),
    .openSound = doorField(&OpenGallerDoors::doorOpen),
    .closeSound = doorField(&OpenGallerDoors::doorClose),
    .carve = doorField(&OpenGallerDoors::GallerDoor),
    .practiceOff = doorField(&OpenGallerDoors::obs),
};

}  // namespace

const game::DoorWatcherRow& OpenGallerDoors::row() const {
    // Returning a reference is fine here because the row is a namespace constant that lives as
    // long as the program.
    return kOpenGallerDoorsRow;
}

void OpenGallerDoors::describe(engine::Schema<OpenGallerDoors>& s) {
    // The optional note belongs to obs, the last field in the chain, so a new field should go
    // before it.
    s.field("DoorOpen", &OpenGallerDoors::DoorOpen)
        .field("DoorMoving", &OpenGallerDoors::DoorMoving)
        .field("GallerDoor", &OpenGallerDoors::GallerDoor)
        .field("doorOpen", &OpenGallerDoors::doorOpen)
        .field("doorClose", &OpenGallerDoors::doorClose)
        .field("doorLockedLjud", &OpenGallerDoors::doorLockedLjud)
        .field("doorLocked", &OpenGallerDoors::doorLocked)
        .field("obs", &OpenGallerDoors::obs)
        .optional("its own obstacle, fetched at start and switched off in practice");
}

ENGINE_REGISTER(OpenGallerDoors);
