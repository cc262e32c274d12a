#pragma once
// Stops the sauna's steam as the player walks in.
#include "engine/content/Registry.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

class TriggerBastuOff : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> bastuSteam;

    static void describe(engine::Schema<TriggerBastuOff>& s);

protected:
    void onTriggerEnter(engine::Collider& other) override;
};
