#pragma once
// The balcony: while the player stands on it the outdoor layer is up and the indoor one silent.
#include "engine/content/Registry.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

class triggerBalkongIn : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> SoundOut;
    engine::Ref<engine::GameObject> SoundIn;

    static void describe(engine::Schema<triggerBalkongIn>& s);

protected:
    void onTriggerStay(engine::Collider& other) override;
};
