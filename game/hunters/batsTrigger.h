#pragma once
// The trigger that lets the bats loose and wakes the chaser onto the player.
#include "engine/content/Registry.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"

class batsTrigger : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> NOS;  // AIfollow
    engine::Ref<engine::GameObject> nextTrigger;
    engine::Ref<engine::GameObject> bats;

    static void describe(engine::Schema<batsTrigger>& s) {
        s.field("NOS", &batsTrigger::NOS)
            .field("nextTrigger", &batsTrigger::nextTrigger)
            .field("bats", &batsTrigger::bats);
    }

protected:
    void onTriggerEnter(engine::Collider& other) override;
};
