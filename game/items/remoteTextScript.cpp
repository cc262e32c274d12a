/*
 * While textTimerOnOff is set, adds up frame time, then hides the hint and clears the timer for
 * the next showing.
 */
#include "game/items/remoteTextScript.h"

#include "engine/core/Api.h"

void remoteTextScript::update() {
    if (!textTimerOnOff) return;
    textTimer += engine::time().deltaTime();
    if (textTimer <= 3.0f) return;
    textTimer = 0.0f;
    textTimerOnOff = false;
    needToGetCloserText->setActive(false);
}

ENGINE_REGISTER(remoteTextScript);
