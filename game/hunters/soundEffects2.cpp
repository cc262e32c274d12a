/*
 * Plays one of three clips through the AudioSource on the same object. Each public sound method
 * passes its clip to playClip(), which loads it into the source and starts it.
 */
#include "game/hunters/soundEffects2.h"

#include "engine/audio/AudioSource.h"

void soundEffects2::describe(engine::Schema<soundEffects2>& s) {
    s.field("sword", &soundEffects2::sword)
        .field("pain", &soundEffects2::pain)
        .field("die", &soundEffects2::die)
        .op("swordSwing", &soundEffects2::swordSwing)
        .op("duskmaidPain", &soundEffects2::duskmaidPain)
        .op("duskmaidDie", &soundEffects2::duskmaidDie);
}

// Loads the sword clip without playing it, so the source has a clip before the first call.
void soundEffects2::start() {
    get<engine::AudioSource>()->clip = sword;
}

// The clip stays on the source afterwards; a bare play() from elsewhere would use the last one
// chosen here.
void soundEffects2::playClip(const engine::AudioClip& clip) {
    auto source = get<engine::AudioSource>();
    source->clip = clip;
    source->play();
}

void soundEffects2::swordSwing() {
    playClip(sword);
}

void soundEffects2::duskmaidPain() {
    playClip(pain);
}

void soundEffects2::duskmaidDie() {
    playClip(die);
}

ENGINE_REGISTER(soundEffects2);
