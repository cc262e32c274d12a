/*
 * Watches the left closet door through data alone. The row gives the shared DoorWatcher code the
 * clips, tags and delays, and the fields for state, sounds and obstacle; no hook is overridden.
 */
#include "game/house/openCloseVitrindoorVRL.h"

#include "game/house/DoorVocabulary.h"

namespace {

using game::doorField;
namespace doorClips = game::doors::clips;
namespace doorTags = game::doors::tags;

// Opening and closing have separate sounds, and the leaf is set to be off while it moves.
const game::DoorWatcherRow kOpenCloseVitrindoorVRLRow{
    .openClip = doorClips::kClosetDoorvOpen,
    .closeClip = doorClips::kClosetDoorvClose,
    .openTag = doorTags::kClosetvOpen,
    .closedTag = doorTags::kClosetvClosed,
    .openDelay = 1.0f,
    .closeDelay = 1.0f,
    .doorOpen = doorField(&openCloseVitrindoorVRL::DoorOpen),
    .openSound = doorField(&openCloseVitrindoorVRL::doorLjudOpen),
    .closeSound = doorField(&openCloseVitrindoorVRL::doorLjudClose),
    .carve = doorField(&openCloseVitrindoorVRL::Innerdoor),
    .leafOffWhileMoving = true,
};

}  // namespace

// Returning a reference is sound because the row has static storage and outlives each door.
const game::DoorWatcherRow& openCloseVitrindoorVRL::row() const {
    return kOpenCloseVitrindoorVRLRow;
}

void openCloseVitrindoorVRL::describe(engine::Schema<openCloseVitrindoorVRL>& s) {
    s.field("DoorOpen", &openCloseVitrindoorVRL::DoorOpen)
        .field("Innerdoor", &openCloseVitrindoorVRL::Innerdoor)
        .field("doorLjudOpen", &openCloseVitrindoorVRL::doorLjudOpen)
        .field("doorLjudClose", &openCloseVitrindoorVRL::doorLjudClose);
}

ENGINE_REGISTER(openCloseVitrindoorVRL);
