#pragma once
// The striking clock's bell: one chime and one swing per request.
#include "engine/audio/AudioClip.h"
#include "engine/content/Registry.h"
#include "engine/core/Component.h"

class klockaRinger : public engine::Behaviour {
public:
    bool startKlock = false;
    engine::AudioClip klockljud;

    static void describe(engine::Schema<klockaRinger>& s);

protected:
    void update() override;
};
