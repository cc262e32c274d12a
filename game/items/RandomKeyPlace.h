#pragma once
// Where a key lies in this scene load: one of 3 places, switched on at the start.
#include "engine/content/Registry.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "game/items/RandomPlace.h"

class RandomKeyPlace : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> keyPlace1, keyPlace2, keyPlace3;
    int number = 0;  // the place drawn, 1 for the first

    static void describe(engine::Schema<RandomKeyPlace>& s) {
        s.field("number", &RandomKeyPlace::number)
            .field("keyPlace1", &RandomKeyPlace::keyPlace1)
            .field("keyPlace2", &RandomKeyPlace::keyPlace2)
            .field("keyPlace3", &RandomKeyPlace::keyPlace3);
    }

protected:
    void start() override { number = game::switchOnRandomPlace(*this, {&keyPlace1, &keyPlace2, &keyPlace3}); }
};
