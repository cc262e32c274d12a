/*
 * Fills the shared old-door row with the plain inner door clips and its tags.
 */
#include "game/house/OpenCloseOldDoor.h"

#include "game/house/DoorVocabulary.h"
#include "game/shared/Vocabulary.h"

namespace doorTags = game::doors::tags;

const game::DoorWatcherRow& OpenCloseOldDoor::row() const {
    // Made on the first call and kept, so later calls return the same row.
    static const game::DoorWatcherRow kRow =
        oldDoorRow(game::doors::clips::kInnerdoorOpen, game::doors::clips::kInnerdoorClose,
                   doorTags::kDoorOpenTag, game::tags::kDoorClosed);
    return kRow;
}

ENGINE_REGISTER(OpenCloseOldDoor);
