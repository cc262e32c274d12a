/*
 * Fades this object's own source by one of three cases: playerCaught comes first, then startFade
 * set means a rise, and otherwise the volume falls. musicOn ends the rise at 0.7, and startMusic
 * limits play to one call per rise. The falling branch clears both, so the next startFade begins
 * afresh.
 */
#include "game/house/fadeUpDownTeddyMusic.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Api.h"

namespace {
constexpr float kCaughtRate = 0.05f;  // volume per second
constexpr float kUpRate = 0.2f;
constexpr float kDownRate = 0.1f;
constexpr float kFadeUpDownTeddyMusicFull = 0.7f;
}  // namespace

void fadeUpDownTeddyMusic::update() {
    // A holder the scene gave no teddy theme has nothing to fade.
    const auto source = get<engine::AudioSource>();
    if (!source) return;
    auto& theme = *source;
    const float dt = engine::time().deltaTime();
    // A capture overrides startFade: from 0.7 its fade takes 14 s at 0.05 per second, against 7 s
    // for the ordinary one.
    if (playerCaught) {
        theme.volume -= kCaughtRate * dt;
        if (theme.volume == 0.0f) {
            // With both flags cleared, the next update goes to the falling branch, which resets
            // musicOn and startMusic.
            startFade = false;
            theme.stop();
            playerCaught = false;
        }
    } else if (startFade) {
        if (!musicOn) {
            theme.volume += kUpRate * dt;
            if (theme.volume >= kFadeUpDownTeddyMusicFull) {
                musicOn = true;
                theme.volume = kFadeUpDownTeddyMusicFull;
            }
        }
        if (!startMusic) {
            startMusic = true;
            theme.play();
        }
    } else {
        musicOn = false;
        startMusic = false;
        theme.volume -= kDownRate * dt;
        if (theme.volume == 0.0f) {
            startFade = false;
            theme.stop();
        }
    }
}

ENGINE_REGISTER(fadeUpDownTeddyMusic);
