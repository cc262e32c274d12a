#include "game/house/moveHylla.h"

#include "engine/math/Math.h"
#include "engine/physics/Rigidbody.h"

namespace {
// Speeds. The stop test only runs at or below the start speed, so 0.05 is the real edge.
constexpr float kStartsMoving = 0.05f;
constexpr float kStopsMoving = 0.1f;
}  // namespace

void moveHylla::update() {
    auto body = get<engine::Rigidbody>();
    const float speed = engine::math::magnitude(body->velocity);
    if (speed > kStartsMoving) {
        if (!hyllaMoves) {
            hyllaMoves = true;
            hyllaSound->setActive(true);
        }
    } else if (speed < kStopsMoving && hyllaMoves) {
        hyllaMoves = false;
        hyllaSound->setActive(false);
    }
    if (noMoreFlytta || !hyllaNotBlocking) return;
    noMoreFlytta = true;
    body->isKinematic = true;
    hyllaSound->setActive(false);
}

ENGINE_REGISTER(moveHylla);
