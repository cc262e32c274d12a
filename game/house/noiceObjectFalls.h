#pragma once
// A falling object that calls the old woman when it lands, and is gone 5 s later.
#include "engine/content/Registry.h"
#include "game/house/NoiseMaker.h"

class noiceObjectFalls : public game::NoiseMaker {
public:
    engine::Ref<engine::GameObject> Hexina;
    engine::Ref<engine::GameObject> spawnObject;  // the marker template

    static void describe(engine::Schema<noiceObjectFalls>& s);

    engine::Routine destroy();

protected:
    const game::NoiseMakerProfile& profile() const override;
    engine::Routine afterHandover() override;
};
