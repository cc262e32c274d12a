/*
 * Changes which of three trigger objects are active when a collider tagged as the player enters.
 * It keeps no latch, so each later entry sets the same three states again.
 */
#include "game/house/activatePlaskTrigger.h"

#include "engine/physics/Collider.h"
#include "game/shared/Vocabulary.h"
#include "game/shared/guardedStep.h"

void activatePlaskTrigger::describe(engine::Schema<activatePlaskTrigger>& s) {
    s.field("plaskTrigger", &activatePlaskTrigger::plaskTrigger)
        .field("otherTrigger", &activatePlaskTrigger::otherTrigger)
        .field("otherTrigger2", &activatePlaskTrigger::otherTrigger2);
}

void activatePlaskTrigger::onTriggerEnter(engine::Collider& other) {
    if (!other.gameObject().compareTag(game::tags::kPlayer)) return;
    // Each switch has its own guarded call and label, so a report can tell the three objects
    // apart.
    game::switchGuarded(*this, "onTriggerEnter: plaskTrigger", plaskTrigger, true);
    game::switchGuarded(*this, "onTriggerEnter: otherTrigger", otherTrigger, false);
    game::switchGuarded(*this, "onTriggerEnter: otherTrigger2", otherTrigger2, false);
}

ENGINE_REGISTER(activatePlaskTrigger);
