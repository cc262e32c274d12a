/*
 * Holds the target and a speed factor, both scene fields; the factor is written once, at start, so
 * a later change to it does nothing by itself.
 */
#pragma once
// Plays an object's default clip at its own speed.
#include "engine/animation/Animation.h"
#include "engine/content/Registry.h"
#include "engine/core/Component.h"

class AnimationSpeed : public engine::Behaviour {
public:
    engine::Ref<engine::Animation> animationTarget;
    float speed = 1.0f;

    static void describe(engine::Schema<AnimationSpeed>& s) {
        s.field("animationTarget", &AnimationSpeed::animationTarget).field("speed", &AnimationSpeed::speed);
    }

protected:
    void start() override;
};
