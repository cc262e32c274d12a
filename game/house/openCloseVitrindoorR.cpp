/*
 * Watches a display-cabinet door through data alone. The row gives the shared DoorWatcher code the
 * clips, tags and delays, and the fields for state, sound and obstacle; no hook is overridden.
 */
#include "game/house/openCloseVitrindoorR.h"

#include "game/house/DoorVocabulary.h"

namespace {

using game::doorField;
namespace doorClips = game::doors::clips;
namespace doorTags = game::doors::tags;

// One clip serves both directions, as both sound entries name doorLjud. The delays are 1.0 each
// way and should be kept in step with the clips.
const game::DoorWatcherRow kOpenCloseVitrindoorRRow{
    .openClip = doorClips::kVitrindoorHallOpen,
    .closeClip = doorClips::kVitrindoorHallClose,
    .openTag = doorTags::kVitrindoorROpen,
    .closedTag = doorTags::kVitrindoorRClosed,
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
    return kOpenCloseVitrindoorRRow;
}

void openCloseVitrindoorR::describe(engine::Schema<openCloseVitrindoorR>& s) {
    s.field("DoorOpen", &openCloseVitrindoorR::DoorOpen)
        .field("Innerdoor", &openCloseVitrindoorR::Innerdoor)
        .field("doorLjud", &openCloseVitrindoorR::doorLjud);
}

ENGINE_REGISTER(openCloseVitrindoorR);
