#pragma once
// A volume that moves a scripted figure away when it walks in.
#include "engine/content/Registry.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

class teleportAwayTrigger : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> NOS;
    engine::Ref<engine::GameObject> teleportPointNOS;

    static void describe(engine::Schema<teleportAwayTrigger>& s) {
        s.field("NOS", &teleportAwayTrigger::NOS)
            .field("teleportPointNOS", &teleportAwayTrigger::teleportPointNOS);
    }

protected:
    void onTriggerEnter(engine::Collider& other) override;
};
