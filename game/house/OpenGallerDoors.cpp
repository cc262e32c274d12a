#include "game/house/OpenGallerDoors.h"

#include "game/house/DoorVocabulary.h"

namespace {

using game::doorField;
namespace clips = game::doors::clips;
namespace tags = game::doors::tags;

const game::DoorWatcherRow kRow{
    .openClip = clips::kGallerDoorOpen,
    .closeClip = clips::kGallerDoorClose,
    .openTag = tags::kGallerDoorOpenTag,
    .closedTag = tags::kGallerDoorClosedTag,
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
    return kRow;
}

void OpenGallerDoors::describe(engine::Schema<OpenGallerDoors>& s) {
    s.field("DoorOpen", &OpenGallerDoors::DoorOpen)
        .field("DoorMoving", &OpenGallerDoors::DoorMoving)
        .field("GallerDoor", &OpenGallerDoors::GallerDoor)
        .field("doorOpen", &OpenGallerDoors::doorOpen)
        .field("doorClose", &OpenGallerDoors::doorClose)
        .field("doorLockedLjud", &OpenGallerDoors::doorLockedLjud)
        .field("doorLocked", &OpenGallerDoors::doorLocked)
        .field("obs", &OpenGallerDoors::obs);
}
