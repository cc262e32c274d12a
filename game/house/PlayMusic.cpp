/*
 * Starts the object's audio source and lets the scene change its volume or stop it. A fade call is
 * a single step, so a fade lasts only as long as the calls go on.
 */
#include "game/house/PlayMusic.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Api.h"

void PlayMusic::describe(engine::Schema<PlayMusic>& s) {
    s.field("screenSound", &PlayMusic::screenSound)
        .field("volume", &PlayMusic::volume)
        .field("fading", &PlayMusic::fading)
        .op("fadeUp", &PlayMusic::fadeUp)
        .op("fadeDown", &PlayMusic::fadeDown)
        .op("stopAudio", &PlayMusic::stopAudio);
}

void PlayMusic::start() {
    get<engine::AudioSource>()->play();
}

// Scaled by frame time: called every frame, it adds 0.2 a second, so 0 to 1 takes 5 s.
void PlayMusic::fadeUp() {
    get<engine::AudioSource>()->volume += 0.2f * engine::time().deltaTime();
}

void PlayMusic::fadeDown() {
    get<engine::AudioSource>()->volume -= 0.2f * engine::time().deltaTime();
}

void PlayMusic::stopAudio() {
    get<engine::AudioSource>()->stop();
}

ENGINE_REGISTER(PlayMusic);
