/*
 * Raises its audio source to 0.5 while momHunt is set and lowers it to silence once momHunt is
 * cleared, telling the fadeMusic on musicHolder which of the two is under way. stopFade ties the
 * halves together: the rise sets it at the top, and the fall needs it and clears it at zero, ready
 * for the next hunt. The ops only change what the source holds and leave its volume to update.
 */
#include "game/house/FadeHuntMusic.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Api.h"
#include "game/house/MusicPair.h"
#include "game/house/fadeMusic.h"
#include "game/shared/guardedStep.h"

void FadeHuntMusic::describe(engine::Schema<FadeHuntMusic>& s) {
    s.field("huntingMusic", &FadeHuntMusic::huntingMusic)
        .field("fightDuskmaidMusic", &FadeHuntMusic::fightDuskmaidMusic)
        .field("headHuntMusic", &FadeHuntMusic::headHuntMusic)
        .field("bookMusic", &FadeHuntMusic::bookMusic)
        .field("volume", &FadeHuntMusic::volume)
        .field("fading", &FadeHuntMusic::fading)
        .field("playMusic", &FadeHuntMusic::playMusic)
        .field("musicOn", &FadeHuntMusic::musicOn)
        .field("momHunt", &FadeHuntMusic::momHunt)
        .field("stopFade", &FadeHuntMusic::stopFade)
        .field("musicHolder", &FadeHuntMusic::musicHolder)
        .op("fightDuskmaid", &FadeHuntMusic::fightDuskmaid)
        .op("NotfightDuskmaid", &FadeHuntMusic::NotfightDuskmaid)
        .op("headHuntStarts", &FadeHuntMusic::headHuntStarts)
        .op("bookMusicStarts", &FadeHuntMusic::bookMusicStarts);
}

void FadeHuntMusic::start() {
    get<engine::AudioSource>()->clip = huntingMusic;
}

void FadeHuntMusic::update() {
    auto& source = *get<engine::AudioSource>();
    // Runs before the fades, so a playMusic changed below reaches followPlayMusic on the next
    // frame.
    game::followPlayMusic(source, playMusic, musicOn);
    const float dt = engine::time().deltaTime();
    if (momHunt && !stopFade) {
        playMusic = true;
        game::guardedStep(*this, "update: musicHolder",
                          [this] { musicHolder->get<fadeMusic>()->momHunting = true; });
        source.volume += 0.3f * dt;
        if (source.volume > 0.5f) {
            stopFade = true;
            source.volume = 0.5f;
        }
    } else if (!momHunt && stopFade) {
        game::guardedStep(*this, "update: musicHolder",
                          [this] { musicHolder->get<fadeMusic>()->momHunting = false; });
        // A third of the rise's speed: 0.5 down to 0 takes about 5 s, against about 1.7 s going
        // up.
        source.volume -= 0.1f * dt;
        if (source.volume <= 0.0f) {
            // playMusic drops only here, so the request for music holds through the whole fall.
            stopFade = false;
            playMusic = false;
        }
    }
}

void FadeHuntMusic::fightDuskmaid() {
    get<engine::AudioSource>()->clip = fightDuskmaidMusic;
}

void FadeHuntMusic::NotfightDuskmaid() {
    get<engine::AudioSource>()->clip = huntingMusic;
}

void FadeHuntMusic::headHuntStarts() {
    get<engine::AudioSource>()->clip = headHuntMusic;
}

void FadeHuntMusic::bookMusicStarts() {
    auto source = get<engine::AudioSource>();
    source->clip = bookMusic;
    source->loop = false;
}

ENGINE_REGISTER(FadeHuntMusic);
