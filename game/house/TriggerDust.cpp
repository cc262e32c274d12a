/*
 * Waits for the object named exactly "BrickWall", activates dust, then destroys its own object, so
 * it serves one landing.
 */
#include "game/house/TriggerDust.h"

#include "engine/core/Api.h"
#include "engine/physics/Collider.h"

namespace {
constexpr char kBrickWall[] = "BrickWall";
}

void TriggerDust::onTriggerEnter(engine::Collider& other) {
    if (other.gameObject().name != kBrickWall) return;
    dust->setActive(true);
    engine::destroy(engine::Ref<engine::GameObject>(&gameObject()));
}

ENGINE_REGISTER(TriggerDust);
