#pragma once
// The chaser's breath: slow on patrol, fast on the chase, and its cries when hurt or frozen.
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/Registry.h"
#include "engine/core/Component.h"

class maniacBreath : public engine::Behaviour {
public:
    engine::AudioClip breathSlow;
    engine::AudioClip breathFast;
    engine::AudioClip hurt;
    engine::AudioClip freezed;

    void maniacBreathSlow() { playOwn(breathSlow); }
    void maniacBreathFast() { playOwn(breathFast); }
    void maniachurt() { playOwn(hurt); }
    void maniafreezed() { playOwn(freezed); }
    void stopAudio() {}

    static void describe(engine::Schema<maniacBreath>& s) {
        using T = maniacBreath;
        s.field("breathSlow", &T::breathSlow)
            .field("breathFast", &T::breathFast)
            .field("hurt", &T::hurt)
            .field("freezed", &T::freezed)
            .op("maniacBreathSlow", &T::maniacBreathSlow)
            .op("maniacBreathFast", &T::maniacBreathFast)
            .op("maniachurt", &T::maniachurt)
            .op("maniafreezed", &T::maniafreezed)
            .op("stopAudio", &T::stopAudio);
    }

protected:
    // Whatever the source holds plays first; from then on it breathes slowly.
    void start() override {
        auto src = get<engine::AudioSource>();
        src->play();
        src->clip = breathSlow;
    }

private:
    void playOwn(const engine::AudioClip& c) {
        auto src = get<engine::AudioSource>();
        src->clip = c;
        src->play();
    }
};
