/*
 * Turns off contact between the trap's collider and the player's character controller when the
 * player enters the zone; an object without the player tag changes nothing.
 */
#include "game/house/ignoreCollider.h"

#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"
#include "game/shared/Vocabulary.h"

void ignoreCollider::onTriggerEnter(engine::Collider& other) {
    if (!other.gameObject().compareTag(game::tags::kPlayer)) return;
    engine::physics::ignoreCollision(*trap->get<engine::Collider>(),
                                     *other.gameObject().get<engine::CharacterController>());
}

ENGINE_REGISTER(ignoreCollider);
