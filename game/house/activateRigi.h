#pragma once
// A prop that drops the first time the player walks in, switches an object on and goes 20 s
// later.
#include "engine/content/Registry.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/physics/Rigidbody.h"

class activateRigi : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> trigger;
    bool IsActivated = false;

    engine::Routine destroy();

    static void describe(engine::Schema<activateRigi>& s);

protected:
    void onTriggerEnter(engine::Collider& other) override;
};
