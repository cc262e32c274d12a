#include "game/house/openCloseVitrindoorVRR.h"

#include "game/house/DoorVocabulary.h"

namespace {

using game::doorField;
namespace clips = game::doors::clips;
namespace tags = game::doors::tags;

const game::DoorWatcherRow kRow{
    .openClip = clips::kClosetDoorhOpen,
    .closeClip = clips::kClosetDoorhClose,
    .openTag = tags::kClosethOpen,
    .closedTag = tags::kClosethClosed,
    .openDelay = 1.0f,
    .closeDelay = 1.0f,
    .doorOpen = doorField(&openCloseVitrindoorVRR::DoorOpen),
    .openSound = doorField(&openCloseVitrindoorVRR::doorLjudOpen),
    .closeSound = doorField(&openCloseVitrindoorVRR::doorLjudClose),
    .carve = doorField(&openCloseVitrindoorVRR::Innerdoor),
    .leafOffWhileMoving = true,
};

}  // namespace

const game::DoorWatcherRow& openCloseVitrindoorVRR::row() const {
    return kRow;
}

void openCloseVitrindoorVRR::describe(engine::Schema<openCloseVitrindoorVRR>& s) {
    s.field("DoorOpen", &openCloseVitrindoorVRR::DoorOpen)
        .field("Innerdoor", &openCloseVitrindoorVRR::Innerdoor)
        .field("doorLjudOpen", &openCloseVitrindoorVRR::doorLjudOpen)
        .field("doorLjudClose", &openCloseVitrindoorVRR::doorLjudClose);
}
