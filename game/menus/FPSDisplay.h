#pragma once
// A smoothed frame time for an on-screen read-out (the read-out itself has no headless form).
#include "engine/content/Registry.h"
#include "engine/core/Component.h"

class FPSDisplay : public engine::Behaviour {
public:
    float deltaTime = 0.0f;

    static void describe(engine::Schema<FPSDisplay>& s) { s.field("deltaTime", &FPSDisplay::deltaTime); }

protected:
    void update() override;
};
