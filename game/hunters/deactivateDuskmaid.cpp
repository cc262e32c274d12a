/*
 * Switches the ghost off when a collider tagged as the player enters, then destroys its own
 * object.
 */
#include "game/hunters/deactivateDuskmaid.h"

#include "engine/core/Api.h"
#include "engine/physics/Collider.h"
#include "game/shared/Vocabulary.h"

void deactivateDuskmaid::onTriggerEnter(engine::Collider& other) {
    // A trigger already marked as destroyed ignores further contacts, so the two steps below are
    // not repeated.
    if (!other.gameObject().compareTag(game::tags::kPlayer) || gameObject().destroyed()) return;
    duskmaid->setActive(false);
    engine::destroy(engine::Ref<engine::GameObject>(&gameObject()));
}

ENGINE_REGISTER(deactivateDuskmaid);
