#pragma once
// Where the crowbar lies in this scene load: one of 3 places, switched on at the start.
#include "engine/content/Registry.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "game/items/RandomPlace.h"

class RandomKofotPlace : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> kofotPlace1, kofotPlace2, kofotPlace3;
    int number = 0;  // the place drawn, 1 for the first

    static void describe(engine::Schema<RandomKofotPlace>& s) {
        s.field("number", &RandomKofotPlace::number)
            .field("kofotPlace1", &RandomKofotPlace::kofotPlace1)
            .field("kofotPlace2", &RandomKofotPlace::kofotPlace2)
            .field("kofotPlace3", &RandomKofotPlace::kofotPlace3);
    }

protected:
    void start() override {
        number = game::switchOnRandomPlace(*this, {&kofotPlace1, &kofotPlace2, &kofotPlace3});
    }
};
