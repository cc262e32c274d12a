/*
 * Repeats the fade request on each stay call for the player instead of once on entry, so the flags
 * are raised again if they get cleared while the player is inside.
 */
#include "game/house/ChangeBackgroundSound.h"

#include "engine/physics/Collider.h"
#include "game/house/AmbienceRequest.h"
#include "game/shared/Vocabulary.h"

void ChangeBackgroundSound::describe(engine::Schema<ChangeBackgroundSound>& s) {
    s.field("FadeInSound", &ChangeBackgroundSound::FadeInSound)
        .field("FadeOutSound", &ChangeBackgroundSound::FadeOutSound);
}

void ChangeBackgroundSound::onTriggerStay(engine::Collider& other) {
    if (!other.gameObject().compareTag(game::tags::kPlayer)) return;
    game::requestAmbience(*this, FadeOutSound, FadeInSound);
}

ENGINE_REGISTER(ChangeBackgroundSound);
