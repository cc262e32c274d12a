#pragma once
// A volume by the moat that wakes the monster when the player walks into it.
#include "engine/content/Registry.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

class MonsterTrigger : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> monster;  // MoatMonsterControls

    static void describe(engine::Schema<MonsterTrigger>& s) { s.field("monster", &MonsterTrigger::monster); }

protected:
    void onTriggerEnter(engine::Collider& other) override;
};
