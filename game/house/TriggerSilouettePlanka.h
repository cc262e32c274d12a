#pragma once
// The plank's outline shows while the player stands in its zone.
#include "engine/content/Registry.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

class TriggerSilouettePlanka : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> silouettePlanka;

    static void describe(engine::Schema<TriggerSilouettePlanka>& s) {
        s.field("silouettePlanka", &TriggerSilouettePlanka::silouettePlanka);
    }

protected:
    void onTriggerEnter(engine::Collider& other) override;
    void onTriggerExit(engine::Collider& other) override;
};
