#pragma once
// A body's thud when it lands on a floor.
#include "engine/audio/AudioClip.h"
#include "engine/content/Registry.h"
#include "engine/core/Component.h"
#include "engine/physics/Collider.h"

class ragdollFallSound : public engine::Behaviour {
public:
    engine::AudioClip ObjectLjud;

    static void describe(engine::Schema<ragdollFallSound>& s) {
        s.field("ObjectLjud", &ragdollFallSound::ObjectLjud);
    }

protected:
    void onTriggerEnter(engine::Collider& other) override;
};
