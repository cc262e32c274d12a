#pragma once
// Switches its object off 10 s after each switch-on, counting the frames' time.
#include "engine/content/Registry.h"
#include "engine/core/Component.h"

class disableScript2 : public engine::Behaviour {
public:
    bool timer = false;
    float time = 0.0f;

    static void describe(engine::Schema<disableScript2>& s) {
        s.field("timer", &disableScript2::timer).field("time", &disableScript2::time);
    }

protected:
    void onEnable() override;
    void update() override;
};
