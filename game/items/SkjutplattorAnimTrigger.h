#pragma once
// The gallery's zone: the boards run while the player stays in it and stop when he leaves.
#include "engine/content/Registry.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"

class SkjutplattorAnimTrigger : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> gameController;  // carries PricktavlorVind

    static void describe(engine::Schema<SkjutplattorAnimTrigger>& s) {
        s.field("gameController", &SkjutplattorAnimTrigger::gameController);
    }

protected:
    void onTriggerStay(engine::Collider& other) override;
    void onTriggerExit(engine::Collider& other) override;
};
