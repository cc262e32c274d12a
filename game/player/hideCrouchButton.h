#pragma once
// A zone where the crouch toggle is not offered: the button hides while the player stays inside.
#include "engine/content/Registry.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

class hideCrouchButton : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> crouchButton;

    static void describe(engine::Schema<hideCrouchButton>& s) {
        s.field("crouchButton", &hideCrouchButton::crouchButton);
    }

protected:
    void onTriggerStay(engine::Collider& other) override;
    void onTriggerExit(engine::Collider& other) override;
};
