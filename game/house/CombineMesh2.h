#pragma once
// Merges the meshes below its object into one, in world coordinates, where the object stands.
#include "game/house/MeshCombiner.h"

class CombineMesh2 : public game::MeshCombiner {
public:
    static void describe(engine::Schema<CombineMesh2>&) {}

protected:
    void start() override;
};
