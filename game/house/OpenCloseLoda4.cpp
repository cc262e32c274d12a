/*
 * Supplies the row for the old drawer, which has sounds and delays like the other drawers but a
 * shorter set of fields.
 */
#include "game/house/OpenCloseLoda4.h"

#include "game/house/DoorVocabulary.h"

namespace {

using game::doorField;
namespace doorClips = game::doors::clips;
namespace doorTags = game::doors::tags;

// Neither passThrough nor moving is set, and the two belong together: turning on the first would
// need a moving flag in the class.
const game::DoorWatcherRow kOpenCloseLoda4Row{
    .openClip = doorClips::kLodaOldOut,
    .closeClip = doorClips::kLodaOldIn,
    .openTag = doorTags::kLodaOldUte,
    .closedTag = doorTags::kLodaOldInne,
    .openDelay = 0.5f,
    .closeDelay = 0.5f,
    .doorOpen = doorField(&OpenCloseLoda4::DoorOpen),
    .openSound = doorField(&OpenCloseLoda4::LodaUt),
    .closeSound = doorField(&OpenCloseLoda4::LodaIn),
};

}  // namespace

const game::DoorWatcherRow& OpenCloseLoda4::row() const {
    return kOpenCloseLoda4Row;
}

void OpenCloseLoda4::describe(engine::Schema<OpenCloseLoda4>& s) {
    s.field("DoorOpen", &OpenCloseLoda4::DoorOpen)
        .field("LodaUt", &OpenCloseLoda4::LodaUt)
        .field("LodaIn", &OpenCloseLoda4::LodaIn);
}

ENGINE_REGISTER(OpenCloseLoda4);
