/*
 * Fills its two references from its own object, then destroys itself in start.
 */
#include "game/menus/AnimationDebug.h"

#include "engine/core/Api.h"

void AnimationDebug::start() {
    animationController = get<AnimationController>();
    character = get<engine::CharacterController>();
    engine::destroy(*this);
}

ENGINE_REGISTER(AnimationDebug);
