/*
 * Sets the speed of the target's default clip at start.
 */
#include "game/house/AnimationSpeed.h"

void AnimationSpeed::start() {
    animationTarget->state(animationTarget->clip.name()).speed = speed;
}

ENGINE_REGISTER(AnimationSpeed);
