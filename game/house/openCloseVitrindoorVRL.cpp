#include "game/house/openCloseVitrindoorVRL.h"

#include "game/house/DoorVocabulary.h"

namespace {

using game::doorField;
namespace clips = game::doors::clips;
namespace tags = game::doors::tags;

const game::DoorWatcherRow kRow{
    .openClip = clips::kClosetDoorvOpen,
    .closeClip = clips::kClosetDoorvClose,
    .openTag = tags::kClosetvOpen,
    .closedTag = tags::kClosetvClosed,
    .openDelay = 1.0f,
    .closeDelay = 1.0f,
    .doorOpen = doorField(&openCloseVitrindoorVRL::DoorOpen),
    .openSound = doorField(&openCloseVitrindoorVRL::doorLjudOpen),
    .closeSound = doorField(&openCloseVitrindoorVRL::doorLjudClose),
    .carve = doorField(&openCloseVitrindoorVRL::Innerdoor),
    .leafOffWhileMoving = true,
};

}  // namespace

const game::DoorWatcherRow& openCloseVitrindoorVRL::row() const {
    return kRow;
}

void openCloseVitrindoorVRL::describe(engine::Schema<openCloseVitrindoorVRL>& s) {
    s.field("DoorOpen", &openCloseVitrindoorVRL::DoorOpen)
        .field("Innerdoor", &openCloseVitrindoorVRL::Innerdoor)
        .field("doorLjudOpen", &openCloseVitrindoorVRL::doorLjudOpen)
        .field("doorLjudClose", &openCloseVitrindoorVRL::doorLjudClose);
}
