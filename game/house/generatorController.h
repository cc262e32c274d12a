#pragma once
// The generator, on "GameController": the lift and the door system read whether it runs.
#include "engine/content/Registry.h"
#include "engine/core/Component.h"

class generatorController : public engine::Behaviour {
public:
    bool generatorOn = false;  // the generator runs
    bool cableOK = false;      // the cable is plugged in

    // The generator button: the start-up sequence comes with the generator's own work.
    void startGenerator() {}

    static void describe(engine::Schema<generatorController>& s) {
        s.field("generatorOn", &generatorController::generatorOn)
            .field("cableOK", &generatorController::cableOK);
        s.op("startGenerator", &generatorController::startGenerator);
    }
};
