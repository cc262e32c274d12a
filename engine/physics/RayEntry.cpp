#include "engine/physics/RayEntry.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <glm/geometric.hpp>

namespace engine::physics {

std::optional<RayEntry> rayEnterBox(const glm::dvec3& from, const glm::dvec3& delta, const glm::dvec3& half,
                                    double limit) {
    double enter = -std::numeric_limits<double>::infinity();
    double leave = std::numeric_limits<double>::infinity();
    int face = -1;
    for (int k = 0; k < 3; ++k) {
        if (delta[k] == 0.0) {
            // Parallel to this pair of faces: it stays between them or never gets there.
            if (std::abs(from[k]) >= half[k]) return std::nullopt;
            continue;
        }
        double near = (-half[k] - from[k]) / delta[k];
        double far = (half[k] - from[k]) / delta[k];
        if (near > far) std::swap(near, far);
        if (near > enter) {
            enter = near;
            face = k;
        }
        leave = std::min(leave, far);
    }
    if (face < 0 || !(enter > 0.0) || enter >= leave || enter >= limit) return std::nullopt;
    RayEntry e;
    e.fraction = enter;
    e.normal[face] = delta[face] > 0.0 ? -1.0 : 1.0;
    return e;
}

namespace {
// The smaller root of a·t² + 2b·t + c = 0 for a ray outside (c > 0) and closing in (b < 0),
// written so that nothing cancels when the ray passes close by.
std::optional<double> entryRoot(double a, double b, double c) {
    if (!(c > 0.0) || !(b < 0.0)) return std::nullopt;
    const double disc = b * b - a * c;
    if (disc < 0.0) return std::nullopt;
    return c / (-b + std::sqrt(disc));
}
}  // namespace

std::optional<RayEntry> rayEnterSphere(const glm::dvec3& from, const glm::dvec3& delta, double radius,
                                       double limit) {
    const auto t =
        entryRoot(glm::dot(delta, delta), glm::dot(from, delta), glm::dot(from, from) - radius * radius);
    if (!t || !(*t > 0.0) || *t >= limit) return std::nullopt;
    return RayEntry{*t, glm::normalize(from + delta * *t)};
}

std::optional<RayEntry> rayEnterCapsule(const glm::dvec3& from, const glm::dvec3& delta, int axis,
                                        double halfSegment, double radius, double limit) {
    glm::dvec3 nearest(0.0);
    nearest[axis] = std::clamp(from[axis], -halfSegment, halfSegment);
    const glm::dvec3 off = from - nearest;
    if (glm::dot(off, off) <= radius * radius) return std::nullopt;

    // The capsule is its side and its two end spheres; the first of them entered is where it is entered.
    std::optional<RayEntry> best;
    glm::dvec3 across = from, acrossDelta = delta;
    across[axis] = 0.0;
    acrossDelta[axis] = 0.0;
    if (const auto t = entryRoot(glm::dot(acrossDelta, acrossDelta), glm::dot(across, acrossDelta),
                                 glm::dot(across, across) - radius * radius);
        t && *t > 0.0 && *t < limit && std::abs(from[axis] + delta[axis] * *t) <= halfSegment)
        best = RayEntry{*t, glm::normalize(across + acrossDelta * *t)};
    for (const double end : {-halfSegment, halfSegment}) {
        glm::dvec3 centre(0.0);
        centre[axis] = end;
        if (auto cap = rayEnterSphere(from - centre, delta, radius, best ? best->fraction : limit))
            best = cap;
    }
    return best;
}

}  // namespace engine::physics
