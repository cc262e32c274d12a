#pragma once
// Merges the meshes below its object into one, moves the object to its parent's origin and gives
// it a mesh collider of the result.
#include "game/house/MeshCombiner.h"

class CombineMesh : public game::MeshCombiner {
public:
    static void describe(engine::Schema<CombineMesh>&) {}

protected:
    void start() override;
};
