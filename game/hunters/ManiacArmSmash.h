#pragma once
// The chaser's arm swing, kept in the content; it does nothing.
#include "engine/content/Registry.h"
#include "engine/core/Component.h"

class ManiacArmSmash : public engine::Behaviour {
public:
    static void describe(engine::Schema<ManiacArmSmash>&) {}
};
