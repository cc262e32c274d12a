// The ghost's apparitions and the cradle: the teddy counts once and fades away, the floating head's
// fades restart on each enable, the apparition turns see-through and goes, the small triggers.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Api.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Renderer.h"
#include "game/days/playerCaught.h"
#include "game/hunters/DuskmaidLookAtPlayer.h"
#include "game/hunters/EnemyAIDuskmaid.h"
#include "game/hunters/duskmaidAppear.h"
#include "game/hunters/teddyFades.h"
#include "support/Fixture.h"

namespace {

// Fur and Nos start on the opaque Standard shader because their tests check the switch to a
// transparent one. The shaders they switch to are listed as well, while Face is transparent from
// the start.
constexpr const char* kGhostEffectsAssets = R"({
  "shaders": { "Standard": {}, "Transparent/VertexLit": {}, "Mobile/Transparent/Vertex Color": {} },
  "materials": { "Fur": { "shader": "Standard" }, "Face": { "shader": "Transparent/VertexLit" },
                 "Nos": { "shader": "Standard", "color": [1, 1, 1, 1] } } })";

// Shared yard for the effects: a floor, a player with an idle capture component, and whatever
// objects the test passes in. The text is spliced in as the last entries of the list, so it must
// separate its objects with commas and not end with one.
struct EffectsWorld : fixture::World {
    explicit EffectsWorld(const std::string& objects) {
        // Stored before the load, since the scene refers to these materials by name.
        put("assets.json", kGhostEffectsAssets);
        load(R"({ "objects": [
  { "name": "Floor", "static": true, "position": [0, -0.5, 0], "components": [ { "type": "BoxCollider", "size": [40, 1, 40] } ] },
  { "name": "Player", "tag": "Player", "position": [0, 1.4, -10], "components": [
      { "type": "CharacterController", "height": 2, "radius": 0.4 }, { "type": "playerCaught", "enabled": false } ] },
  )" + objects +
             R"( ] })");
        // Runs start-up. Times in the tests are counted after this frame, so a script's own clock
        // is already one frame ahead.
        runFrames(1);
    }
    // Finds an object by its full path whether active or not, and gives an empty reference if
    // there is none. find() skips inactive objects, so the pair tells a hidden object from a
    // removed one.
    engine::Ref<engine::GameObject> at(const std::string& path) const {
        for (const auto& o : engine.objects())
            if (o->path() == path) return engine::Ref<engine::GameObject>(o.get());
        return {};
    }
    // The path must name an existing object with a renderer, as neither is checked.
    float alpha(const char* path) const { return at(path)->get<engine::Renderer>()->material.color().a; }
};

// The ghost and smoke start inactive, so their waking proves the cradle fired. Its trigger reaches
// from the floor to a height of 1 m.
const char* kCradle = R"(
  { "name": "Ghost", "active": false, "components": [ { "type": "Rigidbody", "useGravity": false },
      { "type": "EnemyAIDuskmaid", "NotInGame": true } ] },
  { "name": "Smoke", "active": false },
  { "name": "Cradle", "position": [0, 0.5, 0], "components": [
      { "type": "BoxCollider", "isTrigger": true, "size": [2, 1, 2] },
      { "type": "teddyInVagga", "duskmaid": "@Ghost", "duskmaidSmoke": "@Smoke", "player": "@Player" } ] })";

// Builds a loose item that falls from height y towards the cradle. The text begins with a comma
// because it is appended to kCradle. "#Renderer" points at the component, while the plain name
// points at the object.
std::string item(const char* name, const char* tag, float y) {
    return std::string(R"(, { "name": ")") + name + R"(", "tag": ")" + tag + R"(", "position": [0, )" +
           std::to_string(y) + R"(, 0], "components": [
      { "type": "BoxCollider", "size": [0.4, 0.4, 0.3] }, { "type": "Rigidbody", "mass": 0.5 },
      { "type": "Renderer", "material": "Fur" },
      { "type": "teddyFades", "rend": "@)" +
           name + R"(#Renderer", "teddyTexture": "@)" + name + R"(" } ] })";
}

}  // namespace

TEST(Cradle, TheTeddyCountsOnceAndFadesAway) {
    EffectsWorld w(std::string(kCradle) + item("Teddy", "teddy", 3));
    // From a height of 3 the item's underside falls 1.8 m to the trigger's top, about 0.6 s under
    // normal gravity. That leaves roughly 0.4 s of fading before the checks below.
    w.runSeconds(1.0, 0.02f);
    auto ghost = w.at("Ghost");
    EXPECT_TRUE(ghost->activeSelf());
    EXPECT_TRUE(ghost->get<EnemyAIDuskmaid>()->teddyInVagga);
    EXPECT_TRUE(ghost->get<engine::Rigidbody>()->isKinematic);
    EXPECT_TRUE(w.at("Smoke")->activeSelf());
    EXPECT_TRUE(w.find("Player")->get<playerCaught>()->teddyInVagga);
    auto teddy = w.at("Teddy");
    ASSERT_TRUE(teddy);
    // Losing its tag is what keeps the teddy from counting a second time, as the cradle reacts to
    // the tag.
    EXPECT_EQ(teddy->tag, "Untagged");
    EXPECT_TRUE(teddy->get<teddyFades>()->startFade);
    EXPECT_EQ(teddy->get<engine::Renderer>()->material.shader.name, "Transparent/VertexLit");
    w.runSeconds(1.0, 0.02f);
    EXPECT_FALSE(w.at("Teddy")) << "gone about 1.4 s after it began to fade";
}

// The vase has the same body and the same fading script as the teddy, so the differing tag is what
// leaves it alone and fully opaque.
TEST(Cradle, AnyOtherItemDoesNothing) {
    EffectsWorld w(std::string(kCradle) + item("Vase", "vas", 3));
    w.runSeconds(2.0, 0.02f);
    EXPECT_FALSE(w.at("Ghost")->activeSelf());
    EXPECT_FALSE(w.find("Player")->get<playerCaught>()->teddyInVagga);
    EXPECT_TRUE(w.at("Vase"));
    EXPECT_EQ(w.alpha("Vase"), 1.0f);
}

TEST(FloatingHead, FadesInAndOutAndRestartsOnEachEnable) {
    EffectsWorld w(R"({ "name": "Head", "position": [0, 2, 5], "components": [
        { "type": "DuskmaidLookAtPlayer", "target": "@Player", "duskmaidTexture": "@Head/Face",
          "duskmaidHairTexture": "@Head/Hair", "ParentHead": "@Head", "fadeSpeed": 2 } ],
      "children": [ { "name": "Face", "components": [ { "type": "Renderer", "material": "Face" } ] },
                    { "name": "Hair", "components": [ { "type": "Renderer", "material": "Face" } ] } ] })");
    auto head = w.find("Head")->get<DuskmaidLookAtPlayer>();
    EXPECT_TRUE(head->DuskmaidAppear);
    w.runSeconds(4.9);
    // The extra 0.1 / 60 is the fade from the set-up frame: 0.49 + 0.0017, or about 0.492.
    EXPECT_NEAR(w.alpha("Head/Face"), 0.1f * 4.9f + 0.1f / 60, 0.01f) << "in at 0.05 × 2 a second";
    EXPECT_FALSE(head->fadeUpDown);
    // Crosses the 5 s mark, where the fade changes direction.
    w.runSeconds(0.2);
    EXPECT_TRUE(head->fadeUpDown);
    EXPECT_LT(w.find("Head")->transform().forward().z, -0.9f) << "it faces the player";
    // Brings the total to 38.4 s, just short of the end; the next 0.2 s passes 38.5 s.
    w.runSeconds(33.3);
    EXPECT_TRUE(w.find("Head"));
    w.runSeconds(0.2);
    EXPECT_FALSE(w.find("Head")) << "hidden 38.5 s after the start";
    EXPECT_FALSE(head->DuskmaidAppear);
    // Enabling resets the fade at once, so the alpha is already 0 before another frame runs.
    w.at("Head")->setActive(true);
    EXPECT_EQ(w.alpha("Head/Face"), 0.0f);
    EXPECT_TRUE(head->DuskmaidAppear);
    w.runSeconds(38.3);
    EXPECT_TRUE(w.find("Head")) << "the whole sequence again";
}

TEST(Apparition, TurnsSeeThroughFadesAndIsRemoved) {
    EffectsWorld w(R"({ "name": "Nos", "components": [
        { "type": "duskmaidAppear", "NosTexture": "@Nos/Body#Renderer", "eyeLock": "@Nos/Eye", "fadeSpeed": 5 } ],
      "children": [ { "name": "Body", "components": [ { "type": "Renderer", "material": "Nos" } ] },
                    { "name": "Eye" } ] })");
    // Stops just before the 10 s mark, while the figure is still solid and its eye object still
    // active.
    w.runSeconds(9.9);
    EXPECT_EQ(w.alpha("Nos/Body"), 1.0f);
    EXPECT_TRUE(w.find("Nos/Eye"));
    w.runSeconds(0.2);
    EXPECT_EQ(w.at("Nos/Body")->get<engine::Renderer>()->material.shader.name,
              "Mobile/Transparent/Vertex Color");
    EXPECT_FALSE(w.at("Nos/Eye")->activeSelf());
    w.runSeconds(4.0);
    // The fade began at 10 s and 14.1 s have now passed, so 4.1 s at 0.2 a second leaves about
    // 0.18.
    EXPECT_NEAR(w.alpha("Nos/Body"), 1.0f - 0.2f * 4.1f, 0.02f);
    w.runSeconds(1.0);
    // After five seconds of fading the object is gone altogether: at() would still find it if it
    // were only inactive.
    EXPECT_FALSE(w.at("Nos"));
}

TEST(GhostTriggers, TheRemoverActsOnceAndTheMoverOnlyForTheFigure) {
    EffectsWorld w(R"({ "name": "Ghost" },
      { "name": "Remover", "position": [0, 1, 5], "components": [
        { "type": "BoxCollider", "isTrigger": true, "size": [2, 2, 2] },
        { "type": "deactivateDuskmaid", "duskmaid": "@Ghost" } ] },
      { "name": "Nos", "position": [9, 0, 9] }, { "name": "NosPoint", "position": [-9, 0, -9] },
      { "name": "Mover", "position": [10, 1, 0], "components": [
        { "type": "BoxCollider", "isTrigger": true, "size": [2, 2, 2] },
        { "type": "teleportAwayTrigger", "NOS": "@Nos", "teleportPointNOS": "@NosPoint" } ] },
      { "name": "Figure", "tag": "Maniac", "position": [-20, 1, 0], "components": [
        { "type": "SphereCollider", "radius": 0.3 }, { "type": "Rigidbody", "useGravity": false } ] })");
    auto player = w.find("Player");
    // The player stands inside the mover's box first, to show that a body without the figure's tag
    // leaves Nos where it is.
    player->transform().setPosition({10, 1.4f, 0});
    w.runSeconds(0.1, 0.02f);
    EXPECT_NEAR(w.find("Nos")->transform().position().x, 9.0f, 1e-4f) << "the player is not the figure";
    w.find("Figure")->transform().setPosition({10, 1, 0});
    w.runSeconds(0.1, 0.02f);
    EXPECT_NEAR(w.find("Nos")->transform().position().x, -9.0f, 1e-4f);

    player->transform().setPosition({0, 1.4f, 5});
    w.runSeconds(0.1, 0.02f);
    EXPECT_FALSE(w.find("Ghost"));
    // The ghost is merely switched off, but the remover itself no longer exists.
    EXPECT_FALSE(w.at("Remover"));
    w.at("Ghost")->setActive(true);
    // Stepping out and back in makes a fresh entry, so the ghost staying active shows that the
    // trigger is truly spent.
    player->transform().setPosition({0, 1.4f, -10});
    w.runSeconds(0.1, 0.02f);
    player->transform().setPosition({0, 1.4f, 5});
    w.runSeconds(0.1, 0.02f);
    EXPECT_TRUE(w.find("Ghost")) << "it acted once";
}
