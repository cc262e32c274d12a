/*
 * Reports the player's arrival at and departure from this part to the shared fitCarParts, passing
 * itself so the receiver knows which part is meant.
 */
#include "game/house/carPart.h"

#include "engine/physics/Collider.h"
#include "game/house/fitCarParts.h"
#include "game/shared/Vocabulary.h"

void carPart::onTriggerEnter(engine::Collider& other) {
    if (other.gameObject().compareTag(game::tags::kPlayer)) parts->inReach(*this, true);
}

void carPart::onTriggerExit(engine::Collider& other) {
    if (other.gameObject().compareTag(game::tags::kPlayer)) parts->inReach(*this, false);
}

ENGINE_REGISTER(carPart);
