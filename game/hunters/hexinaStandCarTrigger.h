#pragma once
// A trigger left in the scene with nothing to do.
#include "engine/content/Registry.h"
#include "engine/core/Component.h"

class hexinaStandCarTrigger : public engine::Behaviour {
public:
    static void describe(engine::Schema<hexinaStandCarTrigger>&) {}
};
