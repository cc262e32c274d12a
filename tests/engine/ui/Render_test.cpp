// Render state: materials per renderer, shaders by name, meshes and their merge, the camera's
// rays, particle systems, line renderers, and the scene's and application's render settings.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "UiKit.h"
#include "engine/core/Api.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Mesh.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Renderer.h"

using engine::Color;
using engine::Vec3;

namespace {

// What the scenes here may name. Plain is left empty to show that a material needs no field at
// all, and tri is small enough to work out a merge of it by hand.
constexpr const char* kRenderAssets = R"({
  "shaders": { "Standard": {}, "Transparent/VertexLit": {} },
  "textures": { "wood": {}, "water": {}, "lm0": {}, "lm1": {} },
  "materials": {
    "Wood": { "shader": "Standard", "color": [0.5, 0.4, 0.3], "mainTexture": "wood",
              "floats": { "_Glossiness": 0.1 }, "renderQueue": 2000 },
    "Plain": {} },
  "meshes": { "tri": { "vertices": [[0,0,0], [1,0,0], [0,1,0]], "triangles": [0, 1, 2] } } })";

// One scene with an object for each kind of render component. Door and Door2 share the material
// Wood, so a change that leaks from one renderer to another shows. Steam waits for play(), emits
// for 1 s and gives its particles 0.5 s to live. The settings text is pasted into the scene as it
// is, so it must be a complete JSON object.
struct RenderWorld : uikit::World {
    explicit RenderWorld(const std::string& settings = "{}") {
        put("assets.json", kRenderAssets);
        load(R"({ "settings": )" + settings + R"(, "objects": [
          { "name": "Door", "components": [ { "type": "Renderer", "material": "Wood" } ] },
          { "name": "Door2", "components": [ { "type": "Renderer", "material": "Wood" } ] },
          { "name": "Cupboard", "components": [ { "type": "Renderer", "material": "Wood",
                                                  "moreMaterials": ["Plain", "Wood"] } ] },
          { "name": "Main Camera", "tag": "MainCamera", "position": [0, 1, 0],
            "components": [ { "type": "Camera", "fieldOfView": 60 } ] },
          { "name": "Steam", "components": [ { "type": "ParticleSystem", "looping": false, "duration": 1,
                                                "startLifetime": 0.5, "playOnAwake": false },
                                              { "type": "Probe" } ] },
          { "name": "Vase", "components": [ { "type": "Probe" } ] },
          { "name": "Combined", "components": [ { "type": "MeshFilter", "mesh": "tri" } ], "children": [
              { "name": "Part", "position": [10, 0, 0], "components": [ { "type": "MeshFilter", "mesh": "tri" } ] } ] }
        ] })");
    }
    engine::Renderer& renderer(const char* name) { return *find(name)->get<engine::Renderer>(); }
    engine::ParticleSystem& steam() { return *find("Steam")->get<engine::ParticleSystem>(); }
};

TEST(Material, ComesFromTheCatalogueWithTheStandardProperties) {
    RenderWorld w;
    const engine::Material& m = w.renderer("Door").material;
    EXPECT_EQ(m.name, "Wood");
    EXPECT_EQ(m.shader.name, "Standard");
    // The catalogue gives three numbers for this colour, and the alpha it leaves out becomes 1.
    EXPECT_EQ(m.color(), (Color{0.5f, 0.4f, 0.3f, 1.0f}));
    EXPECT_FLOAT_EQ(m.getFloat("_Glossiness"), 0.1f);
    // Wood does not set this one; a standard property that is left out has a default.
    EXPECT_FLOAT_EQ(m.getFloat("_Metallic"), 0.0f);
    EXPECT_EQ(m.mainTexture, engine::Texture{"wood"});
    EXPECT_EQ(m.renderQueue, 2000);
    EXPECT_FALSE(m.hasProperty("_Nothing"));
    // Reading an unknown property is no error and gives transparent black, so hasProperty is the
    // way to tell it from a colour that was set to that.
    EXPECT_EQ(m.getColor("_Nothing"), (Color{0, 0, 0, 0}));
}

TEST(Material, EachRendererHasItsOwn) {
    RenderWorld w;
    // The renderer holds its material by value and not as a link to the catalogue, so these edits
    // must stay with Door.
    w.renderer("Door").material.setColor(Color{0, 1, 0, 1});
    w.renderer("Door").material.mainTextureOffset = {0.5f, 0.25f};
    w.renderer("Door").material.renderQueue = 2002;
    EXPECT_EQ(w.renderer("Door2").material.color(), (Color{0.5f, 0.4f, 0.3f, 1.0f}));
    EXPECT_EQ(w.renderer("Door2").material.renderQueue, 2000);
    // The copy is made from the live renderer: it gets the green set above, not the colour the
    // catalogue has for Wood.
    auto copy = engine::instantiate(w.find("Door"));
    EXPECT_EQ(copy->get<engine::Renderer>()->material.color(), (Color{0, 1, 0, 1}))
        << "a copy takes the look it had";
}

TEST(Material, ARendererHoldsAListWithItsMaterialFirst) {
    RenderWorld w;
    auto& cupboard = w.renderer("Cupboard");
    ASSERT_EQ(cupboard.materialCount(), 3);
    // Entry 0 is the material member itself, which is why the addresses are compared: an edit
    // through either one shows in the other. The entries after it come from moreMaterials, in
    // their order.
    EXPECT_EQ(cupboard.materialAt(0), &cupboard.material);
    EXPECT_EQ(cupboard.materialAt(1)->name, "Plain");
    EXPECT_EQ(cupboard.materialAt(2)->name, "Wood");
    // The count is 3, so 2 is the last index. An index off either end gives null and does not wrap
    // or clamp.
    EXPECT_EQ(cupboard.materialAt(3), nullptr);
    EXPECT_EQ(cupboard.materialAt(-1), nullptr);
    // Entries 0 and 2 both name Wood, so shared storage would turn the first one red as well.
    cupboard.materialAt(2)->setColor(Color{1, 0, 0, 1});
    EXPECT_EQ(cupboard.material.color(), (Color{0.5f, 0.4f, 0.3f, 1.0f})) << "each entry is its own copy";
    EXPECT_EQ(w.renderer("Door").materialCount(), 1);
    EXPECT_EQ(w.renderer("Door").materialAt(1), nullptr);
    // The whole list is copied along with its edits, not just the first material.
    auto copy = engine::instantiate(w.find("Cupboard"));
    EXPECT_EQ(copy->get<engine::Renderer>()->materialAt(2)->color(), (Color{1, 0, 0, 1}));
}

TEST(Material, CatalogueFaultsRefuseTheScene) {
    struct Case {
        const char* assets;
        const char* says;
    };
    // One fault to each catalogue: a missing material, shader or texture, a misspelt key, and a
    // value of the wrong type.
    const Case cases[] = {
        {R"({ "materials": {} })", "no material \"Wood\""},
        {R"({ "materials": { "Wood": { "shader": "Fancy" } } })", "no shader \"Fancy\""},
        {R"({ "materials": { "Wood": { "mainTexture": "oak" } } })", "no texture \"oak\""},
        {R"({ "materials": { "Wood": { "colour": [1, 1, 1] } } })", "unknown key \"colour\""},
        {R"({ "materials": { "Wood": { "floats": { "_Glossiness": "high" } } } })", "expected a number"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.assets);
        // A bare world, because RenderWorld would load its own catalogue before the faulty one
        // could be put in place.
        uikit::World w;
        w.put("assets.json", c.assets);
        const std::string err = w.tryLoad(
            R"({ "objects": [ { "name": "Door", "components": [ { "type": "Renderer", "material": "Wood" } ] } ] })");
        // The error names the object that uses the material as well as the fault in the catalogue.
        EXPECT_NE(err.find("Door"), std::string::npos) << err;
        EXPECT_NE(err.find(c.says), std::string::npos) << err;
    }
}

TEST(Shader, LookupByNameCanFail) {
    RenderWorld w;
    // The lookup takes no world, but it depends on the one above having loaded its catalogue.
    auto found = engine::Shader::find("Transparent/VertexLit");
    ASSERT_TRUE(found);
    w.renderer("Door").material.shader = *found;
    EXPECT_EQ(w.renderer("Door").material.shader.name, "Transparent/VertexLit");
    // A missing shader is logged and the result tests as false, so callers have to check it before
    // they read through it. In a material the same mistake refuses the scene.
    EXPECT_FALSE(engine::Shader::find("Mobile/Particles"));
    EXPECT_TRUE(w.logged("shader \"Mobile/Particles\" not found"));
}

TEST(Mesh, CombiningAppliesEachTransformAndOffsetsTheIndices) {
    RenderWorld w;
    std::vector<engine::CombineInstance> parts;
    for (const char* name : {"Combined", "Part"}) {
        auto o = w.find(name);
        // Each part is taken with its world transform, so Part brings along its offset of 10 to
        // the right of its parent.
        parts.push_back({o->get<engine::MeshFilter>()->mesh, o->transform().localToWorld()});
    }
    // A part without a mesh is skipped: the merge still has 3 + 3 = 6 vertices.
    parts.push_back({nullptr, glm::mat4(1.0f)});
    const engine::Mesh m = engine::combineMeshes(parts);
    ASSERT_EQ(m.vertexCount(), 6);
    // Vertices are appended in the order of the parts, so number 4 is the second one of Part: (1,
    // 0, 0) moved by 10 is (11, 0, 0).
    EXPECT_EQ(m.vertices[4], Vec3(11, 0, 0));
    // The second part's indices are raised by the 3 vertices before it, so its 0, 1, 2 become 3,
    // 4, 5.
    EXPECT_EQ(m.triangles, (std::vector<uint32_t>{0, 1, 2, 3, 4, 5}));
}

TEST(Mesh, IndicesGoPast65535) {
    auto big = std::make_shared<engine::Mesh>();
    // More vertices than a 16-bit index can reach, already in one part.
    big->vertices.assign(70000, Vec3(0.0f));
    big->triangles = {0, 1, 69999};
    const engine::Mesh m = engine::combineMeshes({{big, glm::mat4(1.0f)}, {big, glm::mat4(1.0f)}});
    EXPECT_EQ(m.vertexCount(), 140000);
    // The last index of the second copy is 69999 + 70000 = 139999, which would wrap in 16 bits.
    EXPECT_EQ(m.triangles.back(), 139999u);
}

TEST(Mesh, ABadCatalogueMeshRefusesTheScene) {
    uikit::World w;
    // The mesh has one vertex, so 0 is its only valid index. The bad one is found when the scene
    // loads, before anything can read past the end of the vertices.
    w.put("assets.json", R"({ "meshes": { "bad": { "vertices": [[0,0,0]], "triangles": [0, 0, 3] } } })");
    const std::string err = w.tryLoad(
        R"({ "objects": [ { "name": "M", "components": [ { "type": "MeshFilter", "mesh": "bad" } ] } ] })");
    EXPECT_NE(err.find("index 3 names no vertex"), std::string::npos) << err;
}

TEST(Camera, RaysGoThroughTheScreenPoint) {
    RenderWorld w;
    auto cam = engine::Camera::main();
    ASSERT_TRUE(cam);
    // The middle of a 1920 x 1080 screen, so the ray runs straight along the camera's forward
    // axis, which is +z while it is not turned.
    const engine::Ray centre = cam->screenPointToRay({960, 540});
    EXPECT_NEAR(centre.direction.z, 1.0f, 1e-5f);
    EXPECT_NEAR(centre.origin.y, 1.0f, 1e-5f);
    // The camera is at z 0 and the ray begins 0.3 in front of it, not at the camera itself.
    EXPECT_NEAR(centre.origin.z, 0.3f, 1e-5f) << "from the near plane";
    const engine::Ray top = cam->screenPointToRay({960, 1080});
    // The field of view is the full vertical angle, so from the centre to the top edge is half of
    // 60 degrees.
    EXPECT_NEAR(engine::math::angle(top.direction, Vec3(0, 0, 1)), 30.0f, 1e-3f) << "half the field of view";
    EXPECT_GT(top.direction.y, 0.0f);
    cam->gameObject().transform().setEulerAngles({0, 90, 0});
    // Turning by 90 degrees about the y axis takes forward from +z to +x.
    EXPECT_NEAR(cam->screenPointToRay({960, 540}).direction.x, 1.0f, 1e-5f);
    cam->setEnabled(false);
    // A disabled camera does not count, and with no other one in the scene the result is empty.
    EXPECT_FALSE(engine::Camera::main());
}

// The main camera is kept in a short list of cameras; whatever happens to the tags, the objects and
// the cameras, it is the one the walk over every object finds.
TEST(Camera, TheMainOneIsTheOneAWalkOverEveryObjectFinds) {
    uikit::World w;
    w.load(R"({ "objects": [
      { "name": "Early", "components": [ { "type": "Renderer" } ] },
      { "name": "First", "tag": "MainCamera", "components": [ { "type": "Camera" } ] },
      { "name": "Second", "tag": "MainCamera", "components": [ { "type": "Camera" } ] },
      { "name": "Untagged", "components": [ { "type": "Camera" } ] },
      { "name": "Hidden", "tag": "MainCamera", "active": false, "components": [ { "type": "Camera" } ] }
    ] })");
    // Looked up anew at each use, and with any() so that hidden objects are found too: the steps
    // below add and destroy cameras, so a reference kept from the start could be out of date.
    auto cam = [&](const char* name) { return w.any(name)->get<engine::Camera>(); };
    // The steps build on each other: each begins with what the one before it left, so moving or
    // removing one changes what the later ones should expect.
    const struct {
        const char* what;
        std::function<void()> change;
        const char* expected;  // the main camera's object, or "" for none
    } steps[] = {
        {"as loaded", [] {}, "First"},
        {"the first disabled", [&] { cam("First")->setEnabled(false); }, "Second"},
        {"the first's object hidden",
         [&] {
             cam("First")->setEnabled(true);
             w.any("First")->setActive(false);
         },
         "Second"},
        {"the second untagged as well", [&] { w.any("Second")->tag = "Untagged"; }, ""},
        {"an untagged one tagged", [&] { w.any("Untagged")->tag = "MainCamera"; }, "Untagged"},
        {"a hidden one shown", [&] { w.any("Hidden")->setActive(true); }, "Untagged"},
        {"both back",
         [&] {
             w.any("First")->setActive(true);
             w.any("Second")->tag = "MainCamera";
         },
         "First"},
        {"one added to an older object",
         [&] {
             // Early comes first in the scene but gets its camera last. It must still win over
             // First, since the place of the object decides and not the age of the camera.
             w.any("Early")->tag = "MainCamera";
             w.any("Early")->add<engine::Camera>();
         },
         "Early"},
        {"that one destroyed", [&] { engine::destroy(*cam("Early")); }, "First"},
        {"a second camera on the second's object, the first's disabled",
         [&] {
             // The new camera shares an object with an older one, and with First disabled the main
             // camera has to be on that object.
             w.any("Second")->add<engine::Camera>();
             cam("First")->setEnabled(false);
         },
         "Second"},
        {"the first's enabled again", [&] { cam("First")->setEnabled(true); }, "First"},
        {"the first destroyed with its object", [&] { engine::destroy(w.any("First")); }, "Second"},
    };
    for (const auto& s : steps) {
        s.change();
        // Some frames run before the lookup, so what is compared is the settled state after a
        // change.
        w.runSeconds(0.05);
        const auto main = engine::Camera::main();
        // main() answers from the short list and findMain() by the walk; they must agree on the
        // very same camera, not just on the object.
        EXPECT_EQ(main.get(), engine::Camera::findMain().get()) << s.what;
        // The name is checked as well, because the two lookups could agree on a wrong answer. No
        // camera gives an empty string, which matches the step that expects none.
        EXPECT_EQ(main ? main->gameObject().name : std::string(), s.expected) << s.what;
    }
}

// Two cameras on one object: the walk takes the first of its components, whichever woke first.
TEST(Camera, OfTwoOnOneObjectTheMainOneIsTheFirstComponent) {
    uikit::World w;
    w.load(R"({ "objects": [
      { "name": "Twin", "tag": "MainCamera", "components": [ { "type": "Camera", "enabled": false },
                                                            { "type": "Camera" } ] }
    ] })");
    w.runSeconds(0.05);
    const auto cams = w.any("Twin")->getAll<engine::Camera>();
    // The first camera is disabled in the scene, so the second one is the main camera for now.
    EXPECT_EQ(engine::Camera::main().get(), cams[1].get());
    cams[0]->setEnabled(true);
    w.runSeconds(0.05);
    // The first one was enabled later, yet it takes over at once because it comes first among the
    // components.
    EXPECT_EQ(engine::Camera::main().get(), cams[0].get());
}

TEST(ParticleSystem, PlaysForItsDurationAndTheLastParticlesLife) {
    RenderWorld w;
    auto& ps = w.steam();
    EXPECT_FALSE(ps.isPlaying());
    ps.play();
    EXPECT_TRUE(ps.isPlaying());
    // 1.2 s lies between the end of emission at 1 s and the death of the last particle at 1 + 0.5
    // = 1.5 s: nothing new comes out, but the system still counts as playing.
    w.runSeconds(1.2);
    EXPECT_TRUE(ps.isPlaying());
    EXPECT_FALSE(ps.isEmitting()) << "emits for its duration only";
    // Now at 1.6 s, past the end of the last particle's life.
    w.runSeconds(0.4);
    EXPECT_FALSE(ps.isPlaying());
    ps.play();
    // Switching the emission off is not a stop: the system goes on playing without giving off
    // anything, until stop() ends it.
    ps.emission.enabled = false;
    EXPECT_FALSE(ps.isEmitting());
    EXPECT_TRUE(ps.isPlaying());
    ps.stop();
    EXPECT_FALSE(ps.isPlaying());
}

TEST(ParticleSystem, PlaysOnAwakeAndStopsWhenHidden) {
    RenderWorld w;
    auto& ps = w.steam();
    // Set after the load, when the system has already been awake once without playing, so it takes
    // effect the next time the object is shown.
    ps.playOnAwake = true;
    ps.looping = true;
    w.find("Steam")->setActive(false);
    EXPECT_FALSE(ps.isPlaying());
    w.any("Steam")->setActive(true);
    EXPECT_TRUE(ps.isPlaying());
    // Far beyond the 1.5 s that a single run takes, so only looping can keep it playing.
    w.runSeconds(5);
    EXPECT_TRUE(ps.isPlaying());
}

TEST(ParticleSystem, AHitReachesBothSides) {
    // Notes the name of the other object in each hit, so that the two sides can be told apart.
    struct Catcher : engine::Behaviour {
        std::vector<std::string> hits;
        void onParticleCollision(engine::GameObject& other) override { hits.push_back(other.name); }
    };
    RenderWorld w;
    auto a = w.find("Steam")->add<Catcher>();
    auto b = w.find("Vase")->add<Catcher>();
    b->setEnabled(false);  // reported to disabled behaviours too
    // Called on the particle system with the object it hit. Each side is told about the other:
    // Steam's behaviour gets Vase, and Vase's gets Steam.
    w.steam().reportHit(*w.find("Vase"));
    EXPECT_EQ(a->hits, std::vector<std::string>{"Vase"});
    EXPECT_EQ(b->hits, std::vector<std::string>{"Steam"});
}

TEST(LineRenderer, HoldsItsPoints) {
    RenderWorld w;
    auto lr = w.find("Door")->add<engine::LineRenderer>();
    lr->setPositionCount(2);
    lr->setPosition(1, Vec3(0, 0, 5));
    // With two points the valid indices are 0 and 1. Index 2 is logged and ignored; the line does
    // not grow to make room for it.
    lr->setPosition(2, Vec3(1, 1, 1));
    EXPECT_EQ(lr->getPosition(1), Vec3(0, 0, 5));
    EXPECT_EQ(lr->positionCount(), 2);
    EXPECT_TRUE(w.logged("no point 2 of 2"));
}

TEST(RenderSettings, FogAndLightMapsComeWithTheScene) {
    // The second light map is not in the catalogue. It is dropped with a log line and the scene
    // still loads, whereas an unknown material or sprite would refuse it.
    RenderWorld w(R"({ "render": { "fog": true, "fogEndDistance": 40, "lightmaps": ["lm0", "nosuch"] } })");
    // The reference is used again after the next load, so the settings have to be reset in place
    // rather than replaced by a new object.
    auto& r = engine::renderSettings();
    EXPECT_TRUE(r.fog);
    EXPECT_EQ(r.fogEndDistance, 40.0f);
    ASSERT_EQ(r.lightmaps.size(), 1u);
    EXPECT_EQ(r.lightmaps[0].color, engine::Texture{"lm0"});
    EXPECT_TRUE(w.logged("settings.render.lightmaps: \"nosuch\""));
    r.fog = false;
    // Added by code and not by the scene, so the list has something in it that the next load must
    // clear.
    r.lightmaps.push_back({engine::Texture{"lm1"}});
    w.load(R"({ "objects": [] })", "Next");
    EXPECT_FALSE(r.fog);
    EXPECT_TRUE(r.lightmaps.empty());
}

TEST(RenderSettings, QualityAndFrameRateOutliveScenes) {
    RenderWorld w;
    auto& r = engine::renderSettings();
    EXPECT_EQ(r.qualityLevel(), 1) << "the highest of two levels at first";
    // Choosing a level also sets vSyncCount, here to 1, so a value of one's own has to be set
    // after the level, as is done below.
    r.setQualityLevel(0);
    EXPECT_EQ(r.vSyncCount, 1);
    EXPECT_EQ(r.screenRefreshRate, 60);
    r.targetFrameRate = 30;
    r.vSyncCount = 0;
    r.screenRefreshRate = 120;
    // An empty scene without settings. Unlike the fog and the light maps, these four values belong
    // to the application and must come through the load unchanged.
    w.load(R"({ "objects": [] })", "Next");
    EXPECT_EQ(r.qualityLevel(), 0);
    EXPECT_EQ(r.targetFrameRate, 30);
    EXPECT_EQ(r.vSyncCount, 0);
    EXPECT_EQ(r.screenRefreshRate, 120);
    // There are two levels, 0 and 1. A number outside them is taken to the nearest one: 9 becomes
    // 1, and -3 becomes 0.
    r.setQualityLevel(9);
    EXPECT_EQ(r.qualityLevel(), 1);
    r.setQualityLevel(-3);
    EXPECT_EQ(r.qualityLevel(), 0);
}

}  // namespace
