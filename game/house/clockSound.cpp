/*
 * Plays one of two clips through the AudioSource on the same object; tik and tak are registered as
 * ops beside the clip fields.
 */
#include "game/house/clockSound.h"

#include "engine/audio/AudioSource.h"

void clockSound::describe(engine::Schema<clockSound>& s) {
    s.field("clockLjud1", &clockSound::clockLjud1)
        .field("clockLjud2", &clockSound::clockLjud2)
        .op("tik", &clockSound::tik)
        .op("tak", &clockSound::tak);
}

void clockSound::tik() {
    get<engine::AudioSource>()->playOneShot(clockLjud1);
}

void clockSound::tak() {
    get<engine::AudioSource>()->playOneShot(clockLjud2);
}

ENGINE_REGISTER(clockSound);
