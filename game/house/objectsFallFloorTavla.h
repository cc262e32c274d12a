#pragma once
// A painting that calls the old woman on "golv" with one of its sounds, then hangs no more.
#include <vector>

#include "engine/content/Registry.h"
#include "game/house/NoiseMaker.h"

class objectsFallFloorTavla : public game::NoiseMaker {
public:
    engine::Ref<engine::GameObject> Hexina;
    engine::Ref<engine::GameObject> spawnObject;  // the marker template
    engine::Ref<engine::GameObject> ParentObject;
    std::vector<engine::AudioClip> ObjectLjud;  // one is drawn for each landing
    bool notMore = false;                       // the painting has been renamed

    static void describe(engine::Schema<objectsFallFloorTavla>& s);

    void nameIt();

protected:
    const game::NoiseMakerProfile& profile() const override;
    engine::AudioClip landingSound() const override;
    engine::Routine afterHandover() override;
};
