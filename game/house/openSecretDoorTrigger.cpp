/*
 * Answers the player's entry by playing the secret door's open clip, switching on the sound object
 * and destroying the object held in doorTrigger.
 */
#include "game/house/openSecretDoorTrigger.h"

#include "engine/core/Api.h"
#include "game/house/DoorTriggers.h"
#include "game/house/DoorVocabulary.h"
#include "game/shared/Vocabulary.h"

void openSecretDoorTrigger::onTriggerEnter(engine::Collider& other) {
    if (!other.gameObject().compareTag(game::tags::kPlayer)) return;
    game::playOnDoor(door, game::doors::clips::kSecretDoorOpen);
    doorljud->setActive(true);
    engine::destroy(doorTrigger);
}

ENGINE_REGISTER(openSecretDoorTrigger);
