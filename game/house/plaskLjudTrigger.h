#pragma once
// A splash as the player walks in; it then switches itself off until an arming trigger re-arms it.
#include "engine/audio/AudioClip.h"
#include "engine/content/Registry.h"
#include "engine/core/Component.h"
#include "engine/core/Routine.h"

class plaskLjudTrigger : public engine::Behaviour {
public:
    bool ljudSpelats = false;
    engine::AudioClip plaskljud;

    engine::Routine splashed();

    static void describe(engine::Schema<plaskLjudTrigger>& s);

protected:
    void onTriggerEnter(engine::Collider& other) override;
};
