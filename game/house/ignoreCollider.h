#pragma once
// Once the player enters its zone, the trap no longer stops him.
#include "engine/content/Registry.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

class ignoreCollider : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> trap;

    static void describe(engine::Schema<ignoreCollider>& s) { s.field("trap", &ignoreCollider::trap); }

protected:
    void onTriggerEnter(engine::Collider& other) override;
};
