#include "game/house/backgroundSound.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Api.h"

namespace {
constexpr float kBackgroundSoundRate = 0.3f;  // volume per second
constexpr float kBackgroundSoundFull = 0.35f;
}  // namespace

// An up request wins over a down request made in the same frame.
void backgroundSound::update() {
    if (!fadeUp && !fadeDown) return;
    // A holder the scene gave no sound has nothing to fade; its requests wait.
    const auto sound = get<engine::AudioSource>();
    if (!sound) return;
    auto& source = *sound;
    const float dt = engine::time().deltaTime();
    if (fadeUp) {
        fadeDown = false;
        source.volume += kBackgroundSoundRate * dt;
        if (source.volume > kBackgroundSoundFull) {
            fadeUp = false;
            source.volume = kBackgroundSoundFull;
        }
    }
    if (fadeDown) {
        fadeUp = false;
        source.volume -= kBackgroundSoundRate * dt;
        // The source holds its volume at 0, so the fade always gets there.
        if (source.volume == 0.0f) fadeDown = false;
    }
}

ENGINE_REGISTER(backgroundSound);
