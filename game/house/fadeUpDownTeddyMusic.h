#pragma once
// The teddy-music fader on the teddy-music holder: its own source plays the teddy theme up to 0.7
// while the hunters rage over the teddy, and fades it out after, slower still on a capture.
#include "engine/content/Registry.h"
#include "engine/core/Component.h"

class fadeUpDownTeddyMusic : public engine::Behaviour {
public:
    bool playerCaught = false;  // set by the end of a day: the music dies away
    bool startFade = false;     // set: the teddy music fades in; cleared: out
    bool musicOn = false;       // at full volume
    bool startMusic = false;    // started
    bool stopMusic = false;
    float volume = 0.0f;

    static void describe(engine::Schema<fadeUpDownTeddyMusic>& s) {
        s.field("playerCaught", &fadeUpDownTeddyMusic::playerCaught)
            .field("startFade", &fadeUpDownTeddyMusic::startFade)
            .field("musicOn", &fadeUpDownTeddyMusic::musicOn)
            .field("startMusic", &fadeUpDownTeddyMusic::startMusic)
            .field("stopMusic", &fadeUpDownTeddyMusic::stopMusic)
            .field("volume", &fadeUpDownTeddyMusic::volume);
    }

protected:
    void update() override;
};
