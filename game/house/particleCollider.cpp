/*
 * Logs a fixed line whenever one of its particles strikes an object tagged "vas".
 */
#include "game/house/particleCollider.h"

#include "engine/core/Log.h"

namespace {
constexpr char kVas[] = "vas";
}

void particleCollider::onParticleCollision(engine::GameObject& other) {
    if (other.compareTag(kVas)) engine::logInfo("Hit Hexina");
}

ENGINE_REGISTER(particleCollider);
