#pragma once
// The guillotine, on its trigger.
#include "engine/content/Registry.h"
#include "engine/core/Component.h"

class giljotinTrigger : public engine::Behaviour {
public:
    bool coconutInPlace = false;  // the coconut lies at the cutting spot

    static void describe(engine::Schema<giljotinTrigger>& s) {
        s.field("coconutInPlace", &giljotinTrigger::coconutInPlace);
    }
};
