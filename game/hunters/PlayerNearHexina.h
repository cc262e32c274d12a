#pragma once
// A trigger round the old woman: while the player stands in it she sees him, whatever her eye says.
#include "engine/content/Registry.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

class PlayerNearHexina : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> Hexina;  // her hunter object

    static void describe(engine::Schema<PlayerNearHexina>& s) {
        s.field("Hexina", &PlayerNearHexina::Hexina);
    }

protected:
    void onTriggerStay(engine::Collider& other) override;
};
