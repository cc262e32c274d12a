#pragma once
// The furniture hook on "GameController": its clean-up waits and does nothing more.
#include "engine/core/Component.h"
#include "engine/core/Routine.h"

class furnitureControlls : public engine::Behaviour {
public:
    engine::Routine cleanUp();
};
