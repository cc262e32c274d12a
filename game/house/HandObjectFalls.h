#pragma once
// On every item dropped from the hand: its landing sounds, calls the old woman from a floor, goes
// silent after a rug or water, and is put back when it falls off the house or into the moat.
#include "engine/content/Registry.h"
#include "game/house/NoiseMaker.h"

class HandObjectFalls : public game::NoiseMaker {
public:
    engine::Ref<engine::GameObject> hexina;
    engine::Ref<engine::GameObject> spawnObject;  // the marker template
    engine::AudioClip ObjectLjud;
    engine::AudioClip waterSplash;
    engine::Ref<engine::GameObject> objectResetPos;
    engine::Ref<engine::GameObject> objectResetPosVallgrav;
    bool noSound = false;      // silent on floors for as long as this copy exists
    bool noicePlayed = false;  // set in a template: it sounds but never calls her

    static void describe(engine::Schema<HandObjectFalls>& s);

protected:
    const game::NoiseMakerProfile& profile() const override;
    void lookUp() override;
    void otherSurface(engine::Collider& other) override;

private:
    // The dropped item that carries the maker.
    engine::GameObject& carrier();
};
