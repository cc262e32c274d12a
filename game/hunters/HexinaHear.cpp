/*
 * Turns the player's step onto the trigger into a creak, a full alert for the hunter and a marker
 * handover for this spot.
 */
#include "game/hunters/HexinaHear.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Api.h"
#include "game/shared/Noise.h"
#include "game/shared/Vocabulary.h"

void HexinaHear::describe(engine::Schema<HexinaHear>& s) {
    s.field("Hexina", &HexinaHear::Hexina)
        .field("spawnObject", &HexinaHear::spawnObject)
        .field("PlayerLjud", &HexinaHear::PlayerLjud)
        .field("KnarrOK", &HexinaHear::KnarrOK);
}

void HexinaHear::onTriggerEnter(engine::Collider& other) {
    if (!other.gameObject().compareTag(game::tags::kPlayer) || KnarrOK) return;
    // Raised first, so another entry within the 10 s does nothing; resetKnarr() lowers it, and
    // then it takes a new entry to creak again.
    KnarrOK = true;
    get<engine::AudioSource>()->playOneShot(PlayerLjud);
    game::alertHunter(Hexina, game::kFullAlert);
    // The board goes on at once: the sweep's wait is not its.
    game::sweepHandover(spawnObject, transform());
    startRoutine(resetKnarr());
}

engine::Routine HexinaHear::resetKnarr() {
    co_await engine::seconds(10.0f);
    KnarrOK = false;
}

ENGINE_REGISTER(HexinaHear);
