#pragma once
// The crickets: silent for 7 s after the scene starts, then rising to full volume.
#include "engine/content/Registry.h"
#include "engine/core/Component.h"
#include "engine/core/Routine.h"

class fadecrickers : public engine::Behaviour {
public:
    float volume = 0.0f;
    bool startFade = false;

    engine::Routine waitForCrickets();

    static void describe(engine::Schema<fadecrickers>& s);

protected:
    void start() override;
    void update() override;
};
