#pragma once
// Removes its object `timer` seconds after it starts.
#include "engine/content/Registry.h"
#include "engine/core/Component.h"

class destroyObjects : public engine::Behaviour {
public:
    float timer = 0.0f;

    static void describe(engine::Schema<destroyObjects>& s) { s.field("timer", &destroyObjects::timer); }

protected:
    void start() override;
};
