#pragma once
// A spider's touch on the player, kept in the content; it does nothing.
#include "engine/content/Registry.h"
#include "engine/core/Component.h"

class spiderHitPlayer : public engine::Behaviour {
public:
    static void describe(engine::Schema<spiderHitPlayer>&) {}
};
