/*
 * Ties the active state of silouettePlanka to the player's presence: entry activates it, exit
 * deactivates it, and colliders with other tags are ignored.
 */
#include "game/house/TriggerSilouettePlanka.h"

#include "engine/physics/Collider.h"
#include "game/shared/Vocabulary.h"

void TriggerSilouettePlanka::onTriggerEnter(engine::Collider& other) {
    if (other.gameObject().compareTag(game::tags::kPlayer)) silouettePlanka->setActive(true);
}

void TriggerSilouettePlanka::onTriggerExit(engine::Collider& other) {
    if (other.gameObject().compareTag(game::tags::kPlayer)) silouettePlanka->setActive(false);
}

ENGINE_REGISTER(TriggerSilouettePlanka);
