#pragma once
// Collider components. A collider belongs to the nearest active ancestor Rigidbody (itself
// included); without one it is static. Its layer is its object's layer. The Bullet side lives in
// the PhysicsWorld module: these classes hold settings only, so copies of templates copy settings.
#include <string>
#include <vector>

#include "engine/content/Registry.h"
#include "engine/core/Component.h"
#include "engine/math/Math.h"
#include "engine/physics/ColliderField.h"

namespace engine {

class Rigidbody;

class Collider : public Behaviour {
public:
    ColliderField<bool> isTrigger = false;
    ColliderField<Vec3> center{Vec3{0.0f}};  // local offset of the shape from the object's origin
    // The grip of a collider without a body of its own (ground, walls, stairs), read when it is
    // built; it and a body's combine by product (two of Bullet's default 0.5 make 0.25).
    float friction = 0.5f;

    Collider() = default;
    Collider(const Collider& o) = default;

    // Appends this collider's surface in world space: three indices a triangle, into `vertices`
    // (indices are offset by the vertices already there). Outward faces have
    // cross(b - a, c - a) pointing out of the shape. Spheres and capsules are approximated.
    // Used by the nav-mesh build for static, non-trigger colliders.
    virtual void appendWorldTriangles(std::vector<Vec3>& vertices, std::vector<int>& indices) const = 0;

    // The nearest active and enabled Rigidbody on this object or above it; empty when static.
    Ref<Rigidbody> attachedRigidbody() const;

    static void describe(Schema<Collider>& s) {
        s.field("isTrigger", &Collider::isTrigger)
            .field("center", &Collider::center)
            .field("friction", &Collider::friction);
    }

protected:
    void onEnable() override;
    void onDisable() override;
};

class BoxCollider : public Collider {
public:
    ColliderField<Vec3> size{Vec3{1.0f}};

    void appendWorldTriangles(std::vector<Vec3>& vertices, std::vector<int>& indices) const override;
    static void describe(Schema<BoxCollider>& s) {
        s.field("isTrigger", &BoxCollider::isTrigger)
            .field("center", &BoxCollider::center)
            .field("friction", &BoxCollider::friction)
            .field("size", &BoxCollider::size);
    }
};

class SphereCollider : public Collider {
public:
    ColliderField<float> radius = 0.5f;

    void appendWorldTriangles(std::vector<Vec3>& vertices, std::vector<int>& indices) const override;
    static void describe(Schema<SphereCollider>& s) {
        s.field("isTrigger", &SphereCollider::isTrigger)
            .field("center", &SphereCollider::center)
            .field("friction", &SphereCollider::friction)
            .field("radius", &SphereCollider::radius);
    }
};

class CapsuleCollider : public Collider {
public:
    ColliderField<float> radius = 0.5f;
    ColliderField<float> height = 2.0f;  // end to end, caps included
    ColliderField<int> direction = 1;    // axis: 0 x, 1 y, 2 z

    void appendWorldTriangles(std::vector<Vec3>& vertices, std::vector<int>& indices) const override;
    static void describe(Schema<CapsuleCollider>& s) {
        s.field("isTrigger", &CapsuleCollider::isTrigger)
            .field("center", &CapsuleCollider::center)
            .field("friction", &CapsuleCollider::friction)
            .field("radius", &CapsuleCollider::radius)
            .field("height", &CapsuleCollider::height)
            .field("direction", &CapsuleCollider::direction);
    }
};

// A mesh named in assets.json, section "meshes":
//   "meshes": { "Stairs": { "vertices": [[x, y, z], ...], "triangles": [0, 1, 2, ...] } }
// The loader checks that the name exists.
struct MeshName {
    std::string name;
    bool operator==(const MeshName&) const = default;
};

template <>
struct FieldCodec<MeshName> {
    static void read(MeshName& m, const Json& j, LoadContext& ctx);
    static Json write(const MeshName& m) { return m.name.empty() ? Json() : Json(m.name); }
};

// A triangle mesh, given inline (`vertices`, `triangles`) or by `mesh` name. Concave unless
// `convex` is set; a concave mesh only collides as a static or kinematic collider (on a dynamic
// body its convex hull is used, with a log line).
class MeshCollider : public Collider {
public:
    ColliderField<bool> convex = false;
    ColliderField<MeshName> mesh;
    ColliderField<std::vector<Vec3>> vertices;
    ColliderField<std::vector<int>> triangles;

    // The mesh in the collider's local space (inline data wins over the named mesh). False, with
    // `error` set, when the data is unusable.
    bool localMesh(std::vector<Vec3>& verts, std::vector<int>& tris, std::string* error = nullptr) const;

    void appendWorldTriangles(std::vector<Vec3>& vertices, std::vector<int>& indices) const override;
    static void describe(Schema<MeshCollider>& s) {
        s.field("isTrigger", &MeshCollider::isTrigger)
            .field("center", &MeshCollider::center)
            .field("friction", &MeshCollider::friction)
            .field("convex", &MeshCollider::convex)
            .field("mesh", &MeshCollider::mesh)
            .field("vertices", &MeshCollider::vertices)
            .field("triangles", &MeshCollider::triangles);
    }
};

}  // namespace engine
