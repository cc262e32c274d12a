#pragma once
// A landing sound on the floor that alerts nobody.
#include "engine/audio/AudioClip.h"
#include "engine/content/Registry.h"
#include "engine/core/Component.h"

class onlySound : public engine::Behaviour {
public:
    engine::AudioClip ObjectLjud;

    static void describe(engine::Schema<onlySound>& s);

protected:
    void onTriggerEnter(engine::Collider& other) override;
};
