/*
 * Passes the player's presence in the zone on to PricktavlorVind. The start call repeats with
 * every stay callback, so it must tolerate repetition; the stop call comes on exit.
 */
#include "game/items/SkjutplattorAnimTrigger.h"

#include "game/items/PricktavlorVind.h"
#include "game/shared/Vocabulary.h"

void SkjutplattorAnimTrigger::onTriggerStay(engine::Collider& other) {
    if (other.gameObject().compareTag(game::tags::kPlayer))
        gameController->get<PricktavlorVind>()->plattorAnimStart();
}

void SkjutplattorAnimTrigger::onTriggerExit(engine::Collider& other) {
    if (other.gameObject().compareTag(game::tags::kPlayer))
        gameController->get<PricktavlorVind>()->plattorAnimStop();
}

ENGINE_REGISTER(SkjutplattorAnimTrigger);
