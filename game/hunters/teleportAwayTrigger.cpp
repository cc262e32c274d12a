/*
 * Puts NOS at the position of teleportPointNOS when a collider tagged kManiac enters; its rotation
 * is not changed.
 */
#include "game/hunters/teleportAwayTrigger.h"

#include "engine/physics/Collider.h"
#include "game/shared/Vocabulary.h"

void teleportAwayTrigger::onTriggerEnter(engine::Collider& other) {
    if (other.gameObject().compareTag(game::tags::kManiac))
        NOS->transform().setPosition(teleportPointNOS->transform().position());
}

ENGINE_REGISTER(teleportAwayTrigger);
