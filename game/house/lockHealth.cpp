/*
 * Unlocking retags the door as a closed inner door and switches the padlock off; doorLocked only
 * plays the rattle.
 */
#include "game/house/lockHealth.h"

#include "engine/animation/Animation.h"
#include "game/house/DoorVocabulary.h"
#include "game/shared/Vocabulary.h"

void lockHealth::unlockingTheDoor() {
    door->tag = game::tags::kInnerDoorClosed;
    gameObject().setActive(false);
}

void lockHealth::doorLocked() {
    door->get<engine::Animation>()->play(game::doors::clips::kHouseDoorLocked);
}

ENGINE_REGISTER(lockHealth);
