#pragma once
// The chaser's head turn, kept in the content; it does nothing.
#include "engine/content/Registry.h"
#include "engine/core/Component.h"

class SetRotationHead : public engine::Behaviour {
public:
    static void describe(engine::Schema<SetRotationHead>&) {}
};
