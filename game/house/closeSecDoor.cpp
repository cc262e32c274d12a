/*
 * Reacts to two kinds of visitor in one zone: the player on entering, a hunter on leaving.
 */
#include "game/house/closeSecDoor.h"

#include "game/house/DoorTriggers.h"
#include "game/house/DoorVocabulary.h"
#include "game/shared/Vocabulary.h"

void closeSecDoor::onTriggerEnter(engine::Collider& other) {
    if (other.gameObject().compareTag(game::tags::kPlayer)) landarTrigger->setActive(false);
}

// The security door's own open state is the capitalised one.
void closeSecDoor::onTriggerExit(engine::Collider& other) {
    // A door without the open tag is left alone, so the closing clip is not played on it.
    if (game::isHunter(other.gameObject()) && securityDoor->compareTag(game::doors::tags::kInnerDoorOpenCap))
        game::playOnDoor(securityDoor, game::doors::clips::kHouseDoorClose);
}

ENGINE_REGISTER(closeSecDoor);
