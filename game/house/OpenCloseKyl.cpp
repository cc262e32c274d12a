#include "game/house/OpenCloseKyl.h"

#include "game/house/DoorVocabulary.h"

namespace {

using game::doorField;
namespace clips = game::doors::clips;
namespace tags = game::doors::tags;

const game::DoorWatcherRow kRow{
    .openClip = clips::kWardrobeOpen,
    .closeClip = clips::kWardrobeClose,
    .openTag = tags::kLockerDoorOpenTag,
    .closedTag = tags::kLockerDoorClosedTag,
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
    return kRow;
}

void OpenCloseKyl::describe(engine::Schema<OpenCloseKyl>& s) {
    s.field("DoorOpen", &OpenCloseKyl::DoorOpen)
        .field("Innerdoor", &OpenCloseKyl::Innerdoor)
        .field("doorLjud", &OpenCloseKyl::doorLjud)
        .field("doorLjudClose", &OpenCloseKyl::doorLjudClose);
}
