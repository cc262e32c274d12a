#pragma once
// Lets the sauna's steam rise as the player walks in.
#include "engine/content/Registry.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

class TriggerBastuOn : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> bastuSteam;

    static void describe(engine::Schema<TriggerBastuOn>& s);

protected:
    void onTriggerEnter(engine::Collider& other) override;
};
