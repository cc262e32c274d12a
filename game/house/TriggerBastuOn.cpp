/*
 * Switches bastuSteam on when a collider tagged as the player enters; other colliders change
 * nothing. With no latch, a later entry switches it on again.
 */
#include "game/house/TriggerBastuOn.h"

#include "engine/physics/Collider.h"
#include "game/shared/Vocabulary.h"
#include "game/shared/guardedStep.h"

void TriggerBastuOn::describe(engine::Schema<TriggerBastuOn>& s) {
    s.field("bastuSteam", &TriggerBastuOn::bastuSteam);
}

void TriggerBastuOn::onTriggerEnter(engine::Collider& other) {
    if (other.gameObject().compareTag(game::tags::kPlayer))
        game::switchGuarded(*this, "onTriggerEnter: bastuSteam", bastuSteam, true);
}

ENGINE_REGISTER(TriggerBastuOn);
