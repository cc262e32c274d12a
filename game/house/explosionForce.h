#pragma once
// An explosion's blast: throws the bodies around it once, when the explosion first appears.
#include "engine/content/Registry.h"
#include "engine/core/Component.h"

class explosionForce : public engine::Behaviour {
public:
    float radius = 5.0f;
    float power = 10.0f;

    static void describe(engine::Schema<explosionForce>& s) {
        s.field("radius", &explosionForce::radius).field("power", &explosionForce::power);
    }

protected:
    void start() override;
};
