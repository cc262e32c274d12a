/*
 * Passes the player's entry on to the FadeNightSound on nightSoundHolder by calling fadeDown. The
 * level itself is not touched here, and each entry calls again.
 */
#include "game/house/TriggerNightSoundLow.h"

#include "engine/physics/Collider.h"
#include "game/house/FadeNightSound.h"
#include "game/shared/Vocabulary.h"

void TriggerNightSoundLow::describe(engine::Schema<TriggerNightSoundLow>& s) {
    s.field("nightSoundHolder", &TriggerNightSoundLow::nightSoundHolder);
}

void TriggerNightSoundLow::onTriggerEnter(engine::Collider& other) {
    if (other.gameObject().compareTag(game::tags::kPlayer))
        nightSoundHolder->get<FadeNightSound>()->fadeDown();
}

ENGINE_REGISTER(TriggerNightSoundLow);
