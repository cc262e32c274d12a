/*
 * Releases this object's rigidbody on the player's first entry, activates another object and
 * starts a timed removal. IsActivated is the latch that keeps this to one run.
 */
#include "game/house/activateRigi.h"

#include "engine/core/Api.h"
#include "engine/physics/Collider.h"
#include "game/shared/Vocabulary.h"
#include "game/shared/guardedStep.h"

void activateRigi::describe(engine::Schema<activateRigi>& s) {
    s.field("trigger", &activateRigi::trigger).field("IsActivated", &activateRigi::IsActivated);
}

void activateRigi::onTriggerEnter(engine::Collider& other) {
    if (!other.gameObject().compareTag(game::tags::kPlayer) || IsActivated) return;
    // Latched before the work, so a second entry during the 20 s wait does not start another
    // removal routine.
    IsActivated = true;
    game::guardedStep(*this, "onTriggerEnter: rigidbody",
                      [this] { get<engine::Rigidbody>()->isKinematic = false; });
    game::switchGuarded(*this, "onTriggerEnter: trigger", trigger, true);
    startRoutine(destroy());
}

engine::Routine activateRigi::destroy() {
    co_await engine::seconds(20.0f);
    engine::destroy(engine::Ref<engine::GameObject>(&gameObject()));
}

ENGINE_REGISTER(activateRigi);
