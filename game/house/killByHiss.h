#pragma once
// The zone under the food lift: a player standing there pauses the descent where it is.
#include "engine/content/Registry.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

class killByHiss : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> gameController;  // MathissControls
    engine::Ref<engine::GameObject> player;          // FPSControllerNEW
    engine::Ref<engine::GameObject> platform;
    engine::Ref<engine::GameObject> hissljud;  // the running sound

    static void describe(engine::Schema<killByHiss>& s) {
        s.field("gameController", &killByHiss::gameController)
            .field("player", &killByHiss::player)
            .field("platform", &killByHiss::platform)
            .field("hissljud", &killByHiss::hissljud);
    }

protected:
    void onTriggerStay(engine::Collider& other) override;
    void onTriggerExit(engine::Collider& other) override;
};
