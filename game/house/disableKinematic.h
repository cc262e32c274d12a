#pragma once
// A prop that the player's touch sets falling, once, with its sound.
#include "engine/audio/AudioClip.h"
#include "engine/content/Registry.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
class disableKinematic : public engine::Behaviour {
public:
    engine::AudioClip sound;
    bool done = false;

    static void describe(engine::Schema<disableKinematic>& s) {
        s.field("sound", &disableKinematic::sound).field("done", &disableKinematic::done);
    }

protected:
    void onTriggerEnter(engine::Collider& other) override;
};
