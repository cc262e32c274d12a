#pragma once
// A box that knocks when it reaches the ground.
#include "engine/audio/AudioClip.h"
#include "engine/content/Registry.h"
#include "engine/core/Component.h"

class boxFall : public engine::Behaviour {
public:
    engine::AudioClip boxLjud;

    static void describe(engine::Schema<boxFall>& s);

protected:
    void onTriggerEnter(engine::Collider& other) override;
};
