#pragma once
// A falling prop that calls the old woman when it lands on "floor".
#include "engine/content/Registry.h"
#include "game/house/NoiseMaker.h"

class objectFallFloor : public game::NoiseMaker {
public:
    engine::Ref<engine::GameObject> Hexina;
    engine::Ref<engine::GameObject> spawnObject;  // the marker template
    engine::Ref<engine::GameObject> ParentObject;
    engine::AudioClip ObjectLjud;
    bool touchGround = false;

    static void describe(engine::Schema<objectFallFloor>& s);

protected:
    const game::NoiseMakerProfile& profile() const override;
};
