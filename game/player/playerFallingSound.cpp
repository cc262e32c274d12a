/*
 * Fades the wind sound of a fall in and out on the object's own audio source. playerFalling starts
 * the clip and sets both flags; update then raises the volume while fadingSound is set, holds it
 * once full, and lowers it whenever soundPlaying is false.
 */
#include "game/player/playerFallingSound.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Api.h"

namespace {
constexpr float kFadeOutPerSecond = 2.0f;
constexpr float kFadeInPerSecond = 2.2f;
constexpr float kFullWind = 0.6f;
}  // namespace

void playerFallingSound::awake() {
    // Remembered so that onDisable can undo the fades.
    if (auto src = get<engine::AudioSource>()) restVolume_ = src->volume;
}

void playerFallingSound::playerFalling() {
    // Repeated calls during one fall must not restart the clip.
    if (soundPlaying) return;
    auto src = get<engine::AudioSource>();
    src->clip = fallWindSound;
    src->play();
    soundPlaying = true;
    fadingSound = true;
}

void playerFallingSound::playerFallingNot() {
    if (soundPlaying) soundPlaying = false;
}

// Landing switches the holder off: re-arm the wind so every long fall gets its own, not just the
// first one of the scene.
void playerFallingSound::onDisable() {
    soundPlaying = false;
    fadingSound = false;
    if (auto src = get<engine::AudioSource>()) src->volume = restVolume_;
}

void playerFallingSound::update() {
    auto src = get<engine::AudioSource>();
    const float dt = engine::time().deltaTime();
    if (!soundPlaying) {
        src->volume -= kFadeOutPerSecond * dt;
        return;
    }
    if (fadingSound) {
        src->volume += kFadeInPerSecond * dt;
        if (src->volume >= kFullWind) fadingSound = false;
    }
}

void playerFallingSound::describe(engine::Schema<playerFallingSound>& s) {
    s.field("fallWindSound", &playerFallingSound::fallWindSound)
        .field("soundPlaying", &playerFallingSound::soundPlaying)
        .field("fadingSound", &playerFallingSound::fadingSound);
    s.op("playerFalling", &playerFallingSound::playerFalling)
        .op("playerFallingNot", &playerFallingSound::playerFallingNot);
}

ENGINE_REGISTER(playerFallingSound);
