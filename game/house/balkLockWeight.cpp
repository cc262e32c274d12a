/*
 * Picks a target pose and a blend rate from WeightInPlace each frame, turns the beam part of the
 * way there and keeps balkCollider's active state opposite to the flag.
 */
#include "game/house/balkLockWeight.h"

#include <algorithm>

#include "engine/core/Api.h"

void balkLockWeight::describe(engine::Schema<balkLockWeight>& s) {
    using B = balkLockWeight;
    s.field("WeightInPlace", &B::WeightInPlace)
        .field("speedUp", &B::speedUp)
        .field("speedDown", &B::speedDown)
        .field("balkCollider", &B::balkCollider)
        .field("wipX", &B::wipX)
        .field("wipY", &B::wipY)
        .field("wipZ", &B::wipZ)
        .field("wnipX", &B::wnipX)
        .field("wnipY", &B::wnipY)
        .field("wnipZ", &B::wnipZ);
}

void balkLockWeight::update() {
    const engine::Vec3 pose =
        WeightInPlace ? engine::Vec3(wipX, wipY, wipZ) : engine::Vec3(wnipX, wnipY, wnipZ);
    const float rate = WeightInPlace ? speedUp : speedDown;
    // A long frame lands on the pose rather than past it.
    const float t = std::clamp(rate * engine::time().deltaTime(), 0.0f, 1.0f);
    // The fraction applies to the angle still left, so the beam slows as it nears the pose: a rate
    // of 2 with a 0.05 s frame closes a tenth of it.
    transform().setRotation(glm::slerp(transform().rotation(), engine::math::euler(pose), t));
    balkCollider->setActive(!WeightInPlace);
}

ENGINE_REGISTER(balkLockWeight);
