/*
 * When the player enters, this writes an alert for the hunter, asks klockaRinger for a stroke and
 * passes the marker to trapHandover with this object's transform.
 */
#include "game/house/klockaTrigger.h"

#include "engine/physics/Collider.h"
#include "game/house/klockaRinger.h"
#include "game/hunters/HunterBlackboard.h"
#include "game/shared/Noise.h"
#include "game/shared/Vocabulary.h"
#include "game/shared/guardedStep.h"

void klockaTrigger::describe(engine::Schema<klockaTrigger>& s) {
    s.field("Hexina", &klockaTrigger::Hexina)
        .field("spawnObject", &klockaTrigger::spawnObject)
        .field("ljudHolder", &klockaTrigger::ljudHolder);
}

void klockaTrigger::onTriggerEnter(engine::Collider& other) {
    if (!other.gameObject().compareTag(game::tags::kPlayer)) return;
    game::guardedStep(*this, "onTriggerEnter: Hexina", [this] {
        auto her = game::hunterBelow(Hexina);
        // With no hunter found, the step ends here, before the null would be dereferenced below.
        if (!her) engine::throwMissing("EnemyAIHexina", "Hexina");
        game::writeAlert(*her, game::kAlertHearEndAndStop);
    });
    // Only raises the flag; the ringer acts on it in its own update and clears it there.
    game::guardedStep(*this, "onTriggerEnter: ljudHolder",
                      [this] { ljudHolder->get<klockaRinger>()->startKlock = true; });
    // At once and for good: the marker it renames stays until a noise maker's handover removes it.
    game::trapHandover(spawnObject, game::names::kHexinaNoiseMarker, transform());
}

ENGINE_REGISTER(klockaTrigger);
