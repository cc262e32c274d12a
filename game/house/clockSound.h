#pragma once
// A clock's tick and tock, called by the clock's animation.
#include "engine/audio/AudioClip.h"
#include "engine/content/Registry.h"
#include "engine/core/Component.h"

class clockSound : public engine::Behaviour {
public:
    engine::AudioClip clockLjud1;
    engine::AudioClip clockLjud2;

    void tik();
    void tak();

    static void describe(engine::Schema<clockSound>& s);
};
