#include "engine/physics/HullRay.h"

#include <algorithm>
#include <cmath>

#include <LinearMath/btConvexHullComputer.h>
#include <glm/geometric.hpp>

namespace engine::physics {

double hullRaySlack(double margin, double scale) {
    return 0.03 + margin + 1e-5 * scale;
}

// The library's cast only ever moves the ray's point up to a plane that all of the hull lies
// behind, and stops only once its point is within a centimetre of the hull: a ray that keeps
// `slack` away from the pushed-out planes before `limit` is never stopped before `limit`.
bool rayClearOfHull(const glm::dvec3& from, const glm::dvec3& delta,
                    const btAlignedObjectArray<btVector3>& planes, double slack, double limit) {
    if (planes.size() == 0) return false;
    double enter = 0.0, leave = limit;
    for (int i = 0; i < planes.size(); ++i) {
        const btVector3& p = planes[i];
        const glm::dvec3 n(p.x(), p.y(), p.z());
        const double outside =
            n.x * from.x + n.y * from.y + n.z * from.z + (static_cast<double>(p[3]) - slack);
        const double closing = n.x * delta.x + n.y * delta.y + n.z * delta.z;
        if (closing == 0.0) {
            if (outside > 0.0) return true;
            continue;
        }
        const double t = -outside / closing;
        if (closing < 0.0)
            enter = std::max(enter, t);
        else
            leave = std::min(leave, t);
        if (enter > leave) return true;
    }
    return false;
}

std::vector<glm::dvec4> hullFaces(const btAlignedObjectArray<btVector3>& points) {
    std::vector<glm::dvec4> out;
    if (points.size() < 4) return out;
    btConvexHullComputer hull;
    hull.compute(&points[0].x(), sizeof(btVector3), points.size(), 0.0f, 0.0f);
    const int faces = hull.faces.size();
    if (faces < 4 || hull.vertices.size() - hull.edges.size() / 2 + faces != 2) return out;
    auto at = [&](int v) {
        return glm::dvec3(hull.vertices[v].x(), hull.vertices[v].y(), hull.vertices[v].z());
    };
    for (int f = 0; f < faces; ++f) {
        // The face's normal summed round its loop, so that no one corner decides it.
        const btConvexHullComputer::Edge* first = &hull.edges[hull.faces[f]];
        const glm::dvec3 corner = at(first->getSourceVertex());
        glm::dvec3 n(0.0);
        const btConvexHullComputer::Edge* e = first;
        do {
            n += glm::cross(at(e->getSourceVertex()) - corner, at(e->getTargetVertex()) - corner);
            e = e->getNextEdgeOfFace();
        } while (e != first);
        const double length = glm::length(n);
        if (!(length > 0.0)) return {};
        n /= length;
        double high = -INFINITY, low = INFINITY;  // of the points along the normal
        for (int i = 0; i < points.size(); ++i) {
            const double d = glm::dot(n, glm::dvec3(points[i].x(), points[i].y(), points[i].z()));
            high = std::max(high, d);
            low = std::min(low, d);
        }
        // A face's loop runs counter-clockwise seen from outside: its corner is on the points'
        // far side. A hull with no depth, or one that breaks this, has no faces to go by.
        const double c = glm::dot(n, corner);
        if (!(high - low > 1e-6 * (std::abs(high) + std::abs(low) + 1.0)) || high - c > c - low) return {};
        out.emplace_back(n, -high);
    }
    return out;
}

bool withinFaces(const glm::dvec3& from, const std::vector<glm::dvec4>& faces, double reach) {
    if (faces.empty()) return false;
    for (const glm::dvec4& f : faces)
        if (f.x * from.x + f.y * from.y + f.z * from.z + f.w > reach) return false;
    return true;
}

// A start within half the margin of the hull is inside the rounded shape the library casts
// against: its cast never moves the point, so it reports nothing.
bool hullRayFindsNothing(const glm::dvec3& from, const glm::dvec3& delta,
                         const btAlignedObjectArray<btVector3>& planes, const std::vector<glm::dvec4>& faces,
                         double margin, double scale, double limit) {
    return rayClearOfHull(from, delta, planes, hullRaySlack(margin, scale + glm::length(delta)), limit) ||
           withinFaces(from, faces, 0.5 * margin - 1e-6 * scale);
}

}  // namespace engine::physics
