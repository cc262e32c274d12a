#pragma once
// The ending's closing sound; the ending is played without fog.
#include "engine/audio/AudioClip.h"
#include "engine/content/Registry.h"
#include "engine/core/Component.h"

class endSound : public engine::Behaviour {
public:
    engine::AudioClip playerEnd;

    // Once, where this object stands.
    void startEndSound();

    static void describe(engine::Schema<endSound>& s) {
        s.field("playerEnd", &endSound::playerEnd).op("startEndSound", &endSound::startEndSound);
    }

protected:
    void start() override;
};
