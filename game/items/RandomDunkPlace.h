#pragma once
// Where a fuel canister lies in this scene load: one of 4 places, switched on at the start.
#include "engine/content/Registry.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "game/items/RandomPlace.h"

class RandomDunkPlace : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> dunkPlace1, dunkPlace2, dunkPlace3, dunkPlace4;
    int number = 0;  // the place drawn, 1 for the first

    static void describe(engine::Schema<RandomDunkPlace>& s) {
        s.field("number", &RandomDunkPlace::number)
            .field("dunkPlace1", &RandomDunkPlace::dunkPlace1)
            .field("dunkPlace2", &RandomDunkPlace::dunkPlace2)
            .field("dunkPlace3", &RandomDunkPlace::dunkPlace3)
            .field("dunkPlace4", &RandomDunkPlace::dunkPlace4);
    }

protected:
    void start() override {
        number = game::switchOnRandomPlace(*this, {&dunkPlace1, &dunkPlace2, &dunkPlace3, &dunkPlace4});
    }
};
