#pragma once
// The sound of the ice breaking off a player the freeze lets go.
#include "engine/audio/AudioClip.h"
#include "engine/content/Registry.h"
#include "engine/core/Component.h"

class deactivateIceBreakSound : public engine::Behaviour {
public:
    engine::AudioClip iceBreak;

    void playIceBreak();

    static void describe(engine::Schema<deactivateIceBreakSound>& s) {
        s.field("iceBreak", &deactivateIceBreakSound::iceBreak)
            .op("playIceBreak", &deactivateIceBreakSound::playIceBreak);
    }
};
