/*
 * Sets the material's texture offset straight from the elapsed level time, so at 0.5 per second
 * the offset is 5 after 10 s, with nothing added up between frames.
 */
#include "game/house/waterMoving.h"

#include "engine/core/Api.h"
#include "engine/render/Renderer.h"

void waterMoving::update() {
    const auto t = static_cast<float>(engine::time().timeSinceLevelLoad());
    get<engine::Renderer>()->material.mainTextureOffset = engine::Vec2(t * Scrollx, t * Scrolly);
}

ENGINE_REGISTER(waterMoving);
