/*
 * Hands the skull over to physics on the player's first entry by clearing isKinematic on its body.
 * skullFallen is a one-way latch, so later entries do nothing.
 */
#include "game/house/skullTrigger.h"

#include "engine/physics/Collider.h"
#include "game/shared/Vocabulary.h"

void skullTrigger::describe(engine::Schema<skullTrigger>& s) {
    s.field("skull", &skullTrigger::skull).field("skullFallen", &skullTrigger::skullFallen);
}

void skullTrigger::onTriggerEnter(engine::Collider& other) {
    if (!other.gameObject().compareTag(game::tags::kPlayer) || skullFallen) return;
    skullFallen = true;
    skull->get<engine::Rigidbody>()->isKinematic = false;
}

ENGINE_REGISTER(skullTrigger);
