#pragma once
// Wakes both hunters the first time the player lingers in its volume, then goes for good.
#include "engine/content/Registry.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"

class firstDayTrigger : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> hexina;  // carries EnemyAIHexina
    engine::Ref<engine::GameObject> granpa;  // carries EnemyAIGrandpa

    static void describe(engine::Schema<firstDayTrigger>& s) {
        s.field("hexina", &firstDayTrigger::hexina).field("granpa", &firstDayTrigger::granpa);
    }

protected:
    void onTriggerStay(engine::Collider& other) override;
};
