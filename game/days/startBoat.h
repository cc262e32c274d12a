#pragma once
// The boat landing: its start button shows while the player stands at the boat.
#include "engine/content/Registry.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"

class startBoat : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> startButton;

    static void describe(engine::Schema<startBoat>& s) { s.field("startButton", &startBoat::startButton); }

protected:
    void onTriggerEnter(engine::Collider& other) override;
    void onTriggerExit(engine::Collider& other) override;
};
