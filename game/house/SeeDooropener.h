#pragma once
// A look-at button of its own for objects tagged "dooropener"; what its press does is wired in the scene.
#include "engine/content/Registry.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

class SeeDooropener : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> yellowRay1;     // the ray starts here, along its forward
    engine::Ref<engine::GameObject> hitDoorButton;  // shown while the ray meets a door opener

    static void describe(engine::Schema<SeeDooropener>& s) {
        s.field("yellowRay1", &SeeDooropener::yellowRay1)
            .field("hitDoorButton", &SeeDooropener::hitDoorButton);
    }

protected:
    void update() override;
};
