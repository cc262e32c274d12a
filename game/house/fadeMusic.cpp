/*
 * Moves this object's source volume by 0.2 per second, down while momHunting is set and up again
 * after it clears. stopFade remembers which end was reached: it is set at silence and cleared at
 * the 0.3 ceiling, so a finished fade does no more work. playMusic changes along with it and is
 * handed to followPlayMusic.
 */
#include "game/house/fadeMusic.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Api.h"
#include "game/house/MusicPair.h"

void fadeMusic::describe(engine::Schema<fadeMusic>& s) {
    s.field("Music", &fadeMusic::Music)
        .field("BookMusic", &fadeMusic::BookMusic)
        .field("volume", &fadeMusic::volume)
        .field("fading", &fadeMusic::fading)
        .field("playMusic", &fadeMusic::playMusic)
        .field("musicOn", &fadeMusic::musicOn)
        .field("momHunting", &fadeMusic::momHunting)
        .field("stopFade", &fadeMusic::stopFade);
}

void fadeMusic::update() {
    auto& source = *get<engine::AudioSource>();
    game::followPlayMusic(source, playMusic, musicOn);
    const float step = 0.2f * engine::time().deltaTime();
    if (momHunting && !stopFade) {
        source.volume -= step;
        if (source.volume <= 0.0f) {
            stopFade = true;
            // followPlayMusic has already run in this update, so it sees the change on the next
            // one.
            playMusic = false;
        }
    } else if (!momHunting && stopFade) {
        playMusic = true;
        source.volume += step;
        // From silence the climb takes about 1.5 s; the last step's overshoot is cut back to 0.3.
        if (source.volume > 0.3f) {
            stopFade = false;
            source.volume = 0.3f;
        }
    }
}

ENGINE_REGISTER(fadeMusic);
