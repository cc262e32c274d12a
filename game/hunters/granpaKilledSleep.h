#pragma once
// The old man killed in his sleep, on "GameController": a shot or a stone on his head while he
// sleeps on the sofa.
#include "engine/content/Registry.h"
#include "engine/core/Component.h"

class granpaKilledSleep : public engine::Behaviour {
public:
    void granpaHitByGun() {}

    static void describe(engine::Schema<granpaKilledSleep>& s) {
        s.op("granpaHitByGun", &granpaKilledSleep::granpaHitByGun);
    }
};
