#pragma once
// The two weighted pedestals and their turntable, on "GameController".
#include "engine/content/Registry.h"
#include "engine/core/Component.h"

class PedistalsController : public engine::Behaviour {
public:
    bool vas1InPlace = false;  // a vase stands on pedestal 1
    bool vas2InPlace = false;
    bool vas1Water = false;  // the first vase holds water; it runs out when the vase is dropped
    bool vas2Water = false;

    static void describe(engine::Schema<PedistalsController>& s) {
        s.field("vas1InPlace", &PedistalsController::vas1InPlace)
            .field("vas2InPlace", &PedistalsController::vas2InPlace)
            .field("vas1Water", &PedistalsController::vas1Water)
            .field("vas2Water", &PedistalsController::vas2Water);
    }
};
