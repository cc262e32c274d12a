#pragma once
// Triangle meshes as data, the component that holds an object's mesh, and the merge of several
// meshes into one. A catalogue mesh is written in assets.json as
//
//   "meshes": { "plank": { "vertices": [[0,0,0], [1,0,0], [0,1,0]], "triangles": [0, 1, 2] } }
//
// Indices are 32-bit, so a merged mesh has no 65535-vertex limit.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/content/Registry.h"
#include "engine/core/Component.h"
#include "engine/math/Math.h"

namespace engine {

struct Mesh {
    std::string name;
    std::vector<Vec3> vertices;
    std::vector<uint32_t> triangles;  // three indices a triangle
    int vertexCount() const { return static_cast<int>(vertices.size()); }
};

// Objects that share a mesh share one Mesh: a copied object keeps its original's.
class MeshFilter : public Component {
public:
    std::shared_ptr<Mesh> mesh;

    static void describe(Schema<MeshFilter>& s) { s.field("mesh", &MeshFilter::mesh); }
};

struct CombineInstance {
    std::shared_ptr<const Mesh> mesh;
    glm::mat4 transform{1.0f};  // applied to the mesh's vertices
};

// One mesh holding every part's triangles, each part's vertices moved by its transform. Parts
// without a mesh are left out.
Mesh combineMeshes(const std::vector<CombineInstance>& parts);

template <>
struct FieldCodec<std::shared_ptr<Mesh>> {
    static void read(std::shared_ptr<Mesh>& m, const Json& j, LoadContext& ctx);
    static Json write(const std::shared_ptr<Mesh>& m) { return m ? Json(m->name) : Json(); }
};

}  // namespace engine
