#include "game/house/OpenCloseLoda2.h"

#include "game/house/DoorVocabulary.h"

namespace {

using game::doorField;
namespace clips = game::doors::clips;
namespace tags = game::doors::tags;

const game::DoorWatcherRow kRow{
    .openClip = clips::kLitenLodaUt,
    .closeClip = clips::kLitenLodaIn,
    .openTag = tags::kDrawerLitenUte,
    .closedTag = tags::kDrawerLitenInne,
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
    return kRow;
}

void OpenCloseLoda2::describe(engine::Schema<OpenCloseLoda2>& s) {
    s.field("DoorOpen", &OpenCloseLoda2::DoorOpen)
        .field("LodaMoving", &OpenCloseLoda2::LodaMoving)
        .field("LodaUt", &OpenCloseLoda2::LodaUt)
        .field("LodaIn", &OpenCloseLoda2::LodaIn);
}
