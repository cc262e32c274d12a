/*
 * Moves deltaTime a tenth of the way towards each frame's unscaled time: from 0.020, a 0.030 frame
 * gives 0.021.
 */
#include "game/menus/FPSDisplay.h"

#include "engine/core/Api.h"

void FPSDisplay::update() {
    deltaTime += (engine::time().unscaledDeltaTime() - deltaTime) * 0.1f;
}

ENGINE_REGISTER(FPSDisplay);
