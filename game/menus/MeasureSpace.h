#pragma once
// Draws, in the editor only, the distance to the nearest navigation-mesh edge; nothing in a build.
#include "engine/content/Registry.h"
#include "engine/core/Component.h"

class MeasureSpace : public engine::Behaviour {
public:
    static void describe(engine::Schema<MeasureSpace>&) {}
};
