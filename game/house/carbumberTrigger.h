#pragma once
// A loose car part that falls off when the player brushes it.
#include "engine/content/Registry.h"
#include "engine/core/Component.h"

class carbumberTrigger : public engine::Behaviour {
public:
    static void describe(engine::Schema<carbumberTrigger>&) {}

protected:
    void onTriggerEnter(engine::Collider& other) override;
};
