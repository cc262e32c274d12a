/*
 * Sets the engine's time scale once, at start.
 */
#include "game/house/SlowMotion.h"

#include "engine/core/Api.h"

void SlowMotion::start() {
    engine::current().setTimeScale(0.4f);
}

ENGINE_REGISTER(SlowMotion);
