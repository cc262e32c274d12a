#pragma once
// Drops the attic planks still hanging when the old woman walks through, then goes.
#include "engine/audio/AudioClip.h"
#include "engine/content/Registry.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"

class stopHexina : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> planka1;
    engine::Ref<engine::GameObject> planka2;
    engine::Ref<engine::GameObject> planka3;
    engine::AudioClip taBortPlanka;

    static void describe(engine::Schema<stopHexina>& s);

protected:
    void onTriggerEnter(engine::Collider& other) override;
};
