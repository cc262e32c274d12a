#pragma once
// Lowers the night ambience as the player walks in.
#include "engine/content/Registry.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

class TriggerNightSoundLow : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> nightSoundHolder;

    static void describe(engine::Schema<TriggerNightSoundLow>& s);

protected:
    void onTriggerEnter(engine::Collider& other) override;
};
