/*
 * Watches a cabinet door through data alone. The row gives the shared DoorWatcher code the clips,
 * tags and delays, and points it at the fields for state, sounds and obstacle; no hook is
 * overridden.
 */
#include "game/house/openCloseCabinetdoor.h"

#include "game/house/DoorVocabulary.h"

namespace {

using game::doorField;
namespace doorClips = game::doors::clips;
namespace doorTags = game::doors::tags;

// Each direction has a sound of its own. There is no moving flag or pass-through here;
// leafOffWhileMoving is the setting for the time the door is in motion.
const game::DoorWatcherRow kOpenCloseCabinetdoorRow{
    .openClip = doorClips::kOpenGardedoor,
    .closeClip = doorClips::kCloseGardedoor,
    .openTag = doorTags::kGardeOpen,
    .closedTag = doorTags::kGardeClosed,
    .openDelay = 0.5f,
    .closeDelay = 0.5f,
    .doorOpen = doorField(&openCloseCabinetdoor::DoorOpen),
    .openSound = doorField(&openCloseCabinetdoor::doorLjud),
    .closeSound = doorField(&openCloseCabinetdoor::doorLjudClose),
    .carve = doorField(&openCloseCabinetdoor::gardedoor),
    .leafOffWhileMoving = true,
};

}  // namespace

const game::DoorWatcherRow& openCloseCabinetdoor::row() const {
    return kOpenCloseCabinetdoorRow;
}

void openCloseCabinetdoor::describe(engine::Schema<openCloseCabinetdoor>& s) {
    s.field("DoorOpen", &openCloseCabinetdoor::DoorOpen)
        .field("gardedoor", &openCloseCabinetdoor::gardedoor)
        .field("doorLjud", &openCloseCabinetdoor::doorLjud)
        .field("doorLjudClose", &openCloseCabinetdoor::doorLjudClose);
}

ENGINE_REGISTER(openCloseCabinetdoor);
