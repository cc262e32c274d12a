// The mesh combiners and the templates' own light maps.
#include <gtest/gtest.h>

#include "engine/core/Api.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Renderer.h"
#include "support/Fixture.h"

using engine::Vec3;

namespace {

// The mesh is one triangle, so the merged counts are easy to read: three vertices and three
// indices for each part taken in.
constexpr const char* kMeshCombinersAssets = R"({
  "textures": { "scene-lm": {}, "lampA": {}, "lampB1": {}, "lampB2": {} },
  "materials": { "Plain": {} },
  "meshes": { "tri": { "vertices": [[0,0,0], [1,0,0], [0,1,0]], "triangles": [0, 1, 2] } } })";

// Splices the combiner's type name into a fixed scene. The positions are local and add up: Walls
// stands at (2, 0, 5) in the world and Beam at (12, 0, 5). Spare is switched off and stands for
// the children that must be skipped.
std::string combiner(const char* type) {
    return std::string(R"({ "objects": [ { "name": "Room", "position": [0, 0, 5], "children": [
      { "name": "Walls", "position": [2, 0, 0], "components": [ { "type": "MeshFilter", "mesh": "tri" },
          { "type": "Renderer", "material": "Plain" }, { "type": ")") +
           type + R"(" } ],
        "children": [
          { "name": "Beam", "position": [10, 0, 0], "components": [ { "type": "MeshFilter", "mesh": "tri" } ] },
          { "name": "Spare", "active": false, "components": [ { "type": "MeshFilter", "mesh": "tri" } ] } ] } ] } ] })";
}

// The combiner does its work when it starts, so after the one frame here the merged mesh can be
// read.
struct Combined : fixture::World {
    explicit Combined(const char* type) {
        put("assets.json", kMeshCombinersAssets);
        load(combiner(type));
        runFrames(1);
    }
    // Goes through the object list because Beam and Spare are both off by the time the tests ask
    // for them. An unknown name gives an empty Ref.
    engine::Ref<engine::GameObject> object(const char* name) const {
        for (const auto& o : engine.objects())
            if (o->name == name) return engine::Ref<engine::GameObject>(o.get());
        return {};
    }
    // Reads the mesh through Walls' filter at the time of the call, so it gives the merged mesh
    // and not the triangle the scene assigned.
    const engine::Mesh& mesh() const { return *object("Walls")->get<engine::MeshFilter>()->mesh; }
};

TEST(CombineMesh, MergesItsOwnMeshAndItsActiveChildrenInWorldCoordinates) {
    for (const char* type : {"CombineMesh", "CombineMesh2"}) {
        SCOPED_TRACE(type);
        Combined w(type);
        // An assert and not an expect, because the lines below index up to vertex 3 and would read
        // past the end of an unmerged mesh.
        ASSERT_EQ(w.mesh().vertexCount(), 6) << "its own mesh and the beam's; the spare is left";
        EXPECT_EQ(w.mesh().vertices[0], Vec3(2, 0, 5));
        // Vertex 3 is the beam's first corner, (0, 0, 0) in its own space, so it lands on the
        // beam's world position: 2 + 10 = 12 in x and the room's 5 in z.
        EXPECT_EQ(w.mesh().vertices[3], Vec3(12, 0, 5));
        // The second triangle's indices are moved up by the three vertices already in the mesh, so
        // 0, 1, 2 become 3, 4, 5. Left as they were, they would draw the first triangle twice.
        EXPECT_EQ(w.mesh().triangles, (std::vector<uint32_t>{0, 1, 2, 3, 4, 5}));
        EXPECT_TRUE(w.object("Walls")->activeInHierarchy()) << "the object ends on";
        EXPECT_FALSE(w.object("Beam")->activeSelf());
        EXPECT_FALSE(w.object("Spare")->activeSelf());
        EXPECT_EQ(w.object("Spare")->get<engine::MeshFilter>()->mesh->vertexCount(), 3) << "left as it was";
    }
}

// The two types merge alike and differ in what follows. The first sets its local position to zero
// and gains a collider holding the merged six vertices and six indices, while the second stays at
// (2, 0, 0) without one.
TEST(CombineMesh, OnlyTheFirstMovesToItsParentsOriginAndTakesACollider) {
    Combined first("CombineMesh");
    EXPECT_EQ(first.object("Walls")->transform().localPosition(), Vec3(0.0f));
    auto collider = first.object("Walls")->get<engine::MeshCollider>();
    ASSERT_TRUE(collider);
    EXPECT_EQ(collider->vertices.size(), 6u);
    EXPECT_EQ(collider->triangles.size(), 6u);
    Combined second("CombineMesh2");
    EXPECT_EQ(second.object("Walls")->transform().localPosition(), Vec3(2, 0, 0));
    EXPECT_FALSE(second.object("Walls")->get<engine::MeshCollider>());
}

// A printf pattern with six places, in this order: name, maps, name, shade index, name, foot
// index. A percent sign added to the JSON would be taken as another place.
constexpr const char* kLamp = R"({ "name": "%s", "components": [
    { "type": "PrefabLightmapData", "m_Lightmaps": %s, "m_RendererInfo": [
        { "renderer": "@%s/Shade#Renderer", "lightmapIndex": %d, "lightmapOffsetScale": [0.5, 0.5, 0.25, 0] },
        { "renderer": "@%s/Foot#Renderer", "lightmapIndex": %d, "lightmapOffsetScale": [0.5, 0.5, 0, 0.5] } ] } ],
  "children": [ { "name": "Shade", "components": [ { "type": "Renderer", "material": "Plain" } ] },
                { "name": "Foot", "components": [ { "type": "Renderer", "material": "Plain" } ] } ] })";

// Takes maps as ready JSON text, brackets included. The indices count within the lamp's own maps,
// not within the scene's list.
std::string lamp(const char* name, const char* maps, int shade, int foot) {
    char buf[1024];
    // snprintf ends the text at the buffer's size, so a lamp that outgrows 1024 bytes would come
    // out as cut-off JSON instead of overrunning.
    std::snprintf(buf, sizeof buf, kLamp, name, maps, name, shade, name, foot);
    return buf;
}

// The loaded scene has one light map of its own, so a lamp's maps start at index 1 at the earliest
// and a script that forgot to shift its indices would be caught. LampB uses its two maps in
// reverse, and LampBad's foot asks for a second map it doesn't have.
struct Lamps : fixture::World {
    Lamps() {
        put("assets.json", kMeshCombinersAssets);
        put("templates/LampA.json", lamp("LampA", R"(["lampA"])", 0, 0));
        put("templates/LampB.json", lamp("LampB", R"(["lampB1", "lampB2"])", 1, 0));
        put("templates/LampBad.json", lamp("LampBad", R"(["lampA"])", 0, 1));
        load(R"({ "settings": { "render": { "lightmaps": ["scene-lm"] } }, "objects": [
          { "name": "Spawner", "components": [ { "type": "Renderer", "material": "Plain" } ] } ] })");
    }
    // Searches below the given copy, because the lamps use the same child names. The result is
    // dereferenced unchecked, so the name must be Shade or Foot.
    engine::Renderer& part(const engine::Ref<engine::GameObject>& copy, const char* name) {
        return *copy->transform().find(name)->gameObject().get<engine::Renderer>();
    }
};

TEST(PrefabLightmapData, TwoTemplatesAppendTheirMapsInOrderAndPointTheirRenderersAtThem) {
    Lamps w;
    // The order of these two calls fixes the list. LampA finds one map and starts at 1, then LampB
    // finds two and starts at 2.
    auto a = engine::instantiate(engine::Ref<engine::GameObject>(w.engine.templateObject("LampA")));
    auto b = engine::instantiate(engine::Ref<engine::GameObject>(w.engine.templateObject("LampB")));
    const auto& maps = engine::renderSettings().lightmaps;
    ASSERT_EQ(maps.size(), 4u);
    EXPECT_EQ(maps[0].color.name, "scene-lm");
    EXPECT_EQ(maps[1].color.name, "lampA");
    EXPECT_EQ(maps[2].color.name, "lampB1");
    EXPECT_EQ(maps[3].color.name, "lampB2");
    EXPECT_EQ(w.part(a, "Shade").lightmapIndex, 1);
    // LampB's start of 2 plus its own index gives 2 + 1 = 3 for the shade and 2 + 0 = 2 for the
    // foot, so the shade shows lampB2 and the foot lampB1.
    EXPECT_EQ(w.part(b, "Shade").lightmapIndex, 3);
    EXPECT_EQ(w.part(b, "Foot").lightmapIndex, 2);
    EXPECT_EQ(w.part(b, "Foot").lightmapScaleOffset, (engine::Vec4{0.5f, 0.5f, 0, 0.5f}));
}

TEST(PrefabLightmapData, ARecordPastItsMapsIsLoggedAndThatRendererLeft) {
    Lamps w;
    auto bad = engine::instantiate(engine::Ref<engine::GameObject>(w.engine.templateObject("LampBad")));
    EXPECT_EQ(w.part(bad, "Shade").lightmapIndex, 1);
    // -1 is the value of a renderer without a light map. The shade's record, which comes first, is
    // still applied, so one bad record does not spoil the others.
    EXPECT_EQ(w.part(bad, "Foot").lightmapIndex, -1);
    EXPECT_TRUE(
        w.logged("PrefabLightmapData.m_RendererInfo item 1: lightmapIndex 1 is outside its 1 light maps"));
}

TEST(PrefabLightmapData, ALampPlacedInTheSceneKeepsItsMapsAfterTheScenesOwn) {
    Lamps w;  // a scene with one map of its own is already loaded
    w.put("scenes/Room.json", R"({ "settings": { "render": { "lightmaps": ["lampB1"] } }, "objects": [ )" +
                                  lamp("LampA", R"(["lampA"])", 0, 0) + " ] }");
    // A result that tests true stops the test here, since the list below would then belong to the
    // wrong scene.
    ASSERT_FALSE(w.engine.loadSceneNow("Room"));
    const auto& maps = engine::renderSettings().lightmaps;
    // Two and not three: the earlier scene's map is gone, the new scene's own comes first and the
    // lamp's follows. The lamp's index 0 therefore becomes 1, as it does for a copy made at run
    // time.
    ASSERT_EQ(maps.size(), 2u);
    EXPECT_EQ(maps[0].color.name, "lampB1");
    EXPECT_EQ(maps[1].color.name, "lampA");
    EXPECT_EQ(w.part(w.find("LampA"), "Shade").lightmapIndex, 1);
    EXPECT_TRUE(w.logs().empty());
}

}  // namespace
