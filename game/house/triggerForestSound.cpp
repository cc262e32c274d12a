/*
 * Switches the sound object on when the player enters and leaves a routine to switch it off. Both
 * switches go through switchGuarded with their own label.
 */
#include "game/house/triggerForestSound.h"

#include "engine/physics/Collider.h"
#include "game/shared/Vocabulary.h"
#include "game/shared/guardedStep.h"

void triggerForestSound::describe(engine::Schema<triggerForestSound>& s) {
    s.field("soundHolder", &triggerForestSound::soundHolder);
}

void triggerForestSound::onTriggerEnter(engine::Collider& other) {
    if (!other.gameObject().compareTag(game::tags::kPlayer)) return;
    game::switchGuarded(*this, "onTriggerEnter: soundHolder", soundHolder, true);
    // Each entry starts its own timer and cancels none: entries at 0 s and 20 s give switch-offs
    // at 30 s and 50 s.
    startRoutine(forestOff());
}

engine::Routine triggerForestSound::forestOff() {
    co_await engine::seconds(30.0f);
    game::switchGuarded(*this, "forestOff: soundHolder", soundHolder, false);
}

ENGINE_REGISTER(triggerForestSound);
