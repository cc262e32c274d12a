#include "game/house/OpenCloseLeftOldDoor.h"

#include "game/house/DoorVocabulary.h"

namespace tags = game::doors::tags;

const game::DoorWatcherRow& OpenCloseLeftOldDoor::row() const {
    static const game::DoorWatcherRow kRow =
        oldDoorRow(game::doors::clips::kInnerdoorLeftOpen, game::doors::clips::kInnerdoorLeftClose,
                   tags::kDoorLeftOpenTag, tags::kDoorLeftClosedTag);
    return kRow;
}
