#pragma once
// A falling prop that calls the old woman on "golv", lets the player through and is gone later.
#include "engine/content/Registry.h"
#include "game/house/NoiseMaker.h"

class objectSoundAndDestroys : public game::NoiseMaker {
public:
    engine::Ref<engine::GameObject> Hexina;
    engine::Ref<engine::GameObject> spawnObject;  // the marker template
    engine::Ref<engine::GameObject> ParentObject;
    engine::AudioClip ObjectLjud;
    bool touchGround = false;
    bool haveMakedSound = false;  // the noise has settled: the player walks through

    static void describe(engine::Schema<objectSoundAndDestroys>& s);

protected:
    const game::NoiseMakerProfile& profile() const override;
    engine::Routine afterHandover() override;
};
