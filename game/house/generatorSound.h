#pragma once
// The generator's start-up and running sound on one audio source.
#include "engine/audio/AudioClip.h"
#include "engine/content/Registry.h"
#include "engine/core/Component.h"
#include "engine/core/Routine.h"

class generatorSound : public engine::Behaviour {
public:
    engine::AudioClip generatorStart;  // played once
    engine::AudioClip generatorRun;    // the source's own clip runs instead

    virtual void startGen();
    virtual void runGen();
    virtual engine::Routine genTimer();

    static void describe(engine::Schema<generatorSound>& s) {
        s.field("generatorStart", &generatorSound::generatorStart)
            .field("generatorRun", &generatorSound::generatorRun);
        s.op("startGen", &generatorSound::startGen).op("runGen", &generatorSound::runGen);
    }
};
