/*
 * Fills the shared old-door row with the left-hung clips and tags.
 */
#include "game/house/OpenCloseLeftOldDoor.h"

#include "game/house/DoorVocabulary.h"

namespace doorTags = game::doors::tags;

const game::DoorWatcherRow& OpenCloseLeftOldDoor::row() const {
    // Built once, on the first call; oldDoorRow is protected, so a file-level constant could not
    // call it.
    static const game::DoorWatcherRow kRow =
        oldDoorRow(game::doors::clips::kInnerdoorLeftOpen, game::doors::clips::kInnerdoorLeftClose,
                   doorTags::kDoorLeftOpenTag, doorTags::kDoorLeftClosedTag);
    return kRow;
}

ENGINE_REGISTER(OpenCloseLeftOldDoor);
