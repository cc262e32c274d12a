/*
 * Makes the player a child of the platform while inside its trigger, so the platform's turning
 * moves the player too. On leaving, the player gets no parent at all.
 */
#include "game/house/SpinningPlatform.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "game/shared/Vocabulary.h"

void SpinningPlatform::onTriggerStay(engine::Collider& other) {
    if (other.gameObject().name == game::names::kPlayer)
        other.gameObject().transform().setParent(&transform());
}

void SpinningPlatform::onTriggerExit(engine::Collider& other) {
    if (other.gameObject().name == game::names::kPlayer) other.gameObject().transform().setParent(nullptr);
}

ENGINE_REGISTER(SpinningPlatform);
