#pragma once
// Under the guillotine's blade: the falling blade splits a coconut lying there, frees the key in
// it, alerts the old woman and leaves her a marker, and the lever is armed again 1.6 s later.
#include "engine/audio/AudioClip.h"
#include "engine/content/Registry.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/physics/Collider.h"

class giljotinTrigger : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> coconut;
    engine::Ref<engine::GameObject> deladCoconut;  // the split coconut
    engine::Ref<engine::GameObject> keyShow;
    bool coconutInPlace = false;                  // laid under the blade by the use targets
    engine::Ref<engine::GameObject> spak;         // the lever; its tag is its state
    engine::Ref<engine::GameObject> Hexina;       // the old woman's hunter object
    engine::Ref<engine::GameObject> spawnObject;  // her marker template
    engine::Ref<engine::GameObject> spawnPlace;
    engine::AudioClip ObjectLjud;  // the split, on the guillotine's own source

    static void describe(engine::Schema<giljotinTrigger>& s);

protected:
    void onTriggerEnter(engine::Collider& other) override;

private:
    engine::Routine bladeDown(engine::Ref<engine::Collider> other);
};
