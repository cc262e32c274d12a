/*
 * Puts the clip on the object's own audio source and starts it there.
 */
#include "game/days/SoundEffectsPlayerInBed.h"

#include "engine/audio/AudioSource.h"

void SoundEffectsPlayerInBed::startTextSound() {
    auto source = get<engine::AudioSource>();
    source->clip = startText;
    source->play();
}

ENGINE_REGISTER(SoundEffectsPlayerInBed);
