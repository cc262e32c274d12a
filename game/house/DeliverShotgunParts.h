#pragma once
// Placed on house objects by the scene; it does nothing.
#include "engine/content/Registry.h"
#include "engine/core/Component.h"

class DeliverShotgunParts : public engine::Behaviour {
public:
    static void describe(engine::Schema<DeliverShotgunParts>&) {}
};
