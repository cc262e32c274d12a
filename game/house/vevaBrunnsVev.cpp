/*
 * Copies the pointer's state into playerVevar's hold flag. A release also clears the winding
 * sound's flag, while a press leaves the sound alone.
 */
#include "game/house/vevaBrunnsVev.h"

#include "game/house/playerVevar.h"
#include "game/house/vevarBrunnLjud.h"

void vevaBrunnsVev::onPointerDown(const engine::PointerEvent&) {
    isDown = true;
    brunnsVevScriptHolder->get<playerVevar>()->playerHoldButton = true;
}

void vevaBrunnsVev::onPointerUp(const engine::PointerEvent&) {
    isDown = false;
    brunnsVevScriptHolder->get<playerVevar>()->playerHoldButton = false;
    brunnsLjud->get<vevarBrunnLjud>()->PlayerVevar = false;
}

ENGINE_REGISTER(vevaBrunnsVev);
