/*
 * Polls the object's own Animation until the opening clip is seen playing, then sets animstartPlay
 * and switches the sound object on.
 */
#include "game/house/AudioWhenAnimPlay.h"

#include "engine/animation/Animation.h"
#include "game/house/PropVocabulary.h"
#include "game/shared/guardedStep.h"

void AudioWhenAnimPlay::describe(engine::Schema<AudioWhenAnimPlay>& s) {
    s.field("animstartPlay", &AudioWhenAnimPlay::animstartPlay)
        .field("gallerSound", &AudioWhenAnimPlay::gallerSound);
}

void AudioWhenAnimPlay::update() {
    if (animstartPlay || !get<engine::Animation>()->isPlaying(game::props::clips::kGallerVindOpen)) return;
    // Set before the switch, so later frames of the clip return early.
    animstartPlay = true;
    game::switchGuarded(*this, "update: gallerSound", gallerSound, true);
}

ENGINE_REGISTER(AudioWhenAnimPlay);
