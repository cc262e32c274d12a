#pragma once
// An arrow that calls the old woman once on "golv"; below the map it is put back.
#include "engine/content/Registry.h"
#include "game/house/NoiseMaker.h"

class arrowFalls : public game::NoiseMaker {
public:
    engine::Ref<engine::GameObject> Hexina;
    engine::Ref<engine::GameObject> spawnObject;  // the marker template
    engine::Ref<engine::GameObject> ParentObject;
    engine::AudioClip ObjectLjud;
    engine::Ref<engine::GameObject> objectResetPos;
    bool audioPlayed = false;  // it has landed

    static void describe(engine::Schema<arrowFalls>& s);

protected:
    const game::NoiseMakerProfile& profile() const override;
    void lookUp() override;
    void otherSurface(engine::Collider& other) override;
};
