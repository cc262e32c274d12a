#pragma once
// Drops the skull the first time the player walks in.
#include "engine/content/Registry.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody.h"

class skullTrigger : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> skull;
    bool skullFallen = false;

    static void describe(engine::Schema<skullTrigger>& s);

protected:
    void onTriggerEnter(engine::Collider& other) override;
};
