#pragma once
// A prop that drops whenever the player walks into it.
#include "engine/content/Registry.h"
#include "engine/core/Component.h"
#include "engine/physics/Rigidbody.h"

class rivNerObject : public engine::Behaviour {
public:
    engine::Ref<engine::Rigidbody> rb;

    static void describe(engine::Schema<rivNerObject>& s);

protected:
    void start() override;
    void onTriggerEnter(engine::Collider& other) override;
};
