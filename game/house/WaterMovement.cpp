/*
 * Animates two water materials by shifting their texture offsets, computed afresh each frame from
 * the time since the level loaded.
 */
#include "game/house/WaterMovement.h"

#include <cmath>

#include "engine/core/Api.h"

namespace {
// Up from 0 to `length` and back down, again and again.
float pingPong(float t, float length) {
    const float cycle = std::fmod(t, 2.0f * length);
    return length - std::fabs(cycle - length);
}
}  // namespace

void WaterMovement::update() {
    const auto t = static_cast<float>(engine::time().timeSinceLevelLoad());
    // One full swing takes 10 s: at t = 7, pingPong(1.4, 1) gives 0.6, so p is 0.03.
    const float p = pingPong(0.2f * t, 1.0f) * 0.05f;
    waterSurface->material.mainTextureOffset = engine::Vec2(p, p);
    pipeWater->material.mainTextureOffset =
        engine::Vec2(std::fmod(0.2f * t, 1.0f), std::fmod(1.3f * t, 1.0f));
}

ENGINE_REGISTER(WaterMovement);
