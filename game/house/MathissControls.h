#pragma once
// The food lift's controls, on "GameController".
#include "engine/content/Registry.h"
#include "engine/core/Component.h"

class MathissControls : public engine::Behaviour {
public:
    bool playerUnderHiss = false;  // the player stands under the lift, which pauses

    // The lift button: the ride comes with the lift's own work.
    void pressHissButton() {}

    static void describe(engine::Schema<MathissControls>& s) {
        s.field("playerUnderHiss", &MathissControls::playerUnderHiss);
        s.op("pressHissButton", &MathissControls::pressHissButton);
    }
};
