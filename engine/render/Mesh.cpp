/*
 * Merges several meshes into one, and builds a mesh from its catalogue entry. The merge takes its
 * parts' indices as they are and only shifts them; the reader is where an index is checked against
 * the vertices.
 */
#include "engine/render/Mesh.h"

#include <limits>

#include "engine/content/AssetCatalogue.h"
#include "engine/core/Log.h"

namespace engine {

Mesh combineMeshes(const std::vector<CombineInstance>& parts) {
    Mesh out;
    size_t vertices = 0, indices = 0;
    for (const auto& p : parts)
        if (p.mesh) {
            vertices += p.mesh->vertices.size();
            indices += p.mesh->triangles.size();
        }
    // Checked before anything is copied, so too large a merge returns an empty mesh.
    if (vertices > std::numeric_limits<uint32_t>::max()) {
        logError("combineMeshes: " + std::to_string(vertices) + " vertices do not fit 32-bit indices");
        return out;
    }
    out.vertices.reserve(vertices);
    out.triangles.reserve(indices);
    for (const auto& p : parts) {
        if (!p.mesh) continue;
        // Taken before this part's vertices go in: after a first part of 3 vertices, the second
        // part's index 0 becomes 3.
        const auto base = static_cast<uint32_t>(out.vertices.size());
        // The fourth component 1 lets the transform's translation apply.
        for (const Vec3& v : p.mesh->vertices) out.vertices.push_back(Vec3(p.transform * glm::vec4(v, 1.0f)));
        for (uint32_t i : p.mesh->triangles) out.triangles.push_back(base + i);
    }
    return out;
}

void FieldCodec<std::shared_ptr<Mesh>>::read(std::shared_ptr<Mesh>& m, const Json& j, LoadContext& ctx) {
    if (j.is_null()) {
        m = nullptr;
        return;
    }
    if (!j.is_string()) throw FieldError("expected a mesh name, got " + jsonTypeName(j));
    const std::string name = j.get<std::string>();
    const Json* a = ctx.assets().find("meshes", name);
    if (!a) throw FieldError("no mesh \"" + name + "\" in assets.json \"meshes\"");
    const std::string what = "mesh \"" + name + "\": ";
    auto mesh = std::make_shared<Mesh>();
    mesh->name = name;
    auto v = a->find("vertices");
    auto t = a->find("triangles");
    if (!a->is_object() || v == a->end() || !v->is_array() || t == a->end() || !t->is_array())
        throw FieldError(what + "expected {\"vertices\": [[x, y, z], ...], \"triangles\": [i, ...]}");
    for (const auto& p : *v) {
        Vec3 x;
        readFloats(p, &x.x, 3, "[x, y, z]");
        mesh->vertices.push_back(x);
    }
    if (t->size() % 3 != 0) throw FieldError(what + "the triangles list is not a whole number of triangles");
    for (const auto& i : *t) {
        // The unsigned test comes first and rules out negatives and fractions; the comparison is
        // made in 64 bits, before narrowing could wrap a large index into range.
        if (!i.is_number_unsigned() || i.get<uint64_t>() >= mesh->vertices.size())
            throw FieldError(what + "triangle index " + i.dump() + " names no vertex");
        mesh->triangles.push_back(i.get<uint32_t>());
    }
    // Handed over last, so a throw above leaves m unchanged.
    m = std::move(mesh);
}

}  // namespace engine
