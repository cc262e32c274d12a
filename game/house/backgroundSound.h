#pragma once
// The ambience fader on a sound holder: one-shot fade requests that it serves on the holder's own
// looping source, up to 0.35 or down to silence. The source keeps playing either way.
#include "engine/content/Registry.h"
#include "engine/core/Component.h"

class backgroundSound : public engine::Behaviour {
public:
    bool fadeUp = false;
    bool fadeDown = false;

    static void describe(engine::Schema<backgroundSound>& s) {
        s.field("fadeUp", &backgroundSound::fadeUp).field("fadeDown", &backgroundSound::fadeDown);
    }

protected:
    void update() override;
};
