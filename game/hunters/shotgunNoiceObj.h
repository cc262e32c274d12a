#pragma once
// On a dropped shotgun: its first landing on a floor or on gravel calls both hunters to it.
#include "engine/content/Registry.h"
#include "game/house/NoiseMaker.h"

class shotgunNoiceObj : public game::NoiseMaker {
public:
    engine::Ref<engine::GameObject> hexina;
    engine::Ref<engine::GameObject> granpa;
    engine::Ref<engine::GameObject> spawnObject;  // the shared marker template
    bool noicePlayed = false;

    static void describe(engine::Schema<shotgunNoiceObj>& s);

protected:
    const game::NoiseMakerProfile& profile() const override;
};
