/*
 * Keeps playerIsUp in step with the player's stay in the zone, which lets PlayerclimbLadder carry
 * him onto the landing.
 */
#include "game/player/UpFromLadder.h"

void UpFromLadder::onTriggerStay(engine::Collider& other) {
    if (isPlayer(other)) onLadder("onTriggerStay", [](PlayerclimbLadder& l) { l.playerIsUp = true; });
}

void UpFromLadder::onTriggerExit(engine::Collider& other) {
    if (isPlayer(other)) onLadder("onTriggerExit", [](PlayerclimbLadder& l) { l.playerIsUp = false; });
}

ENGINE_REGISTER(UpFromLadder);
