#pragma once
// The main gate's trigger: the player walking out through it wins the game.
#include "engine/content/Registry.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"

class escapeGateTrigger : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> gameController;  // carries CheckExitDoors

    static void describe(engine::Schema<escapeGateTrigger>& s) {
        s.field("gameController", &escapeGateTrigger::gameController);
    }

protected:
    void onTriggerEnter(engine::Collider& other) override;
};
