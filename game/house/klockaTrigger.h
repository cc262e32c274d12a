#pragma once
// The zone by the striking clock: every pass of the player alerts the old woman, strikes the
// clock and leaves a noise marker here.
#include "engine/content/Registry.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

class klockaTrigger : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> Hexina;
    engine::Ref<engine::GameObject> spawnObject;
    engine::Ref<engine::GameObject> ljudHolder;

    static void describe(engine::Schema<klockaTrigger>& s);

protected:
    void onTriggerEnter(engine::Collider& other) override;
};
