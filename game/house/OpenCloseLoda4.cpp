#include "game/house/OpenCloseLoda4.h"

#include "game/house/DoorVocabulary.h"

namespace {

using game::doorField;
namespace clips = game::doors::clips;
namespace tags = game::doors::tags;

const game::DoorWatcherRow kRow{
    .openClip = clips::kLodaOldOut,
    .closeClip = clips::kLodaOldIn,
    .openTag = tags::kLodaOldUte,
    .closedTag = tags::kLodaOldInne,
    .openDelay = 0.5f,
    .closeDelay = 0.5f,
    .doorOpen = doorField(&OpenCloseLoda4::DoorOpen),
    .openSound = doorField(&OpenCloseLoda4::LodaUt),
    .closeSound = doorField(&OpenCloseLoda4::LodaIn),
};

}  // namespace

const game::DoorWatcherRow& OpenCloseLoda4::row() const {
    return kRow;
}

void OpenCloseLoda4::describe(engine::Schema<OpenCloseLoda4>& s) {
    s.field("DoorOpen", &OpenCloseLoda4::DoorOpen)
        .field("LodaUt", &OpenCloseLoda4::LodaUt)
        .field("LodaIn", &OpenCloseLoda4::LodaIn);
}
