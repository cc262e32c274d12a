#pragma once
// A falling object that calls both hunters when it lands on a floor or on gravel, then lies still
// and is gone 5 s later.
#include "engine/content/Registry.h"
#include "game/house/NoiseMaker.h"

class noiceObjectHexinaGranpa : public game::NoiseMaker {
public:
    engine::Ref<engine::GameObject> Hexina;
    engine::Ref<engine::GameObject> Granpa;
    engine::Ref<engine::GameObject> spawnObject;  // the shared marker template

    engine::Routine destroy();

    static void describe(engine::Schema<noiceObjectHexinaGranpa>& s);

protected:
    const game::NoiseMakerProfile& profile() const override;
    engine::Routine afterHandover() override;
};
