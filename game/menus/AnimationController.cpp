/*
 * Chooses a clip each frame from the character's velocity. start sets the wrap modes update relies
 * on: a landing clip plays once, so it ends and lets the choice resume.
 */
#include "game/menus/AnimationController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"

namespace {
constexpr char kIdle[] = "idle";
constexpr char kRunLand[] = "run-land";
constexpr char kJumpLand[] = "jump-land";
}  // namespace

void AnimationController::start() {
    // Jumps hold their last pose until landing; the landings and the loss play once.
    if (auto* s = animationTarget->findState("jump")) s->wrapMode = engine::WrapMode::Hold;
    // A clip the character lacks is skipped.
    for (const char* name : {kJumpLand, kRunLand, "LOSE"})
        if (auto* s = animationTarget->findState(name)) s->wrapMode = engine::WrapMode::Once;
}

void AnimationController::update() {
    const engine::Vec3 velocity = character->velocity();
    if (!character->isGrounded() && velocity.y > static_cast<float>(minUpwardSpeed)) jumping = true;
    // Leaves before any crossFade, which would cut the landing short.
    if (animationTarget->isPlaying(kRunLand) || animationTarget->isPlaying(kJumpLand)) return;

    const engine::Vec3 flat(velocity.x, 0.0f, velocity.z);
    const float speed = std::sqrt(flat.x * flat.x + flat.z * flat.z);
    // Height is left out, so straight vertical motion counts as rest.
    if (speed == 0.0f) {
        animationTarget->crossFade(kIdle);
        return;
    }
    const engine::Vec3 local = thisTransform->transform().inverseTransformDirection(flat);
    const char* clip;
    float maxSpeed;
    // The larger local axis decides, and a tie goes to forward or back: x 3, z -3 plays runback.
    if (std::fabs(local.z) >= std::fabs(local.x)) {
        clip = local.z >= 0 ? "run" : "runback";
        maxSpeed = local.z >= 0 ? maxForwardSpeed : maxBackwardSpeed;
    } else {
        clip = local.x >= 0 ? "runright" : "runleft";
        maxSpeed = maxSidestepSpeed;
    }
    const float t = maxSpeed > 0 ? std::clamp(speed / maxSpeed, 0.0f, 1.0f) : 1.0f;
    // Maps 0..1 to a rate of 0.25..1: at speed 3, forward (limit 6) gives 0.25 + 0.75 * 0.5 =
    // 0.625, backward (limit 3) gives 1.
    if (auto* s = animationTarget->findState(clip)) s->speed = 0.25f + (1.0f - 0.25f) * t;
    animationTarget->crossFade(clip);
}

ENGINE_REGISTER(AnimationController);
