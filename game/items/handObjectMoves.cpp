#include "game/items/handObjectMoves.h"

#include "engine/core/Api.h"

void handObjectMoves::start() {
    vectOffset = transform().position() - goFollow->transform().position();
}

// The offset is kept in world axes: only the rotation follows the view.
void handObjectMoves::update() {
    const engine::Transform& followed = goFollow->transform();
    transform().setPosition(followed.position() + vectOffset);
    const float t = engine::math::clamp01(speed * engine::time().deltaTime());
    transform().setRotation(glm::slerp(transform().rotation(), followed.rotation(), t));
}

ENGINE_REGISTER(handObjectMoves);
