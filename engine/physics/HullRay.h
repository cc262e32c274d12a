#pragma once
// Whether a ray surely finds no entry into a convex hull before a fraction `limit`: it keeps
// clear of the hull's face planes, or it starts on or in the hull. The library's iterative ray
// cast is then asked only where it may hit.
#include <LinearMath/btAlignedObjectArray.h>
#include <LinearMath/btVector3.h>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <vector>

namespace engine::physics {

// How far out the planes are pushed: the planes hold the hull's points only to within a
// centimetre, the hull's margin lies outside them, and the library's cast stops once the ray is
// within a centimetre of the shape; on top, a centimetre and a part of the coordinates' size for
// its float rounding. `scale` is the size of the coordinates the cast works in.
double hullRaySlack(double margin, double scale);

// The ray starts at `from` and runs the whole of `delta` (a fraction of 1 is its end), in the
// hull's frame; `planes` are (normal, offset) with normal·p + offset <= 0 inside. True when the
// part of the ray before `limit` misses every point within `slack` of those planes' inside.
bool rayClearOfHull(const glm::dvec3& from, const glm::dvec3& delta,
                    const btAlignedObjectArray<btVector3>& planes, double slack, double limit);

// The hull's faces worked out exactly from its points: (outward unit normal, offset), each plane
// with every point behind it and at least one on it. Empty for a flat or broken hull.
std::vector<glm::dvec4> hullFaces(const btAlignedObjectArray<btVector3>& points);

// Whether `from` lies within `reach` outside every one of `faces` (none: false).
bool withinFaces(const glm::dvec3& from, const std::vector<glm::dvec4>& faces, double reach);

// What the ray queries ask: whether the library's cast of this ray against a hull of `margin`
// surely finds no entry before `limit`: it keeps clear of the hull, or it starts on or in it.
// `scale` is the size of the world coordinates of the ray's start and the hull's origin.
bool hullRayFindsNothing(const glm::dvec3& from, const glm::dvec3& delta,
                         const btAlignedObjectArray<btVector3>& planes, const std::vector<glm::dvec4>& faces,
                         double margin, double scale, double limit);

}  // namespace engine::physics
