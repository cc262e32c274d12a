/*
 * Switches bastuSteam off when a collider tagged as the player enters. There is no latch, so every
 * later entry of the player asks for the same again.
 */
#include "game/house/TriggerBastuOff.h"

#include "engine/physics/Collider.h"
#include "game/shared/Vocabulary.h"
#include "game/shared/guardedStep.h"

void TriggerBastuOff::describe(engine::Schema<TriggerBastuOff>& s) {
    s.field("bastuSteam", &TriggerBastuOff::bastuSteam);
}

void TriggerBastuOff::onTriggerEnter(engine::Collider& other) {
    if (other.gameObject().compareTag(game::tags::kPlayer))
        game::switchGuarded(*this, "onTriggerEnter: bastuSteam", bastuSteam, false);
}

ENGINE_REGISTER(TriggerBastuOff);
