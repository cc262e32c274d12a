/*
 * Plays its clip as a one-shot, which overlaps whatever the source is already playing.
 */
#include "game/days/deactivateIceBreakSound.h"

#include "engine/audio/AudioSource.h"

void deactivateIceBreakSound::playIceBreak() {
    get<engine::AudioSource>()->playOneShot(iceBreak);
}

ENGINE_REGISTER(deactivateIceBreakSound);
