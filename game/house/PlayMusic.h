#pragma once
// A screen's music on its own source, with fade steps for the scene to call.
#include "engine/audio/AudioClip.h"
#include "engine/content/Registry.h"
#include "engine/core/Component.h"

class PlayMusic : public engine::Behaviour {
public:
    engine::AudioClip screenSound;
    float volume = 0.0f;
    bool fading = false;

    void fadeUp();
    void fadeDown();
    void stopAudio();

    static void describe(engine::Schema<PlayMusic>& s);

protected:
    void start() override;
};
