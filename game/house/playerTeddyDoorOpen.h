#pragma once
// A zone before a door that the hunters break open, locked or not: the old woman always, the old
// man only while the player has the teddy.
#include "engine/content/Registry.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"

class playerTeddyDoorOpen : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> hexina;  // EnemyAIHexina
    engine::Ref<engine::GameObject> door;

    static void describe(engine::Schema<playerTeddyDoorOpen>& s) {
        s.field("hexina", &playerTeddyDoorOpen::hexina).field("door", &playerTeddyDoorOpen::door);
    }

protected:
    void onTriggerEnter(engine::Collider& other) override;
};
