/*
 * Pauses and resumes audio through the static AudioListener, so it keeps no state itself and every
 * instance works on the same switch.
 */
#pragma once
// Holds and releases every sound at once.
#include "engine/audio/AudioListener.h"
#include "engine/content/Registry.h"
#include "engine/core/Component.h"

class StopAllSound : public engine::Behaviour {
public:
    void stopSounds() { engine::AudioListener::setPause(true); }
    void startSounds() { engine::AudioListener::setPause(false); }

    static void describe(engine::Schema<StopAllSound>& s) {
        s.op("stopSounds", &StopAllSound::stopSounds).op("startSounds", &StopAllSound::startSounds);
    }
};
