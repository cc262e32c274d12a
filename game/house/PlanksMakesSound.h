#pragma once
// Planks that call the old woman on "golv"; afterwards the player walks through them.
#include "engine/content/Registry.h"
#include "game/house/NoiseMaker.h"

class PlanksMakesSound : public game::NoiseMaker {
public:
    engine::Ref<engine::GameObject> Hexina;
    engine::Ref<engine::GameObject> spawnObject;  // the marker template
    engine::Ref<engine::GameObject> ParentObject;
    engine::AudioClip ObjectLjud;
    bool touchGround = false;
    bool haveMakedSound = false;  // the noise has settled: the player walks through

    static void describe(engine::Schema<PlanksMakesSound>& s);

protected:
    const game::NoiseMakerProfile& profile() const override;
    engine::Routine afterHandover() override;
};
