#include "game/house/openCloseVitrindoorR.h"

#include "game/house/DoorVocabulary.h"

namespace {

using game::doorField;
namespace clips = game::doors::clips;
namespace tags = game::doors::tags;

const game::DoorWatcherRow kRow{
    .openClip = clips::kVitrindoorHallOpen,
    .closeClip = clips::kVitrindoorHallClose,
    .openTag = tags::kVitrindoorROpen,
    .closedTag = tags::kVitrindoorRClosed,
    .openDelay = 1.0f,
    .closeDelay = 1.0f,
    .doorOpen = doorField(&openCloseVitrindoorR::DoorOpen),
    .openSound = doorField(&openCloseVitrindoorR::doorLjud),
    .closeSound = doorField(&openCloseVitrindoorR::doorLjud),
    .carve = doorField(&openCloseVitrindoorR::Innerdoor),
    .leafOffWhileMoving = true,
};

}  // namespace

const game::DoorWatcherRow& openCloseVitrindoorR::row() const {
    return kRow;
}

void openCloseVitrindoorR::describe(engine::Schema<openCloseVitrindoorR>& s) {
    s.field("DoorOpen", &openCloseVitrindoorR::DoorOpen)
        .field("Innerdoor", &openCloseVitrindoorR::Innerdoor)
        .field("doorLjud", &openCloseVitrindoorR::doorLjud);
}
