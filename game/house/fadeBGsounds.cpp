/*
 * Requests an ambience change with Sound1 and Sound2 when a collider tagged as the player enters;
 * other colliders are ignored, and the change itself is left to requestAmbience.
 */
#include "game/house/fadeBGsounds.h"

#include "engine/physics/Collider.h"
#include "game/house/AmbienceRequest.h"
#include "game/shared/Vocabulary.h"

void fadeBGsounds::describe(engine::Schema<fadeBGsounds>& s) {
    s.field("Sound1", &fadeBGsounds::Sound1).field("Sound2", &fadeBGsounds::Sound2);
}

void fadeBGsounds::onTriggerEnter(engine::Collider& other) {
    if (!other.gameObject().compareTag(game::tags::kPlayer)) return;
    game::requestAmbience(*this, Sound1, Sound2);
}

ENGINE_REGISTER(fadeBGsounds);
