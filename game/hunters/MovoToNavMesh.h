#pragma once
// A placement onto the nav mesh, kept in the content; it does nothing.
#include "engine/content/Registry.h"
#include "engine/core/Component.h"

class MovoToNavMesh : public engine::Behaviour {
public:
    static void describe(engine::Schema<MovoToNavMesh>&) {}
};
