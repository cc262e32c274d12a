/*
 * Steers a body in two ways at once: update() turns it and steps its transform toward the player,
 * while fixedUpdate() pushes along dir, the direction update() last stored. start() sets both
 * distances anew, so values given to them earlier do not last.
 */
#include "game/hunters/CreatureMovement.h"

#include "engine/core/Api.h"
#include "game/shared/Vocabulary.h"

namespace math = engine::math;

void CreatureMovement::awake() {
    myTransform = engine::Ref<engine::GameObject>(&gameObject());
    rb = get<engine::Rigidbody>();
}

void CreatureMovement::start() {
    target = engine::findWithTag(game::tags::kPlayer);
    maxDistance = 2;
    aggroDistance = 10;
}

void CreatureMovement::update() {
    const float dt = engine::time().deltaTime();
    auto& me = myTransform->transform();
    const engine::Vec3 to = target->transform().position();
    dir = math::normalized(to - rb->transform().position());
    // A zero dir has no heading to look along, so the rotation is kept.
    if (math::sqrMagnitude(dir) > 0.0f)
        me.setRotation(
            math::slerp(me.rotation(), math::lookRotation(dir), dt * static_cast<float>(rotationSpeed)));
    const float d = math::distance(me.position(), to);
    // Both limits are strict: at exactly 2 or 10 there is no step.
    if (d < static_cast<float>(aggroDistance) && d > static_cast<float>(maxDistance))
        me.setPosition(me.position() + me.forward() * static_cast<float>(moveSpeed) * dt);
}

void CreatureMovement::fixedUpdate() {
    rb->addForce(dir * static_cast<float>(rotationSpeed));
}

ENGINE_REGISTER(CreatureMovement);
