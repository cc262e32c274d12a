#pragma once
// The quiet half of a second music pair: it falls silent while its hunt partner plays.
#include "engine/audio/AudioClip.h"
#include "engine/content/Registry.h"
#include "engine/core/Component.h"

class fadeMusic : public engine::Behaviour {
public:
    engine::AudioClip Music;
    engine::AudioClip BookMusic;
    float volume = 0.0f;
    bool fading = false;
    bool playMusic = false;
    bool musicOn = false;
    bool momHunting = false;
    bool stopFade = false;

    static void describe(engine::Schema<fadeMusic>& s);

protected:
    void update() override;
};
