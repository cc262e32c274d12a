/*
 * On the player's entry, requests an ambience change with its two layers and then switches
 * landSoundTrigger on; colliders without the player tag are ignored.
 */
#include "game/house/fadeBGsoundsBR.h"

#include "engine/physics/Collider.h"
#include "game/house/AmbienceRequest.h"
#include "game/shared/Vocabulary.h"
#include "game/shared/guardedStep.h"

void fadeBGsoundsBR::describe(engine::Schema<fadeBGsoundsBR>& s) {
    s.field("Sound1", &fadeBGsoundsBR::Sound1)
        .field("Sound2", &fadeBGsoundsBR::Sound2)
        .field("landSoundTrigger", &fadeBGsoundsBR::landSoundTrigger);
}

void fadeBGsoundsBR::onTriggerEnter(engine::Collider& other) {
    if (!other.gameObject().compareTag(game::tags::kPlayer)) return;
    game::requestAmbience(*this, Sound1, Sound2);
    // The ambience request comes first, so it is made whatever becomes of this guarded switch.
    game::switchGuarded(*this, "onTriggerEnter: landSoundTrigger", landSoundTrigger, true);
}

ENGINE_REGISTER(fadeBGsoundsBR);
