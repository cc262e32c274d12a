#pragma once
// A trigger round the old man: while the player stands in it he sees him, whatever his eye says.
#include "engine/content/Registry.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

class PlayerNearGranpa : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> Granpa;  // his hunter object

    static void describe(engine::Schema<PlayerNearGranpa>& s) {
        s.field("Granpa", &PlayerNearGranpa::Granpa);
    }

protected:
    void onTriggerStay(engine::Collider& other) override;
};
