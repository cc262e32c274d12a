/*
 * Plays the start-up clip as a one-shot and starts the source's own clip 2 s later; the timer, not
 * the end of the first clip, decides the handover.
 */
#include "game/house/generatorSound.h"

#include "engine/audio/AudioSource.h"

namespace {
constexpr float kStartLength = 2.0f;
}

void generatorSound::startGen() {
    get<engine::AudioSource>()->playOneShot(generatorStart);
    startRoutine(genTimer());
}

void generatorSound::runGen() {
    get<engine::AudioSource>()->play();
}

engine::Routine generatorSound::genTimer() {
    co_await engine::seconds(kStartLength);
    runGen();
}

ENGINE_REGISTER(generatorSound);
