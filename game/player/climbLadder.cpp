/*
 * Keeps playerclimbing in step with the player's stay in the volume.
 */
#include "game/player/climbLadder.h"

void climbLadder::onTriggerStay(engine::Collider& other) {
    if (isPlayer(other)) onLadder("onTriggerStay", [](PlayerclimbLadder& l) { l.playerclimbing = true; });
}

void climbLadder::onTriggerExit(engine::Collider& other) {
    if (!isPlayer(other)) return;
    onLadder("onTriggerExit", [](PlayerclimbLadder& l) {
        l.playerclimbing = false;
        // Sight is dropped too, though the next ladder ray raises it again if he still faces the
        // rungs.
        l.seeLadder = false;
    });
}

ENGINE_REGISTER(climbLadder);
