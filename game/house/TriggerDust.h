#pragma once
// The brick wall raises its dust when it lands, and this trigger goes.
#include "engine/content/Registry.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

class TriggerDust : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> dust;

    static void describe(engine::Schema<TriggerDust>& s) { s.field("dust", &TriggerDust::dust); }

protected:
    void onTriggerEnter(engine::Collider& other) override;
};
