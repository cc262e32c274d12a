#pragma once
// The gate and train escapes, on "GameController".
#include "engine/content/Registry.h"
#include "engine/core/Component.h"

class CheckExitDoors : public engine::Behaviour {
public:
    bool playerWon = false;  // an escape has started; never cleared within the scene
    bool trainHasPower = false;
    bool trainKeyIsOK = false;
    bool trainEscapeIsOn = false;  // a hunter the train hits falls knocked out

    static void describe(engine::Schema<CheckExitDoors>& s) {
        s.field("playerWon", &CheckExitDoors::playerWon)
            .field("trainHasPower", &CheckExitDoors::trainHasPower)
            .field("trainKeyIsOK", &CheckExitDoors::trainKeyIsOK)
            .field("trainEscapeIsOn", &CheckExitDoors::trainEscapeIsOn);
    }
};
