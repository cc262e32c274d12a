#pragma once
// A falling object that calls the old woman once, on "golv", "concrete" or "balkong": it sounds,
// hands over her marker, lies still, and its trigger goes off 5 s later.
#include "engine/audio/AudioClip.h"
#include "engine/content/Registry.h"
#include "game/house/NoiseMaker.h"

class MakeNoiceAndDestroys : public game::NoiseMaker {
public:
    engine::Ref<engine::GameObject> Hexina;
    engine::Ref<engine::GameObject> spawnObject;  // the old woman's marker template
    engine::Ref<engine::GameObject> ParentObject;
    engine::Ref<engine::GameObject> trigger;
    engine::AudioClip ObjectLjud;
    bool noicePlayed = false;

    static void describe(engine::Schema<MakeNoiceAndDestroys>& s);

protected:
    const game::NoiseMakerProfile& profile() const override;
    bool alertLeftOut() const override;
    engine::Routine afterHandover() override;
};
