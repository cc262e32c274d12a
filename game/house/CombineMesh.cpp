#include "game/house/CombineMesh.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/render/Mesh.h"

void CombineMesh::start() {
    combineBelow();
    transform().setLocalPosition(engine::Vec3(0.0f));
    // Added while the object is off, so the collider joins the physics with its mesh in place.
    auto collider = gameObject().add<engine::MeshCollider>();
    const auto& mesh = *get<engine::MeshFilter>()->mesh;
    collider->vertices = mesh.vertices;
    collider->triangles = std::vector<int>(mesh.triangles.begin(), mesh.triangles.end());
    gameObject().setActive(true);
}

ENGINE_REGISTER(CombineMesh);
