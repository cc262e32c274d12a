/*
 * Supplies the row for the small drawer: its own clips and tags, with the delays and settings of
 * the first drawer.
 */
#include "game/house/OpenCloseLoda2.h"

#include "game/house/DoorVocabulary.h"

namespace {

using game::doorField;
namespace doorClips = game::doors::clips;
namespace doorTags = game::doors::tags;

// LodaMoving is named because passThrough depends on knowing when the drawer moves. The leaf
// switch used by the cupboard doors is not set here.
const game::DoorWatcherRow kOpenCloseLoda2Row{
    .openClip = doorClips::kLitenLodaUt,
    .closeClip = doorClips::kLitenLodaIn,
    .openTag = doorTags::kDrawerLitenUte,
    .closedTag = doorTags::kDrawerLitenInne,
    .openDelay = 0.5f,
    .closeDelay = 0.5f,
    .doorOpen = doorField(&OpenCloseLoda2::DoorOpen),
    .moving = doorField(&OpenCloseLoda2::LodaMoving),
    .openSound = doorField(&OpenCloseLoda2::LodaUt),
    .closeSound = doorField(&OpenCloseLoda2::LodaIn),
    .passThrough = true,
};

}  // namespace

const game::DoorWatcherRow& OpenCloseLoda2::row() const {
    return kOpenCloseLoda2Row;
}

// LodaMoving is listed too, although it changes as the drawer runs.
void OpenCloseLoda2::describe(engine::Schema<OpenCloseLoda2>& s) {
    s.field("DoorOpen", &OpenCloseLoda2::DoorOpen)
        .field("LodaMoving", &OpenCloseLoda2::LodaMoving)
        .field("LodaUt", &OpenCloseLoda2::LodaUt)
        .field("LodaIn", &OpenCloseLoda2::LodaIn);
}

ENGINE_REGISTER(OpenCloseLoda2);
