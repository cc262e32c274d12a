#pragma once
// A falling toy the old woman hears at every landing on "golv" or "balkong". Each landing
// appends "(Clone)" to the toy's name 5 s later.
#include "engine/content/Registry.h"
#include "game/house/NoiseMaker.h"

class babyCallHexina : public game::NoiseMaker {
public:
    engine::Ref<engine::GameObject> Hexina;
    engine::Ref<engine::GameObject> spawnObject;  // the old woman's marker template
    engine::Ref<engine::GameObject> ParentObject;

    static void describe(engine::Schema<babyCallHexina>& s);

protected:
    const game::NoiseMakerProfile& profile() const override;
    engine::Routine afterHandover() override;
};
