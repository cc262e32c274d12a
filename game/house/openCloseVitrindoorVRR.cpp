/*
 * Watches the right closet door through data alone, handing the shared DoorWatcher code its clips,
 * tags, delays and fields. Its settings match the left closet door's, apart from the clips and
 * tags.
 */
#include "game/house/openCloseVitrindoorVRR.h"

#include "game/house/DoorVocabulary.h"

namespace {

using game::doorField;
namespace doorClips = game::doors::clips;
namespace doorTags = game::doors::tags;

// The two closet doors have separate rows, so a new delay or switch meant for both has to be set
// in each.
const game::DoorWatcherRow kOpenCloseVitrindoorVRRRow{
    .openClip = doorClips::kClosetDoorhOpen,
    .closeClip = doorClips::kClosetDoorhClose,
    .openTag = doorTags::kClosethOpen,
    .closedTag = doorTags::kClosethClosed,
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
    return kOpenCloseVitrindoorVRRRow;
}

// The strings are the names the fields are registered under, so renaming a member does not rename
// its entry.
void openCloseVitrindoorVRR::describe(engine::Schema<openCloseVitrindoorVRR>& s) {
    s.field("DoorOpen", &openCloseVitrindoorVRR::DoorOpen)
        .field("Innerdoor", &openCloseVitrindoorVRR::Innerdoor)
        .field("doorLjudOpen", &openCloseVitrindoorVRR::doorLjudOpen)
        .field("doorLjudClose", &openCloseVitrindoorVRR::doorLjudClose);
}

ENGINE_REGISTER(openCloseVitrindoorVRR);
