/*
 * Switches the start button on when a collider tagged as the player enters the trigger and off
 * when it leaves.
 */
#include "game/days/startBoat.h"

#include "game/shared/Vocabulary.h"

void startBoat::onTriggerEnter(engine::Collider& other) {
    if (other.gameObject().tag == game::tags::kPlayer) startButton->setActive(true);
}

void startBoat::onTriggerExit(engine::Collider& other) {
    if (other.gameObject().tag == game::tags::kPlayer) startButton->setActive(false);
}

ENGINE_REGISTER(startBoat);
