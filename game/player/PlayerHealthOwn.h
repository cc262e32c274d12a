#pragma once
// Placed in the scene; holds nothing and does nothing.
#include "engine/content/Registry.h"
#include "engine/core/Component.h"

class PlayerHealthOwn : public engine::Behaviour {
public:
    static void describe(engine::Schema<PlayerHealthOwn>& s) { (void)s; }
};
