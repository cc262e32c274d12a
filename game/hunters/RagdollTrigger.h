#pragma once
// On a ragdoll's body part: the thud of the landing by what it lands on; the player walks through.
#include "engine/audio/AudioClip.h"
#include "engine/content/Registry.h"
#include "engine/core/Component.h"
#include "engine/physics/Collider.h"

class RagdollTrigger : public engine::Behaviour {
public:
    engine::AudioClip bodyFall;
    engine::AudioClip bodyFallGrus;
    engine::AudioClip waterSplash;

    static void describe(engine::Schema<RagdollTrigger>& s) {
        s.field("bodyFall", &RagdollTrigger::bodyFall)
            .field("bodyFallGrus", &RagdollTrigger::bodyFallGrus)
            .field("waterSplash", &RagdollTrigger::waterSplash);
    }

protected:
    void onTriggerEnter(engine::Collider& other) override;
};
