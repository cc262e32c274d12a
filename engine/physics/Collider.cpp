/*
 * Ties collider components to the physics world and gives their surfaces as world-space triangles.
 * Enabling a collider enlists it in the world and disabling it delists it. Boxes, spheres and
 * capsules get their pose and sizes from the shared shape helpers, while a mesh collider resolves
 * its own data first. Mesh data passes the same checks when a scene field names a mesh and when a
 * collider asks for its triangles, so index and finiteness errors surface in both places.
 */
#include "engine/physics/Collider.h"

#include <algorithm>
#include <cmath>

#include "engine/content/AssetCatalogue.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/Shapes.h"

namespace engine {

namespace physics {
namespace {
// One count for the whole process, raised by each ColliderField assignment even if the value stays
// the same. It is a plain integer with no locking.
uint64_t g_colliderWrites = 0;
}
uint64_t colliderWrites() {
    return g_colliderWrites;
}
void noteColliderWrite() {
    ++g_colliderWrites;
}
}  // namespace physics

// Starts at the collider's own object and climbs to the root. An inactive or disabled body is
// passed over, so the search goes on to the next one above.
Ref<Rigidbody> Collider::attachedRigidbody() const {
    for (const Transform* t = &transform(); t; t = t->parent())
        for (const auto& c : t->gameObject().components())
            if (auto* rb = c->as<Rigidbody>(); rb && rb->isActiveAndEnabled()) return Ref<Rigidbody>(rb);
    return {};
}

void Collider::onEnable() {
    if (auto* w = gameObject().engine().module<PhysicsWorld>()) w->enlist(*this);
}

void Collider::onDisable() {
    if (auto* w = gameObject().engine().module<PhysicsWorld>()) w->delist(*this);
}

void BoxCollider::appendWorldTriangles(std::vector<Vec3>& vertices, std::vector<int>& indices) const {
    const physics::ShapePose pose = physics::shapePose(*this);
    physics::appendBox(pose, physics::boxHalfExtents(*this), vertices, indices);
}

// A sphere is a capsule whose straight part has zero length, so the axis given (1) does not alter
// the shape.
void SphereCollider::appendWorldTriangles(std::vector<Vec3>& vertices, std::vector<int>& indices) const {
    physics::appendCapsule(physics::shapePose(*this), physics::sphereRadius(*this), 0.0f, 1, vertices,
                           indices);
}

void CapsuleCollider::appendWorldTriangles(std::vector<Vec3>& vertices, std::vector<int>& indices) const {
    const auto dims = physics::capsuleDims(*this);
    physics::appendCapsule(physics::shapePose(*this), dims.radius, dims.halfSegment, dims.axis, vertices,
                           indices);
}

// Unusable mesh data appends nothing, leaving both lists as they were.
void MeshCollider::appendWorldTriangles(std::vector<Vec3>& out, std::vector<int>& indices) const {
    std::vector<Vec3> verts;
    std::vector<int> tris;
    if (!localMesh(verts, tris)) return;
    const glm::mat4 m = transform().localToWorld();
    // A negative determinant means the transform mirrors the mesh, which would turn its faces
    // inward. Swapping the last two corners undoes that: under scale (-1, 1, 1), triangle 0, 1, 2
    // is written as 0, 2, 1.
    const bool mirrored = glm::determinant(glm::mat3(m)) < 0.0f;
    const int base = static_cast<int>(out.size());
    // The centre is added before the transform, so it turns and scales with the object: an offset
    // of 1 at scale 2 lands 2 units away.
    for (const Vec3& v : verts) out.push_back(Vec3(m * Vec4(v + center.get(), 1.0f)));
    for (size_t i = 0; i + 2 < tris.size(); i += 3) {
        indices.push_back(base + tris[i]);
        indices.push_back(base + tris[mirrored ? i + 2 : i + 1]);
        indices.push_back(base + tris[mirrored ? i + 1 : i + 2]);
    }
}

namespace {
// Checks only the form of the JSON; index ranges and finite values are left to checkMesh(). On
// failure the lists may be partly filled, so callers must not use them.
bool readMesh(const Json& j, std::vector<Vec3>& verts, std::vector<int>& tris, std::string& error) {
    if (!j.is_object()) {
        error = "expected an object with \"vertices\" and \"triangles\"";
        return false;
    }
    const auto v = j.find("vertices");
    const auto t = j.find("triangles");
    if (v == j.end() || !v->is_array() || t == j.end() || !t->is_array()) {
        error = "expected \"vertices\" and \"triangles\" lists";
        return false;
    }
    verts.clear();
    tris.clear();
    // Vertices as [[x, y, z], ...] or flat [x, y, z, ...].
    if (!v->empty() && (*v)[0].is_array()) {
        for (const auto& p : *v) {
            if (!p.is_array() || p.size() != 3 || !p[0].is_number() || !p[1].is_number() ||
                !p[2].is_number()) {
                error = "vertex " + std::to_string(verts.size()) + " is not [x, y, z]";
                return false;
            }
            verts.emplace_back(p[0].get<float>(), p[1].get<float>(), p[2].get<float>());
        }
    } else {
        // An empty vertex list also comes here and passes. Nine numbers make three vertices; ten
        // are refused.
        if (v->size() % 3 != 0) {
            error = "flat vertex list length is not a multiple of 3";
            return false;
        }
        for (size_t i = 0; i < v->size(); i += 3) {
            if (!(*v)[i].is_number() || !(*v)[i + 1].is_number() || !(*v)[i + 2].is_number()) {
                error = "vertex " + std::to_string(i / 3) + " is not numbers";
                return false;
            }
            verts.emplace_back((*v)[i].get<float>(), (*v)[i + 1].get<float>(), (*v)[i + 2].get<float>());
        }
    }
    for (const auto& i : *t) {
        if (!i.is_number_integer()) {
            error = "triangle index " + std::to_string(tris.size()) + " is not a whole number";
            return false;
        }
        tris.push_back(i.get<int>());
    }
    return true;
}

// Guards code that indexes vertices without checking. With 4 vertices, indices 0 to 3 pass and 4
// or -1 fails. Two empty lists pass.
bool checkMesh(const std::vector<Vec3>& verts, const std::vector<int>& tris, std::string& error) {
    if (tris.size() % 3 != 0) {
        error = "triangle list length " + std::to_string(tris.size()) + " is not a multiple of 3";
        return false;
    }
    for (size_t i = 0; i < tris.size(); ++i)
        if (tris[i] < 0 || tris[i] >= static_cast<int>(verts.size())) {
            error =
                "triangle index " + std::to_string(i) + " (" + std::to_string(tris[i]) + ") is out of range";
            return false;
        }
    for (size_t i = 0; i < verts.size(); ++i)
        if (!math::isFinite(verts[i])) {
            error = "vertex " + std::to_string(i) + " is not finite";
            return false;
        }
    return true;
}
}  // namespace

// Either inline list being non-empty is enough to set the named mesh aside, so triangles without
// vertices fail the range check instead of falling back to the name. With neither source the
// result is true and an empty mesh, so callers must allow for no triangles.
bool MeshCollider::localMesh(std::vector<Vec3>& verts, std::vector<int>& tris, std::string* error) const {
    std::string why;
    bool ok = true;
    const std::string& name = mesh.get().name;
    if (!vertices.get().empty() || !triangles.get().empty()) {
        verts = vertices;
        tris = triangles;
    } else if (!name.empty()) {
        const Json* j = gameObject().engine().assets().find("meshes", name);
        if (!j) {
            why = "mesh \"" + name + "\" is not in assets.json \"meshes\"";
            ok = false;
        } else {
            ok = readMesh(*j, verts, tris, why);
            if (!ok) why = "mesh \"" + name + "\": " + why;
        }
    } else {
        verts.clear();
        tris.clear();
    }
    if (ok) ok = checkMesh(verts, tris, why);
    if (!ok) {
        // Clears whatever a failed read or check left behind, so a false result comes with empty
        // lists.
        verts.clear();
        tris.clear();
        if (error) *error = why;
    }
    return ok;
}

// Parses the whole mesh just to reject bad data at load; the parsed lists are dropped and
// localMesh() reads them again. The name is assigned last, so a throw leaves the old one in place.
void FieldCodec<MeshName>::read(MeshName& m, const Json& j, LoadContext& ctx) {
    if (!j.is_string()) throw FieldError("expected a mesh name, got " + jsonTypeName(j));
    const std::string name = j.get<std::string>();
    const Json* mesh = ctx.assets().find("meshes", name);
    if (!mesh) throw FieldError("no mesh \"" + name + "\" in assets.json \"meshes\"");
    std::vector<Vec3> v;
    std::vector<int> t;
    std::string error;
    if (!readMesh(*mesh, v, t, error) || !checkMesh(v, t, error))
        throw FieldError("mesh \"" + name + "\" in assets.json: " + error);
    m.name = name;
}

}  // namespace engine
