#pragma once
// A dropped item that calls both hunters the first time it lands on "floor".
#include "engine/content/Registry.h"
#include "game/house/NoiseMaker.h"

class HandObjectFallsOnes : public game::NoiseMaker {
public:
    engine::Ref<engine::GameObject> hexina;
    engine::Ref<engine::GameObject> granpa;
    engine::Ref<engine::GameObject> spawnObject;  // the marker template
    bool noicePlayed = false;                     // it has called them

    static void describe(engine::Schema<HandObjectFallsOnes>& s);

protected:
    const game::NoiseMakerProfile& profile() const override;
};
