/*
 * Moves the volume of one audio source between 0.15 and 0.4 over time. fadeUp and fadeDown only
 * set a flag; update does the work frame by frame, and clears the flag once the limit is passed
 * and the overshoot clamped. The opening swell, armed by start, works on the same volume and adds
 * to a fade running at the time.
 */
#include "game/house/FadeNightSound.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/core/Api.h"

namespace {
constexpr float kHigh = 0.4f;
constexpr float kLow = 0.15f;
// Volume per second: the 0.25 between the two limits takes about 0.6 s, while the swell needs 8 s
// from 0 to 0.4.
constexpr float kFadeNightSoundRate = 0.4f;
constexpr float kSwell = 0.05f;
}  // namespace

void FadeNightSound::describe(engine::Schema<FadeNightSound>& s) {
    s.field("nightSound", &FadeNightSound::nightSound)
        .field("volume", &FadeNightSound::volume)
        .field("fading", &FadeNightSound::fading)
        .field("soundLow", &FadeNightSound::soundLow)
        .field("soundHigh", &FadeNightSound::soundHigh)
        .field("gameStart", &FadeNightSound::gameStart)
        .op("fadeUp", &FadeNightSound::fadeUp)
        .op("fadeDown", &FadeNightSound::fadeDown)
        .op("stopAudio", &FadeNightSound::stopAudio);
}

void FadeNightSound::start() {
    gameStart = true;
}

// A request whose start condition does not hold waits, still set, until it does.
void FadeNightSound::update() {
    if (!soundHigh && !soundLow && !gameStart) return;
    auto& source = *get<engine::AudioSource>();
    const float dt = engine::time().deltaTime();
    if (soundHigh && source.volume < kHigh) {
        source.volume += kFadeNightSoundRate * dt;
        if (source.volume > kHigh) {
            soundHigh = false;
            source.volume = kHigh;
        }
    }
    if (soundLow && source.volume <= kHigh) {
        source.volume -= kFadeNightSoundRate * dt;
        if (source.volume < kLow) {
            soundLow = false;
            source.volume = kLow;
        }
    }
    // With both requests still set, the downward one wins and the upward one is dropped.
    if (soundLow)
        soundHigh = false;
    else if (soundHigh)
        soundLow = false;
    if (gameStart) {
        // A fade down during the swell therefore falls by 0.35 a second, not 0.4.
        source.volume += kSwell * dt;
        if (source.volume >= kHigh) {
            gameStart = false;
            source.volume = kHigh;
        }
    }
}

void FadeNightSound::fadeUp() {
    soundHigh = true;
}

void FadeNightSound::fadeDown() {
    soundLow = true;
}

void FadeNightSound::stopAudio() {
    get<engine::AudioSource>()->stop();
}

ENGINE_REGISTER(FadeNightSound);
