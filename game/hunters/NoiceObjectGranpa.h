#pragma once
// A falling object only the old man hears, on "golv". It lands again and again while it lasts;
// it is gone 5 s after a landing that found none of his markers to hand over.
#include "engine/content/Registry.h"
#include "game/house/NoiseMaker.h"

class NoiceObjectGranpa : public game::NoiseMaker {
public:
    engine::Ref<engine::GameObject> Granpa;
    engine::Ref<engine::GameObject> spawnObject;  // the old man's marker template

    engine::Routine destroy();

    static void describe(engine::Schema<NoiceObjectGranpa>& s);

protected:
    const game::NoiseMakerProfile& profile() const override;
    engine::Routine afterMarker(bool handedOver) override;
};
