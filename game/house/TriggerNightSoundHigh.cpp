/*
 * Passes the player's entry on to the FadeNightSound on nightSoundHolder by calling fadeUp. It
 * keeps no state of its own, so each entry calls again.
 */
#include "game/house/TriggerNightSoundHigh.h"

#include "engine/physics/Collider.h"
#include "game/house/FadeNightSound.h"
#include "game/shared/Vocabulary.h"

void TriggerNightSoundHigh::describe(engine::Schema<TriggerNightSoundHigh>& s) {
    s.field("nightSoundHolder", &TriggerNightSoundHigh::nightSoundHolder);
}

void TriggerNightSoundHigh::onTriggerEnter(engine::Collider& other) {
    if (other.gameObject().compareTag(game::tags::kPlayer)) nightSoundHolder->get<FadeNightSound>()->fadeUp();
}

ENGINE_REGISTER(TriggerNightSoundHigh);
