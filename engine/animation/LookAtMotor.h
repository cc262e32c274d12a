#pragma once
// Stands in for a bone look-at motor: while enabled it turns its head toward the target every
// frame, after the clips have posed the body. Switching it off leaves the head where it was.
#include "engine/content/Registry.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace engine {

class LookAtMotor : public Behaviour {
public:
    Ref<GameObject> target;
    Ref<GameObject> head;  // the bone that turns; the motor's own object when empty

    static void describe(Schema<LookAtMotor>& s) {
        s.field("target", &LookAtMotor::target)
            .optional("set by its owner in play; it turns toward nothing while empty")
            .field("head", &LookAtMotor::head)
            .optional("the motor's own object when empty");
    }

protected:
    void onEnable() override;
    void onDisable() override;

private:
    friend class AnimationModule;
    void apply();
};

}  // namespace engine
