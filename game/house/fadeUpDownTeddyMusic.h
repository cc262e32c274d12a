#pragma once
// The teddy-music fader on the teddy-music holder.
#include "engine/content/Registry.h"
#include "engine/core/Component.h"

class fadeUpDownTeddyMusic : public engine::Behaviour {
public:
    bool startFade = false;     // set: the teddy music fades in; cleared: out
    bool playerCaught = false;  // set by the end of a day: the music dies away

    static void describe(engine::Schema<fadeUpDownTeddyMusic>& s) {
        s.field("startFade", &fadeUpDownTeddyMusic::startFade)
            .field("playerCaught", &fadeUpDownTeddyMusic::playerCaught);
    }
};
