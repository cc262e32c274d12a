#pragma once
// Where a ray first enters a box, a sphere or a capsule, solved in closed form. The shape sits at
// the origin of its own frame; the ray starts at `from` and runs the whole of `delta`, so that a
// fraction of 1 is its end. Only an entry at a fraction in (0, limit) counts: a ray that starts
// inside a shape or on its surface enters nothing, as does one that only slides along a face.
#include <optional>

#include <glm/vec3.hpp>

namespace engine::physics {

struct RayEntry {
    double fraction = 0.0;
    glm::dvec3 normal{0.0};  // outward, unit length, in the shape's frame
};

std::optional<RayEntry> rayEnterBox(const glm::dvec3& from, const glm::dvec3& delta, const glm::dvec3& half,
                                    double limit);
std::optional<RayEntry> rayEnterSphere(const glm::dvec3& from, const glm::dvec3& delta, double radius,
                                       double limit);
// The capsule's cap centres are at ±halfSegment along `axis` (0 x, 1 y, 2 z).
std::optional<RayEntry> rayEnterCapsule(const glm::dvec3& from, const glm::dvec3& delta, int axis,
                                        double halfSegment, double radius, double limit);

}  // namespace engine::physics
