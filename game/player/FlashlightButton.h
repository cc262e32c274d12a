#pragma once
// Placed in the scene; holds nothing and does nothing.
#include "engine/content/Registry.h"
#include "engine/core/Component.h"

class FlashlightButton : public engine::Behaviour {
public:
    static void describe(engine::Schema<FlashlightButton>& s) { (void)s; }
};
