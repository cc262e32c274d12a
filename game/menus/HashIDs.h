#pragma once
// The ids of a character animator's states and parameters, taken when its object starts.
#include "engine/content/Registry.h"
#include "engine/core/Component.h"

class HashIDs : public engine::Behaviour {
public:
    int dyingState = 0, locomotionState = 0, shoutState = 0, deadBool = 0, speedFloat = 0, sneakingBool = 0,
        shoutingBool = 0, playerInSightBool = 0, shotFloat = 0, aimWeightFloat = 0, angularSpeedFloat = 0,
        openBool = 0;

    static void describe(engine::Schema<HashIDs>&) {}

protected:
    void start() override;
};
