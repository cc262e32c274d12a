#pragma once
// The night ambience: swells to 0.4 when the scene starts and goes between 0.4 and 0.15 on
// request.
#include "engine/audio/AudioClip.h"
#include "engine/content/Registry.h"
#include "engine/core/Component.h"

class FadeNightSound : public engine::Behaviour {
public:
    engine::AudioClip nightSound;
    float volume = 0.0f;
    bool fading = false;
    bool soundLow = false;
    bool soundHigh = false;
    bool gameStart = false;

    void fadeUp();
    void fadeDown();
    void stopAudio();

    static void describe(engine::Schema<FadeNightSound>& s);

protected:
    void start() override;
    void update() override;
};
