#include "game/house/openDoorTrigger.h"

#include "game/house/DoorTriggers.h"
#include "game/house/DoorVocabulary.h"
#include "game/shared/Vocabulary.h"

// A door still moving reads "Untagged", so it is sent closing too.
void openDoorTrigger::onTriggerExit(engine::Collider& other) {
    if (!game::isHunter(other.gameObject())) return;
    if (door->compareTag(game::tags::kInnerDoorClosed) || door->compareTag(game::tags::kInnerDoorLocked))
        return;
    game::playOnDoor(door, game::doors::clips::kHouseDoorClose);
}

ENGINE_REGISTER(openDoorTrigger);
