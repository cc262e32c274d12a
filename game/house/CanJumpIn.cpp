/*
 * Mirrors the player's presence in the trigger into canJumpIn on the door system: entering sets
 * it, leaving clears it, and other colliders are ignored.
 */
#include "game/house/CanJumpIn.h"

#include "game/house/OpenDoorsSystem.h"
#include "game/shared/Vocabulary.h"

void CanJumpIn::onTriggerEnter(engine::Collider& other) {
    if (other.gameObject().compareTag(game::tags::kPlayer)) player->get<OpenDoorsSystem>()->canJumpIn = true;
}

void CanJumpIn::onTriggerExit(engine::Collider& other) {
    if (other.gameObject().compareTag(game::tags::kPlayer)) player->get<OpenDoorsSystem>()->canJumpIn = false;
}

ENGINE_REGISTER(CanJumpIn);
