/*
 * Plays the open clip on the door at each stay event of a collider tagged as the old woman and the
 * close clip at her exit; other colliders leave the door alone.
 */
#include "game/hunters/HexinaGranpaOpenDoorTrigger.h"

#include "engine/animation/Animation.h"
#include "game/house/DoorVocabulary.h"
#include "game/shared/Vocabulary.h"

void HexinaGranpaOpenDoorTrigger::onTriggerStay(engine::Collider& other) {
    if (other.gameObject().compareTag(game::tags::kHexina))
        door->get<engine::Animation>()->play(game::doors::clips::kHouseDoorOpen);
}

void HexinaGranpaOpenDoorTrigger::onTriggerExit(engine::Collider& other) {
    if (other.gameObject().compareTag(game::tags::kHexina))
        door->get<engine::Animation>()->play(game::doors::clips::kHouseDoorClose);
}

ENGINE_REGISTER(HexinaGranpaOpenDoorTrigger);
