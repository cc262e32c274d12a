#pragma once
// The trap hatch: a player on it springs it open for 8 s, after which it closes and is armed again.
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/Registry.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"

class FallluckaTrigger : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> fallLucka;  // clips "FalluckaNer" and "FalluckaUpp"
    bool falluckaInActive = false;              // sprung
    bool falluckaDisarmed = false;
    engine::AudioClip open, close;
    engine::Ref<engine::AudioSource> audioSource;

    engine::Routine rearm();

    static void describe(engine::Schema<FallluckaTrigger>& s) {
        s.field("fallLucka", &FallluckaTrigger::fallLucka)
            .field("falluckaInActive", &FallluckaTrigger::falluckaInActive)
            .field("falluckaDisarmed", &FallluckaTrigger::falluckaDisarmed)
            .field("open", &FallluckaTrigger::open)
            .field("close", &FallluckaTrigger::close)
            .field("audioSource", &FallluckaTrigger::audioSource);
    }

protected:
    void onTriggerStay(engine::Collider& other) override;
};
