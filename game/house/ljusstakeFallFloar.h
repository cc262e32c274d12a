#pragma once
// The candlestick: calls the old woman when it lands on "golv", then lies where it fell.
#include "engine/content/Registry.h"
#include "game/house/NoiseMaker.h"

class ljusstakeFallFloar : public game::NoiseMaker {
public:
    engine::Ref<engine::GameObject> Hexina;
    engine::Ref<engine::GameObject> spawnObject;  // the marker template
    engine::Ref<engine::GameObject> ParentObject;
    engine::AudioClip ObjectLjud;

    static void describe(engine::Schema<ljusstakeFallFloar>& s);

protected:
    const game::NoiseMakerProfile& profile() const override;
    engine::Routine afterHandover() override;
};
