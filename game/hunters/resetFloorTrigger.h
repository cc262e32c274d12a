#pragma once
// The player's first step in here lets the bats out; the trigger goes with it.
#include "engine/content/Registry.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"

class resetFloorTrigger : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> bats;
    engine::Ref<engine::GameObject> triggerHolder;

    static void describe(engine::Schema<resetFloorTrigger>& s) {
        s.field("bats", &resetFloorTrigger::bats).field("triggerHolder", &resetFloorTrigger::triggerHolder);
    }

protected:
    void onTriggerEnter(engine::Collider& other) override;
};
