#pragma once
// On the player: walking into a loose rigid body pushes it along the ground.
#include "engine/content/Registry.h"
#include "engine/core/Component.h"

class pushRigidbody : public engine::Behaviour {
public:
    float pushPower = 0.0f;

    static void describe(engine::Schema<pushRigidbody>& s) {
        s.field("pushPower", &pushRigidbody::pushPower);
    }

protected:
    void onControllerColliderHit(const engine::ControllerColliderHit& hit) override;
};
