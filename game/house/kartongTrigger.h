#pragma once
// A cardboard box that calls the old woman when it lands on "golv", then lies where it fell.
#include "engine/content/Registry.h"
#include "game/house/NoiseMaker.h"

class kartongTrigger : public game::NoiseMaker {
public:
    engine::Ref<engine::GameObject> Hexina;
    engine::Ref<engine::GameObject> spawnObject;  // the marker template
    engine::Ref<engine::GameObject> ParentObject;
    engine::Ref<engine::GameObject> extraCollider;  // a further collider of the box
    engine::AudioClip ObjectLjud;
    bool touchGround = false;

    static void describe(engine::Schema<kartongTrigger>& s);

protected:
    const game::NoiseMakerProfile& profile() const override;
    void otherSurface(engine::Collider& other) override;
    engine::Routine afterHandover() override;
};
