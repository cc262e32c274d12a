/*
 * Adds up frame time while enabled; at the limit it clears the count and switches its object off.
 */
#include "game/house/SteamTimer.h"

#include "engine/core/Api.h"

namespace {
constexpr float kBlowTime = 30.0f;
}

void SteamTimer::onEnable() {
    steamTimer = 0.0f;
}

void SteamTimer::update() {
    steamTimer += engine::time().deltaTime();
    if (steamTimer >= kBlowTime) {
        steamTimer = 0.0f;
        gameObject().setActive(false);
    }
}

ENGINE_REGISTER(SteamTimer);
