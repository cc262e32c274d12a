/*
 * Adds up frame time while switched on, then switches its own object off.
 */
#include "game/house/disableScript2.h"

#include "engine/core/Api.h"

namespace {
constexpr float kLifetime = 10.0f;
}

void disableScript2::onEnable() {
    // Without this reset, a second switch-on would end at once.
    time = 0.0f;
    timer = true;
}

void disableScript2::update() {
    if (!timer) return;
    time += engine::time().deltaTime();
    if (time >= kLifetime) gameObject().setActive(false);
}

ENGINE_REGISTER(disableScript2);
