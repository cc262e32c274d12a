#pragma once
// A shallow-water volume: the player wades while he is inside, and the ground ray then keeps the
// surface he stepped in from.
#include "engine/content/Registry.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

class playerWalkingWater : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> player;  // carries FPSControllerNEW

    static void describe(engine::Schema<playerWalkingWater>& s) {
        s.field("player", &playerWalkingWater::player);
    }

protected:
    void onTriggerEnter(engine::Collider& other) override;
    void onTriggerExit(engine::Collider& other) override;

private:
    void wade(engine::Collider& other, const char* where, bool on);
};
