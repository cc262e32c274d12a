/*
 * Starts the audio source beside it when play is called.
 */
#include "game/days/playEndMusic.h"

#include "engine/audio/AudioSource.h"

void playEndMusic::play() {
    get<engine::AudioSource>()->play();
}

ENGINE_REGISTER(playEndMusic);
