/*
 * Drops both halves of a plank and removes this one 10 s later. A touch by one of four tagged
 * characters or the scene's call leads to fall(), which starts destroyPlanka; that routine sets
 * the latch that makes later touches do nothing.
 */
#include "game/house/brokenPlankaFall.h"

#include "engine/core/Api.h"
#include "engine/physics/Collider.h"
#include "game/house/PropVocabulary.h"
#include "game/shared/Vocabulary.h"
#include "game/shared/guardedStep.h"

void brokenPlankaFall::describe(engine::Schema<brokenPlankaFall>& s) {
    s.field("otherFall", &brokenPlankaFall::otherFall)
        .field("hasDestroyed", &brokenPlankaFall::hasDestroyed)
        .op("activateGravity", &brokenPlankaFall::activateGravity);
}

void brokenPlankaFall::onTriggerEnter(engine::Collider& other) {
    if (hasDestroyed) return;
    const auto& who = other.gameObject();
    for (const char* tag : {game::tags::kBob, game::tags::kBuck, game::tags::kHexina, game::tags::kGranpa})
        if (who.compareTag(tag)) {
            fall();
            return;
        }
}

// The scene's own call: it does not look at the latch.
void brokenPlankaFall::activateGravity() {
    fall();
}

void brokenPlankaFall::fall() {
    game::guardedStep(*this, "fall: rigidbody", [this] { get<engine::Rigidbody>()->isKinematic = false; });
    game::guardedStep(*this, "fall: otherFall", [this] {
        otherFall->get<engine::Rigidbody>()->isKinematic = false;
        // The other half is released and renamed here but not destroyed; only its name tells other
        // code that it has fallen.
        otherFall->name = game::props::names::kBrokenPlankaOK;
    });
    startRoutine(destroyPlanka());
}

engine::Routine brokenPlankaFall::destroyPlanka() {
    hasDestroyed = true;
    co_await engine::seconds(10.0f);
    // Removes this half only, and with it the component that ran the routine.
    engine::destroy(engine::Ref<engine::GameObject>(&gameObject()));
}

ENGINE_REGISTER(brokenPlankaFall);
