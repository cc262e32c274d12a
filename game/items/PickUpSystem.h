#pragma once
// The look-at pick-up and use system on the player's look-at holder.
#include "engine/content/Registry.h"
#include "engine/core/Component.h"

class PickUpSystem : public engine::Behaviour {
public:
    bool playerTaken = false;  // a capture runs: nothing is aimed at, picked up or used
    bool pickUp = false;       // one-shot press of the pick-up button, consumed by the worker

    static void describe(engine::Schema<PickUpSystem>& s) {
        s.field("playerTaken", &PickUpSystem::playerTaken).field("pickUp", &PickUpSystem::pickUp);
    }
};
