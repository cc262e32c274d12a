/*
 * Ignores every collider not tagged as the player; for the player it activates bats and then
 * destroys triggerHolder.
 */
#include "game/hunters/resetFloorTrigger.h"

#include "engine/core/Api.h"
#include "game/shared/Vocabulary.h"

void resetFloorTrigger::onTriggerEnter(engine::Collider& other) {
    if (!other.gameObject().compareTag(game::tags::kPlayer)) return;
    // Comes before the destroy, so the bats are already awake when the trigger's holder is given
    // up.
    bats->setActive(true);
    engine::destroy(triggerHolder);
}

ENGINE_REGISTER(resetFloorTrigger);
