#pragma once
// Collider dimensions in world units (scale applied) and their triangle approximations. Shared by
// the Bullet side and the nav-mesh triangles, so that both see the same shapes.
#include <vector>

#include "engine/math/Math.h"

namespace engine {
class Collider;
class BoxCollider;
class SphereCollider;
class CapsuleCollider;
class CharacterController;
}  // namespace engine

namespace engine::physics {

struct ShapePose {
    Vec3 position{0.0f};
    Quat rotation{1, 0, 0, 0};
};

struct CapsuleDims {
    float radius = 0.0f;
    float halfSegment = 0.0f;  // half the distance between the two cap centres
    int axis = 1;
};

// Where the shape's centre is and how it is turned (the object's rotation).
ShapePose shapePose(const Collider& c);
Vec3 boxHalfExtents(const BoxCollider& b);
float sphereRadius(const SphereCollider& s);
CapsuleDims capsuleDims(const CapsuleCollider& c);
// Always upright; the object's rotation does not turn it.
CapsuleDims controllerDims(const CharacterController& cc);

void appendBox(const ShapePose& pose, const Vec3& half, std::vector<Vec3>& vertices,
               std::vector<int>& indices);
// A sphere when halfSegment is 0.
void appendCapsule(const ShapePose& pose, float radius, float halfSegment, int axis,
                   std::vector<Vec3>& vertices, std::vector<int>& indices);

}  // namespace engine::physics
