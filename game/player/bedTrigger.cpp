/*
 * Shows the bed's button and raises playerStandBed on both hunters when the player enters, and
 * undoes both when he leaves. Both events go through standAtBed(), so what entry sets, exit
 * resets.
 */
#include "game/player/bedTrigger.h"

#include "engine/physics/Collider.h"
#include "game/hunters/EnemyAIGrandpa.h"
#include "game/hunters/EnemyAIHexina.h"
#include "game/shared/Vocabulary.h"
#include "game/shared/guardedStep.h"

void bedTrigger::onTriggerEnter(engine::Collider& other) {
    if (other.gameObject().compareTag(game::tags::kPlayer)) standAtBed(true);
}

void bedTrigger::onTriggerExit(engine::Collider& other) {
    if (other.gameObject().compareTag(game::tags::kPlayer)) standAtBed(false);
}

void bedTrigger::standAtBed(bool there) {
    game::switchGuarded(*this, "button", button, there);
    // Each hunter gets a guarded step and label of its own.
    game::guardedStep(*this, "hexina", [&] { hexina->get<EnemyAIHexina>()->playerStandBed = there; });
    game::guardedStep(*this, "granpa", [&] { granpa->get<EnemyAIGrandpa>()->playerStandBed = there; });
}

ENGINE_REGISTER(bedTrigger);
