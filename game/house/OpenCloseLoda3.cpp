/*
 * Supplies the row for the hall drawer, again a door watcher whose open state means pulled out.
 */
#include "game/house/OpenCloseLoda3.h"

#include "game/house/DoorVocabulary.h"

namespace {

using game::doorField;
namespace doorClips = game::doors::clips;
namespace doorTags = game::doors::tags;

// The Ute tag and the Out clip belong to open, the Inne tag and the In clip to closed; swapping
// one pair alone would make tag and movement disagree.
const game::DoorWatcherRow kOpenCloseLoda3Row{
    .openClip = doorClips::kLodaHallOut,
    .closeClip = doorClips::kLodaHallIn,
    .openTag = doorTags::kDrawerHallUte,
    .closedTag = doorTags::kDrawerHallInne,
    .openDelay = 0.5f,
    .closeDelay = 0.5f,
    .doorOpen = doorField(&OpenCloseLoda3::DoorOpen),
    .moving = doorField(&OpenCloseLoda3::LodaMoving),
    .openSound = doorField(&OpenCloseLoda3::LodaUt),
    .closeSound = doorField(&OpenCloseLoda3::LodaIn),
    .passThrough = true,
};

}  // namespace

const game::DoorWatcherRow& OpenCloseLoda3::row() const {
    return kOpenCloseLoda3Row;
}

void OpenCloseLoda3::describe(engine::Schema<OpenCloseLoda3>& s) {
    s.field("DoorOpen", &OpenCloseLoda3::DoorOpen)
        .field("LodaMoving", &OpenCloseLoda3::LodaMoving)
        .field("LodaUt", &OpenCloseLoda3::LodaUt)
        .field("LodaIn", &OpenCloseLoda3::LodaIn);
}

ENGINE_REGISTER(OpenCloseLoda3);
