/*
 * Switches the ladder's volume off when the player leaves this trigger.
 */
#include "game/player/LeaveLadder.h"

void LeaveLadder::onTriggerExit(engine::Collider& other) {
    if (isPlayer(other)) game::switchGuarded(*this, "onTriggerExit", ladderTrigger1, false);
}

ENGINE_REGISTER(LeaveLadder);
