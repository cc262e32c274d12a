#pragma once
// Where the pepper spray would reach: it has no effect on anything.
#include "engine/content/Registry.h"
#include "engine/core/Component.h"

class PepperSprayHit : public engine::Behaviour {
public:
    static void describe(engine::Schema<PepperSprayHit>&) {}
};
