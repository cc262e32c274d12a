#include "game/house/openCloseCabinetdoor.h"

#include "game/house/DoorVocabulary.h"

namespace {

using game::doorField;
namespace clips = game::doors::clips;
namespace tags = game::doors::tags;

const game::DoorWatcherRow kRow{
    .openClip = clips::kOpenGardedoor,
    .closeClip = clips::kCloseGardedoor,
    .openTag = tags::kGardeOpen,
    .closedTag = tags::kGardeClosed,
    .openDelay = 0.5f,
    .closeDelay = 0.5f,
    .doorOpen = doorField(&openCloseCabinetdoor::DoorOpen),
    .openSound = doorField(&openCloseCabinetdoor::doorLjud),
    .closeSound = doorField(&openCloseCabinetdoor::doorLjudClose),
    .carve = doorField(&openCloseCabinetdoor::gardedoor),
    .leafOffWhileMoving = true,
};

}  // namespace

const game::DoorWatcherRow& openCloseCabinetdoor::row() const {
    return kRow;
}

void openCloseCabinetdoor::describe(engine::Schema<openCloseCabinetdoor>& s) {
    s.field("DoorOpen", &openCloseCabinetdoor::DoorOpen)
        .field("gardedoor", &openCloseCabinetdoor::gardedoor)
        .field("doorLjud", &openCloseCabinetdoor::doorLjud)
        .field("doorLjudClose", &openCloseCabinetdoor::doorLjudClose);
}
