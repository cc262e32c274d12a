#pragma once
// The rat's biting trigger: the player flinches, a noise maker drops nearby and the rat runs off at
// once; an arrow or the old woman only sends it off.
#include "engine/audio/AudioClip.h"
#include "engine/content/Registry.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"

class ratBite : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> playerAnim;   // "playerHurt"
    engine::Ref<engine::GameObject> noiseobject;  // template
    engine::Ref<engine::GameObject> noiseDropPoint;
    engine::Ref<engine::GameObject> ratController;  // the rat's ratController
    engine::AudioClip ratNoise;
    engine::AudioClip ratNoise2;

    static void describe(engine::Schema<ratBite>& s) {
        s.field("playerAnim", &ratBite::playerAnim)
            .field("noiseobject", &ratBite::noiseobject)
            .field("noiseDropPoint", &ratBite::noiseDropPoint)
            .field("ratController", &ratBite::ratController)
            .field("ratNoise", &ratBite::ratNoise)
            .field("ratNoise2", &ratBite::ratNoise2);
    }

protected:
    void onTriggerEnter(engine::Collider& other) override;
};
