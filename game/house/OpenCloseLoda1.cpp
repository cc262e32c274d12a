/*
 * Supplies the row for a drawer, which uses the door watcher with out as open and in as closed.
 */
#include "game/house/OpenCloseLoda1.h"

#include "game/house/DoorVocabulary.h"

namespace {

using game::doorField;
namespace doorClips = game::doors::clips;
namespace doorTags = game::doors::tags;

// kLodaUt names an animation clip while the field LodaUt is the sound, so the two are easily mixed
// up. passThrough goes with the moving flag: the player passes only while LodaMoving is set.
const game::DoorWatcherRow kOpenCloseLoda1Row{
    .openClip = doorClips::kLodaUt,
    .closeClip = doorClips::kLodaIn,
    .openTag = doorTags::kDrawerUte,
    .closedTag = doorTags::kDrawerInne,
    .openDelay = 0.5f,
    .closeDelay = 0.5f,
    .doorOpen = doorField(&OpenCloseLoda1::DoorOpen),
    .moving = doorField(&OpenCloseLoda1::LodaMoving),
    .openSound = doorField(&OpenCloseLoda1::LodaUt),
    .closeSound = doorField(&OpenCloseLoda1::LodaIn),
    .passThrough = true,
};

}  // namespace

const game::DoorWatcherRow& OpenCloseLoda1::row() const {
    return kOpenCloseLoda1Row;
}

void OpenCloseLoda1::describe(engine::Schema<OpenCloseLoda1>& s) {
    s.field("DoorOpen", &OpenCloseLoda1::DoorOpen)
        .field("LodaMoving", &OpenCloseLoda1::LodaMoving)
        .field("LodaUt", &OpenCloseLoda1::LodaUt)
        .field("LodaIn", &OpenCloseLoda1::LodaIn);
}

ENGINE_REGISTER(OpenCloseLoda1);
