#pragma once
// A falling prop that calls the old woman on "golv" without zeroing her safe timer again.
#include "engine/content/Registry.h"
#include "game/house/NoiseMaker.h"

class ObjectFallFloorMultiple : public game::NoiseMaker {
public:
    engine::Ref<engine::GameObject> Hexina;
    engine::Ref<engine::GameObject> spawnObject;  // the marker template
    engine::Ref<engine::GameObject> ParentObject;
    engine::AudioClip ObjectLjud;

    static void describe(engine::Schema<ObjectFallFloorMultiple>& s);

protected:
    const game::NoiseMakerProfile& profile() const override;
    engine::Routine afterHandover() override;
};
