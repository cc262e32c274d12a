#pragma once
// A cog wheel that spins about its axis for a moment when the scene asks.
#include "engine/content/Registry.h"
#include "engine/core/Component.h"
#include "engine/core/Routine.h"

class kuggSpin : public engine::Behaviour {
public:
    float z = 0.0f;      // degrees about the cog's axis
    float speed = 0.0f;  // degrees per second while spinning
    bool startSpinn = false;

    void spinnTimer();
    engine::Routine spinn();

    static void describe(engine::Schema<kuggSpin>& s) {
        s.field("z", &kuggSpin::z)
            .field("speed", &kuggSpin::speed)
            .field("startSpinn", &kuggSpin::startSpinn);
        s.op("spinnTimer", &kuggSpin::spinnTimer);
    }

protected:
    void update() override;
};
