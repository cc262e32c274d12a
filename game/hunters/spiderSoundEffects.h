/*
 * Holds three clips and gives each a method that plays it at the holder's position. No state is
 * kept between calls, so a caller that wants a cry only once must keep its own flag. The schema
 * lists the clips as fields and the methods as ops under the same names as in the class.
 */
#pragma once
// The nest spider's cries, each played once where the holder stands.
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioModule.h"
#include "engine/content/Registry.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

class spiderSoundEffects : public engine::Behaviour {
public:
    engine::AudioClip spiderSee;
    engine::AudioClip SpiderAttack;
    engine::AudioClip SpiderDie;

    // The position is read at the moment of the call.
    void spiderSeePlayer() { engine::playClipAtPoint(spiderSee, transform().position()); }
    void spiderAttackPlayer() { engine::playClipAtPoint(SpiderAttack, transform().position()); }
    void spiderDie() { engine::playClipAtPoint(SpiderDie, transform().position()); }

    static void describe(engine::Schema<spiderSoundEffects>& s) {
        s.field("spiderSee", &spiderSoundEffects::spiderSee)
            .field("SpiderAttack", &spiderSoundEffects::SpiderAttack)
            .field("SpiderDie", &spiderSoundEffects::SpiderDie)
            .op("spiderSeePlayer", &spiderSoundEffects::spiderSeePlayer)
            .op("spiderAttackPlayer", &spiderSoundEffects::spiderAttackPlayer)
            .op("spiderDie", &spiderSoundEffects::spiderDie);
    }
};
