#pragma once
// A water surface that never blocks the player: the default layer passes through the water layer,
// and the player's capsule through this surface.
#include "engine/content/Registry.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

class WaterTrigger : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> water;   // the surface, with its collider
    engine::Ref<engine::GameObject> player;  // the player, with his capsule

    static void describe(engine::Schema<WaterTrigger>& s) {
        s.field("water", &WaterTrigger::water).field("player", &WaterTrigger::player);
    }

protected:
    void start() override;
};
