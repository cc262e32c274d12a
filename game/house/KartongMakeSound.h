#pragma once
// A cardboard box that calls the old woman on "golv"; afterwards the player walks through it.
#include "engine/content/Registry.h"
#include "game/house/NoiseMaker.h"

class KartongMakeSound : public game::NoiseMaker {
public:
    engine::Ref<engine::GameObject> Hexina;
    engine::Ref<engine::GameObject> spawnObject;  // the marker template
    engine::Ref<engine::GameObject> ParentObject;
    engine::AudioClip ObjectLjud;
    engine::Ref<engine::GameObject> objectResetPos;
    bool haveMakedSound = false;  // the noise has settled: the player walks through

    static void describe(engine::Schema<KartongMakeSound>& s);

protected:
    const game::NoiseMakerProfile& profile() const override;
    void lookUp() override;
    engine::Routine afterHandover() override;
};
