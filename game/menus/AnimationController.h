#pragma once
// A character's clips driven by its controller's velocity: idle at rest, a run clip by the direction
// of motion relative to its facing, sped by the speed, and landings let finish.
#include "engine/animation/Animation.h"
#include "engine/content/Registry.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/physics/CharacterController.h"

class AnimationController : public engine::Behaviour {
public:
    engine::Ref<engine::Animation> animationTarget;
    float maxForwardSpeed = 6.0f;
    float maxBackwardSpeed = 3.0f;
    float maxSidestepSpeed = 4.0f;
    engine::Ref<engine::CharacterController> character;
    engine::Ref<engine::GameObject> thisTransform;
    bool jumping = false;
    int minUpwardSpeed = 2;

    static void describe(engine::Schema<AnimationController>& s) {
        s.field("animationTarget", &AnimationController::animationTarget)
            .field("maxForwardSpeed", &AnimationController::maxForwardSpeed)
            .field("maxBackwardSpeed", &AnimationController::maxBackwardSpeed)
            .field("maxSidestepSpeed", &AnimationController::maxSidestepSpeed)
            .field("character", &AnimationController::character)
            .field("thisTransform", &AnimationController::thisTransform)
            .field("jumping", &AnimationController::jumping)
            .field("minUpwardSpeed", &AnimationController::minUpwardSpeed);
    }

protected:
    void start() override;
    void update() override;
};
