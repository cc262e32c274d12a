#pragma once
// The ghost's three sounds on one source; nothing calls them.
#include "engine/audio/AudioClip.h"
#include "engine/content/Registry.h"
#include "engine/core/Component.h"

class soundEffects2 : public engine::Behaviour {
public:
    engine::AudioClip sword;
    engine::AudioClip pain;
    engine::AudioClip die;

    void swordSwing();
    void duskmaidPain();
    void duskmaidDie();

    static void describe(engine::Schema<soundEffects2>& s);

protected:
    void start() override;

private:
    void playClip(const engine::AudioClip& clip);
};
