/*
 * Sets flags on the ladder script while the player is in the zone: staying renews playerclimbing
 * on every call, while leaving clears seeLadder and does not touch playerclimbing.
 */
#include "game/player/DownFromLadder.h"

void DownFromLadder::onTriggerStay(engine::Collider& other) {
    if (!isPlayer(other)) return;
    onLadder("onTriggerStay", [](PlayerclimbLadder& l) { l.playerclimbing = true; });
    game::switchGuarded(*this, "onTriggerStay", ladderTrigger1, true);
}

void DownFromLadder::onTriggerExit(engine::Collider& other) {
    if (isPlayer(other)) onLadder("onTriggerExit", [](PlayerclimbLadder& l) { l.seeLadder = false; });
}

ENGINE_REGISTER(DownFromLadder);
