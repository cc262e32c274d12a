#pragma once
// The player, the hunters, water and a few props pass through its object once they stand in its zone.
#include "engine/content/Registry.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

class ignoreCollisionObject : public engine::Behaviour {
public:
    static void describe(engine::Schema<ignoreCollisionObject>&) {}

protected:
    void onTriggerStay(engine::Collider& other) override;
};
