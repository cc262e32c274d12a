#pragma once
// Raises the night ambience as the player walks in.
#include "engine/content/Registry.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

class TriggerNightSoundHigh : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> nightSoundHolder;

    static void describe(engine::Schema<TriggerNightSoundHigh>& s);

protected:
    void onTriggerEnter(engine::Collider& other) override;
};
