#pragma once
// The bell over the station shop's door: rings each time the door swings into it.
#include "engine/audio/AudioClip.h"
#include "engine/content/Registry.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

class KlockTrigger : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> klocka;
    engine::AudioClip klockaSound;
    engine::Ref<engine::GameObject> callHexina;

    static void describe(engine::Schema<KlockTrigger>& s);

protected:
    void onTriggerEnter(engine::Collider& other) override;
};
