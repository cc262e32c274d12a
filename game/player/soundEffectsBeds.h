#pragma once
// A bed's capture sound, played where the bed stands when a hunter looks under it.
#include "engine/audio/AudioClip.h"
#include "engine/content/Registry.h"
#include "engine/core/Component.h"

class soundEffectsBeds : public engine::Behaviour {
public:
    engine::AudioClip PCaught;

    void playerCaught();

    static void describe(engine::Schema<soundEffectsBeds>& s) {
        s.field("PCaught", &soundEffectsBeds::PCaught).op("playerCaught", &soundEffectsBeds::playerCaught);
    }
};
