#pragma once
// A falling prop that calls the old woman once, lies still and is gone a while later.
#include "engine/content/Registry.h"
#include "game/house/NoiseMaker.h"

class ObjectFallFloorDestroys : public game::NoiseMaker {
public:
    engine::Ref<engine::GameObject> Hexina;
    engine::Ref<engine::GameObject> spawnObject;  // the marker template
    engine::Ref<engine::GameObject> ParentObject;
    engine::AudioClip ObjectLjud;
    bool touchGround = false;  // it has landed

    static void describe(engine::Schema<ObjectFallFloorDestroys>& s);

protected:
    const game::NoiseMakerProfile& profile() const override;
    engine::Routine afterHandover() override;
};
