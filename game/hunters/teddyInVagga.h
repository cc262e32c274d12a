#pragma once
// The cradle: the teddy laid in it ends the ghost's hunt with her farewell.
#include "engine/content/Registry.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

class teddyInVagga : public engine::Behaviour {
public:
    using Object = engine::Ref<engine::GameObject>;
    Object duskmaid;  // EnemyAIDuskmaid and a rigid body
    Object duskmaidSmoke;
    Object player;  // playerCaught

    static void describe(engine::Schema<teddyInVagga>& s) {
        s.field("duskmaid", &teddyInVagga::duskmaid)
            .field("duskmaidSmoke", &teddyInVagga::duskmaidSmoke)
            .field("player", &teddyInVagga::player);
    }

protected:
    void onTriggerEnter(engine::Collider& other) override;
};
