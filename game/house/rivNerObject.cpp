/*
 * Clears the kinematic flag on its own body when the player's tag enters the trigger, so physics
 * can move it; a repeated entry changes nothing more.
 */
#include "game/house/rivNerObject.h"

#include "engine/physics/Collider.h"
#include "game/shared/Vocabulary.h"

void rivNerObject::describe(engine::Schema<rivNerObject>& s) {
    s.field("rb", &rivNerObject::rb).optional("its own body, found at start");
}

void rivNerObject::start() {
    rb = get<engine::Rigidbody>();
}

void rivNerObject::onTriggerEnter(engine::Collider& other) {
    if (other.gameObject().compareTag(game::tags::kPlayer)) get<engine::Rigidbody>()->isKinematic = false;
}

ENGINE_REGISTER(rivNerObject);
