#pragma once
// The end of a day on "GameController": fades out and resets the actors and the house.
#include "engine/content/Registry.h"
#include "engine/core/Component.h"
#include "engine/core/Routine.h"

class EndDay : public engine::Behaviour {
public:
    // The end-of-day sequence; runs on whichever component starts it.
    engine::Routine endDay();

    static void describe(engine::Schema<EndDay>& s) { (void)s; }
};
