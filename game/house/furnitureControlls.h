#pragma once
// The furniture hook on "GameController": its clean-up waits and does nothing more.
#include "engine/content/Registry.h"
#include "engine/core/Component.h"
#include "engine/core/Routine.h"

class furnitureControlls : public engine::Behaviour {
public:
    static void describe(engine::Schema<furnitureControlls>&) {}

    engine::Routine cleanUp();
};
