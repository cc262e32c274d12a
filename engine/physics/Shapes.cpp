/*
 * Turns colliders and character controllers into world-space poses and sizes, and builds triangle
 * meshes of boxes and capsules. Poses carry position and rotation only, so scale has to enter
 * through the size functions, which take absolute values to keep mirrored objects from giving
 * negative sizes. The append functions add to the caller's vertex and index lists, offsetting
 * indices by the vertices already there, so several shapes can share one pair of lists.
 */
#include "engine/physics/Shapes.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"

namespace engine::physics {

namespace {
float maxAbs(float a, float b) {
    return std::max(std::abs(a), std::abs(b));
}

Vec3 axisVector(int axis) {
    Vec3 v(0.0f);
    v[std::clamp(axis, 0, 2)] = 1.0f;
    return v;
}

// Appends one triangle facing away from `inside` (all our generated shapes are convex).
void addTriangle(const std::vector<Vec3>& v, int base, int a, int b, int c, const Vec3& inside,
                 std::vector<int>& indices) {
    const Vec3& pa = v[base + a];
    const Vec3& pb = v[base + b];
    const Vec3& pc = v[base + c];
    const Vec3 n = glm::cross(pb - pa, pc - pa);
    if (glm::dot(n, n) < 1e-16f) return;  // the seam of a sphere's zero-length segment
    // The normal is compared with the direction from `inside` to the triangle's centroid; if they
    // oppose, the last two corners are swapped. Callers may therefore list corners in either
    // winding.
    const bool flip = glm::dot(n, (pa + pb + pc) / 3.0f - inside) < 0.0f;
    indices.push_back(base + a);
    indices.push_back(base + (flip ? c : b));
    indices.push_back(base + (flip ? b : c));
}
}  // namespace

ShapePose shapePose(const Collider& c) {
    const Transform& t = c.transform();
    return {t.transformPoint(c.center), t.rotation()};
}

Vec3 boxHalfExtents(const BoxCollider& b) {
    return glm::abs(b.size.get() * b.transform().lossyScale()) * 0.5f;
}

// The largest axis scale wins, so the shape stays a sphere under uneven scale: radius 0.5 at scale
// (1, -3, 2) gives 1.5.
float sphereRadius(const SphereCollider& s) {
    const Vec3 sc = s.transform().lossyScale();
    return std::abs(s.radius) * std::max(std::abs(sc.x), maxAbs(sc.y, sc.z));
}

// The radius takes the larger scale of the two cross axes, the height that of its own axis. Height
// counts the caps, so the radius comes off each half: height 2 and radius 0.5 at scale 1 leave a
// half segment of 0.5. At scale (2, 1, 1) along y the radius becomes 1 and the segment 0, which is
// a sphere.
CapsuleDims capsuleDims(const CapsuleCollider& c) {
    const Vec3 sc = c.transform().lossyScale();
    const int axis = std::clamp(c.direction.get(), 0, 2);
    const float across = maxAbs(sc[(axis + 1) % 3], sc[(axis + 2) % 3]);
    CapsuleDims d;
    d.axis = axis;
    d.radius = std::abs(c.radius) * across;
    d.halfSegment = std::max(0.0f, std::abs(c.height * sc[axis]) * 0.5f - d.radius);
    return d;
}

// Upright along its own y axis, with the radius held to at least 0.001 so that it never reaches
// zero.
CapsuleDims controllerDims(const CharacterController& cc) {
    const Vec3 sc = cc.transform().lossyScale();
    CapsuleDims d;
    d.axis = 1;
    d.radius = std::max(0.001f, std::abs(cc.radius) * maxAbs(sc.x, sc.z));
    d.halfSegment = std::max(0.0f, std::abs(cc.height * sc.y) * 0.5f - d.radius);
    return d;
}

void appendBox(const ShapePose& pose, const Vec3& half, std::vector<Vec3>& vertices,
               std::vector<int>& indices) {
    const int base = static_cast<int>(vertices.size());
    for (int i = 0; i < 8; ++i) {
        // Bits 0, 1 and 2 of the corner index pick the positive side of x, y and z: corner 5 is
        // (+x, -y, +z).
        const Vec3 local((i & 1) ? half.x : -half.x, (i & 2) ? half.y : -half.y, (i & 4) ? half.z : -half.z);
        vertices.push_back(pose.position + pose.rotation * local);
    }
    // Each face as two triangles of its four corners (bit patterns of the corner indices).
    static const int faces[6][4] = {{0, 2, 6, 4}, {1, 5, 7, 3}, {0, 4, 5, 1},
                                    {2, 3, 7, 6}, {0, 1, 3, 2}, {4, 6, 7, 5}};
    for (const auto& f : faces) {
        // Corners are listed around the face's edge, so cutting from the first to the third gives
        // two triangles that cover it without overlap.
        addTriangle(vertices, base, f[0], f[1], f[2], pose.position, indices);
        addTriangle(vertices, base, f[0], f[2], f[3], pose.position, indices);
    }
}

void appendCapsule(const ShapePose& pose, float radius, float halfSegment, int axis,
                   std::vector<Vec3>& vertices, std::vector<int>& indices) {
    // Latitude rings from one pole to the other; the equator is doubled to make the cylinder.
    constexpr int kSegments = 12;
    constexpr int kHalfRings = 3;  // rings between a pole and the equator, equator included
    const Vec3 up = axisVector(axis);
    // The wrap matters for axis 2: axisVector would clamp 3 back to 2, making `u` equal `up` and
    // `w` zero.
    const Vec3 u = axisVector(axis + 1 > 2 ? 0 : axis + 1);
    const Vec3 w = glm::cross(up, u);
    const int base = static_cast<int>(vertices.size());
    auto put = [&](const Vec3& local) { vertices.push_back(pose.position + pose.rotation * local); };

    put(up * (halfSegment + radius));  // top pole
    std::vector<float> lat;            // angle from the top pole
    // Gives 30, 60 and 90 degrees, then 90, 120 and 150: the poles are left out because each is a
    // single vertex of its own.
    for (int i = 1; i <= kHalfRings; ++i) lat.push_back(math::kPi * 0.5f * i / kHalfRings);
    for (int i = 0; i < kHalfRings; ++i) lat.push_back(math::kPi * 0.5f + math::kPi * 0.5f * i / kHalfRings);
    const int rings = static_cast<int>(lat.size());
    for (int r = 0; r < rings; ++r) {
        // The first three rings move up with the top cap and the rest down with the bottom one, so
        // the two equator rings bound the straight side. With no segment they coincide, and
        // addTriangle drops the empty triangles between them.
        const float offset = r < kHalfRings ? halfSegment : -halfSegment;
        for (int s = 0; s < kSegments; ++s) {
            const float a = 2.0f * math::kPi * s / kSegments;
            const Vec3 dir = up * std::cos(lat[r]) + (u * std::cos(a) + w * std::sin(a)) * std::sin(lat[r]);
            put(dir * radius + up * offset);
        }
    }
    put(-up * (halfSegment + radius));  // bottom pole
    const int bottom = 1 + rings * kSegments;
    // Indices here are relative to `base`, with the top pole at 0. The modulo closes the ring,
    // joining segment 11 to segment 0.
    auto ring = [&](int r, int s) { return 1 + r * kSegments + (s % kSegments); };
    for (int s = 0; s < kSegments; ++s) {
        addTriangle(vertices, base, 0, ring(0, s), ring(0, s + 1), pose.position, indices);
        for (int r = 0; r + 1 < rings; ++r) {
            addTriangle(vertices, base, ring(r, s), ring(r + 1, s), ring(r + 1, s + 1), pose.position,
                        indices);
            addTriangle(vertices, base, ring(r, s), ring(r + 1, s + 1), ring(r, s + 1), pose.position,
                        indices);
        }
        addTriangle(vertices, base, bottom, ring(rings - 1, s + 1), ring(rings - 1, s), pose.position,
                    indices);
    }
}

}  // namespace engine::physics
