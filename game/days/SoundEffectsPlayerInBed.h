#pragma once
// The voice the player hears as he wakes; the scene says when.
#include "engine/audio/AudioClip.h"
#include "engine/content/Registry.h"
#include "engine/core/Component.h"

class SoundEffectsPlayerInBed : public engine::Behaviour {
public:
    engine::AudioClip startText;

    // On the object's own source, in place of whatever it plays.
    void startTextSound();

    static void describe(engine::Schema<SoundEffectsPlayerInBed>& s) {
        s.field("startText", &SoundEffectsPlayerInBed::startText)
            .op("startTextSound", &SoundEffectsPlayerInBed::startTextSound);
    }
};
