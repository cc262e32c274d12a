#pragma once
// A spot on the plank over the hole that only the player passes through.
#include "engine/content/Registry.h"
#include "engine/core/Component.h"

class plankaHitSpot : public engine::Behaviour {
public:
    static void describe(engine::Schema<plankaHitSpot>& s);

protected:
    void onTriggerEnter(engine::Collider& other) override;
};
