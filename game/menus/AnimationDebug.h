#pragma once
// An editor read-out of a character's animation; a build has no editor, so it removes itself.
#include "engine/content/Registry.h"
#include "engine/core/Component.h"
#include "engine/physics/CharacterController.h"
#include "game/menus/AnimationController.h"

class AnimationDebug : public engine::Behaviour {
public:
    engine::Ref<AnimationController> animationController;
    engine::Ref<engine::CharacterController> character;

    static void describe(engine::Schema<AnimationDebug>& s) {
        s.field("animationController", &AnimationDebug::animationController)
            .field("character", &AnimationDebug::character);
    }

protected:
    void start() override;
};
