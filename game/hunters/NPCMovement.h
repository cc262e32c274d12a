#pragma once
// A walker kept in the content; it does nothing.
#include "engine/content/Registry.h"
#include "engine/core/Component.h"

class NPCMovement : public engine::Behaviour {
public:
    static void describe(engine::Schema<NPCMovement>&) {}
};
