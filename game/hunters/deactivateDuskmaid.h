#pragma once
// A volume that removes the ghost the first time the player walks through it.
#include "engine/content/Registry.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

class deactivateDuskmaid : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> duskmaid;

    static void describe(engine::Schema<deactivateDuskmaid>& s) {
        s.field("duskmaid", &deactivateDuskmaid::duskmaid);
    }

protected:
    void onTriggerEnter(engine::Collider& other) override;
};
