#pragma once
// The forest: its sound comes on as the player walks in and goes 30 s after each entry.
#include "engine/content/Registry.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"

class triggerForestSound : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> soundHolder;

    engine::Routine forestOff();

    static void describe(engine::Schema<triggerForestSound>& s);

protected:
    void onTriggerEnter(engine::Collider& other) override;
};
