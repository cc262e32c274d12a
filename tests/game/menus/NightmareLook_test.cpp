// The nightmare look: each component reads the stored mode once, as its object starts.
#include <gtest/gtest.h>

#include <string>

#include "engine/render/Renderer.h"
#include "engine/ui/Image.h"
#include "game/menus/ChangeToNightmareColorMenu.h"
#include "game/shared/SettingsKeys.h"
#include "support/Fixture.h"

namespace keys = game::keys;
using engine::Color;

namespace {

// Wall sets a glossiness of 0.3 but no metallic value, which the colour test relies on. Trim has a
// texture of its own, so a change to the wrong material slot would show.
constexpr const char* kNightmareLookAssets = R"({
  "shaders": { "Standard": {} },
  "textures": { "plain": {}, "dark": {}, "trim": {} },
  "materials": { "Wall": { "color": [0.2, 0.6, 0.2], "mainTexture": "plain",
                           "floats": { "_Glossiness": 0.3 } },
                 "Trim": { "mainTexture": "trim" } },
  "sprites": { "normal": {}, "scary": {} }
})";

// The renderers start out plain and must change for the nightmare look, whereas Picture starts as
// scary and must change for the normal one. Cupboard has Wall as its second material, and Later is
// inactive so that it starts only when a test switches it on.
constexpr const char* kNightmareLookScene = R"({ "objects": [
  { "name": "House", "components": [ { "type": "Renderer", "material": "Wall" },
      { "type": "changeTextureNightmare", "normalTexture": "plain", "nightmareTexture": "dark" } ] },
  { "name": "MenuWall", "components": [ { "type": "Renderer", "material": "Wall" },
      { "type": "changeTextureNightmareMenu", "normalTexture": "plain", "nightmareTexture": "dark" } ] },
  { "name": "Cupboard", "components": [ { "type": "Renderer", "material": "Trim", "moreMaterials": ["Wall"] },
      { "type": "changeTextureNightmareSecond", "normalTexture": "plain", "nightmareTexture": "dark" } ] },
  { "name": "Glossy", "components": [ { "type": "Renderer", "material": "Wall" }, { "type": "ChangeToNightmareColor" } ] },
  { "name": "Matte", "components": [ { "type": "Renderer", "material": "Wall" },
      { "type": "ChangeToNightmareColorNoGloss" } ] },
  { "name": "Switchable", "components": [ { "type": "Renderer", "material": "Wall" },
      { "type": "ChangeToNightmareColorMenu", "normalTexture": "plain", "nightmareTexture": "dark" } ] },
  { "name": "Canvas", "components": [ { "type": "Canvas" } ], "children": [
      { "name": "Picture", "components": [ { "type": "Image", "sprite": "scary" },
          { "type": "ChangeTextureNightmareMenu1", "Original": "normal", "Nightmare": "scary" } ] } ] },
  { "name": "Later", "active": false, "components": [ { "type": "Renderer", "material": "Wall" },
      { "type": "changeTextureNightmare", "normalTexture": "plain", "nightmareTexture": "dark" } ] }
] })";

// The nightmare scene loaded over a given stored mode, one frame after the components have
// started.
struct Look : fixture::World {
    explicit Look(int stored) {
        // The mode is stored before the load, since it is read once when an object starts.
        engine.settings().setInt(keys::kNightmareOnOff, stored);
        put("assets.json", kNightmareLookAssets);
        load(kNightmareLookScene);
        runFrames(1);
    }
    engine::Renderer& renderer(const char* name) const { return *find(name)->get<engine::Renderer>(); }
    // Index 0 is the renderer's first material and 1 the second, as for Cupboard.
    std::string texture(const char* name, int index = 0) const {
        return renderer(name).materialAt(index)->mainTexture.name;
    }
};

// Must equal the colour of the Wall material above; the alpha of 1 is what a colour given with
// three numbers gets.
const Color kWall{0.2f, 0.6f, 0.2f, 1.0f};

TEST(NightmareLook, EachComponentWearsTheStoredLook) {
    // The readers capture nothing, so they convert to plain function pointers and take the world
    // as an argument. That lets one table serve a new world for each mode.
    struct Case {
        const char* object;
        std::string on, off;  // what it shows with the mode 1 and 0
        std::string (*read)(const Look&);
    } const cases[] = {
        {"House", "dark", "plain", [](const Look& w) { return w.texture("House"); }},
        {"MenuWall", "dark", "plain", [](const Look& w) { return w.texture("MenuWall"); }},
        {"Cupboard, second", "dark", "plain", [](const Look& w) { return w.texture("Cupboard", 1); }},
        {"Cupboard, first", "trim", "trim", [](const Look& w) { return w.texture("Cupboard", 0); }},
        {"Picture", "scary", "normal",
         [](const Look& w) { return w.find("Picture")->get<engine::Image>()->sprite.name; }},
        {"Switchable, until asked", "plain", "plain", [](const Look& w) { return w.texture("Switchable"); }},
    };
    // The 2 shows that only the exact value 1 turns the nightmare on; any other number tested here
    // gives the normal look.
    for (int stored : {1, 0, 2}) {
        Look w(stored);
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.object) + " with " + std::to_string(stored));
            EXPECT_EQ(c.read(w), stored == 1 ? c.on : c.off);
        }
    }
}

TEST(NightmareLook, ColouredObjectsTurnDarkRedOnlyInNightmareMode) {
    struct Case {
        int stored;
        const char* object;
        Color color;
        float metallic, glossiness;
    } const cases[] = {
        {1, "Glossy", {0.5188679f, 0.2765664f, 0.2765664f, 1}, 0.5f, 1.0f},
        {1, "Matte", {0.4433962f, 0.1443129f, 0.1443129f, 1}, 0.0f, 0.3f},
        {0, "Glossy", kWall, 0.0f, 0.3f},
        {0, "Matte", kWall, 0.0f, 0.3f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.object) + " with " + std::to_string(c.stored));
        Look w(c.stored);
        const auto& m = w.renderer(c.object).material;
        EXPECT_EQ(m.color(), c.color);
        EXPECT_FLOAT_EQ(m.getFloat("_Metallic"), c.metallic);
        EXPECT_FLOAT_EQ(m.getFloat("_Glossiness"), c.glossiness);
    }
}

TEST(NightmareLook, TheLookIsTheRenderersOwnAndFixedWhenItStarts) {
    Look w(1);
    // The mode is changed after the objects have started, so what they keep wearing comes from
    // their start.
    w.engine.settings().setInt(keys::kNightmareOnOff, 0);
    w.runFrames(2);
    EXPECT_EQ(w.texture("House"), "dark") << "changing the option later changes nothing started";
    EXPECT_EQ(w.texture("MenuWall"), "dark");
    // The search by name passes over inactive objects, so the loop below goes through the full
    // list to reach this one.
    auto later = w.engine.find("Later");
    EXPECT_FALSE(later);
    for (const auto& o : w.engine.objects())
        if (o->name == "Later") o->setActive(true);
    w.runFrames(1);
    // Later uses the same Wall material as House, yet shows plain while House stays dark: the look
    // is set on each renderer's own copy.
    EXPECT_EQ(w.texture("Later"), "plain") << "an object switched on later takes the look then";
}

TEST(NightmareLook, TheSwitchableOneChangesOnRequest) {
    Look w(0);
    auto c = w.find("Switchable")->get<ChangeToNightmareColorMenu>();
    // The stored mode is 0 throughout, so the change comes from the call and not from the option.
    c->NightmareOn();
    EXPECT_EQ(w.texture("Switchable"), "dark");
    c->NightmareOff();
    EXPECT_EQ(w.texture("Switchable"), "plain");
}

TEST(NightmareLook, ASecondMaterialThatIsMissingIsLoggedAndNothingChanges) {
    fixture::World w;
    // The mode is on, so a texture change would be due if the second material existed.
    w.engine.settings().setInt(keys::kNightmareOnOff, 1);
    w.put("assets.json", kNightmareLookAssets);
    w.load(R"({ "objects": [ { "name": "Vase", "components": [ { "type": "Renderer", "material": "Wall" },
        { "type": "changeTextureNightmareSecond", "normalTexture": "plain", "nightmareTexture": "dark" } ] } ] })");
    w.runFrames(1);
    // The only material must stay plain: the component does not fall back to the first slot when
    // the second is missing.
    EXPECT_EQ(w.find("Vase")->get<engine::Renderer>()->material.mainTexture.name, "plain");
    // The message counts materials from 1, so "material 2" is index 1.
    EXPECT_TRUE(w.logged("Vase: changeTextureNightmareSecond needs material 2 but the renderer has 1"));
}

}  // namespace
