#pragma once
// The balcony door: stepping in brings the indoor layer back.
#include "engine/content/Registry.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

class triggerBalkongOut : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> SoundOut;
    engine::Ref<engine::GameObject> SoundIn;
    bool inOut = false;

    static void describe(engine::Schema<triggerBalkongOut>& s);

protected:
    void onTriggerEnter(engine::Collider& other) override;
};
