// The falling props: who sets each off, their once-latches, what falls with them and when they go.
#include <gtest/gtest.h>

#include <functional>

#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Button.h"
#include "game/house/WoodBoxControl.h"
#include "game/house/activateRigi.h"
#include "game/house/brokenPlankaFall.h"
#include "game/house/placePlankaHole.h"
#include "game/house/rivNerTavla.h"
#include "game/house/skullTrigger.h"
#include "support/Fixture.h"

namespace {

constexpr const char* kFallingPropsAssets =
    R"({ "sounds": { "push": { "length": 0.5 }, "brake": { "length": 0.5 },
    "knock": { "length": 0.3 } } })";

// A walker of the given tag with a kinematic body, parked far off until it is walked in.
std::string walker(const char* name, const char* tag, float z) {
    // `z` keeps the parked walkers three units apart, and they are half a unit wide, so they do
    // not touch one another. Being kinematic, they stay where a test puts them.
    return std::string(R"({ "name": ")") + name + R"(", "tag": ")" + tag + R"(", "position": [40, 1, )" +
           std::to_string(z) + R"(], "components": [ { "type": "BoxCollider", "size": [0.5, 1, 0.5] },
             { "type": "Rigidbody", "isKinematic": true, "useGravity": false } ] })";
}

// Each prop sits at the origin in a trigger of its own, held by a kinematic body; its helpers are
// parked away from it.
struct Props {
    fixture::World w;
    // `prop` is pasted in front of the walkers as one or more JSON objects separated by commas. It
    // must not end in a comma, because one is added here.
    explicit Props(const std::string& prop) {
        w.put("assets.json", kFallingPropsAssets);
        w.put("templates/BrokenBox.json", R"({ "name": "BrokenBox" })");
        w.load(R"({ "objects": [ )" + prop + ", " + walker("Player", "Player", 0) + ", " +
               walker("Hexina", "hexina", 3) + ", " + walker("Granpa", "granpa", 6) + ", " +
               walker("Bob", "bob", 9) + ", " + walker("Stranger", "Untagged", 12) + R"( ] })");
        w.runFrames(1);
    }
    // A full visit: a tenth of a second inside, then a tenth outside. The second half matters,
    // because the trigger must see the visitor leave before a repeat visit can count as a new
    // entry. A call therefore costs 0.2 s of game time, which the timed tests below have to add
    // up.
    void walkIn(const char* who) {
        auto o = w.find(who);
        // The walker's box spans heights 0.5 to 1.5 here, and a prop's trigger at the origin
        // reaches up to 1, so they overlap.
        o->transform().setPosition(engine::Vec3(0, 1, 0));
        w.runSeconds(0.1);
        o->transform().setPosition(engine::Vec3(40, 1, 40));
        w.runSeconds(0.1);
    }
    bool kinematic(const char* name) { return w.engine.find(name)->get<engine::Rigidbody>()->isKinematic; }
};

// A kinematic body is what holds a prop in place. To fall means that this flag has been cleared,
// which is what the tests look at, not how far the prop has moved.
constexpr const char* kHeld = R"({ "type": "Rigidbody", "isKinematic": true, "useGravity": false })";
std::string trigger() {
    return R"({ "type": "BoxCollider", "isTrigger": true, "size": [1, 2, 1] })";
}

struct LatchCase {
    const char* what;
    std::string scene;
    std::vector<const char*> walkers;  // walk in, in this order
    // Null when nothing is expected to fall; the listed props must then all still be held.
    const char* falls;                 // whose body is no longer held afterwards
    // Left empty where the state of the body is the whole expectation; the loop below tests for
    // that before calling it.
    std::function<void(Props&)> check;
};

TEST(FallingProps, EachPropFallsForItsOwnWalkersAndLatchesAsItShould) {
    // The noise object starts inactive, so finding it later means that the painting switched it
    // on.
    const std::string painting = R"({ "name": "Painting", "components": [ )" + trigger() + ", " + kHeld +
                                 R"(, { "type": "AudioSource", "playOnAwake": false },
        { "type": "rivNerTavla", "pushPower": 5, "pushSound": "push", "noiceTrigger": "@PaintingNoise" } ] },
        { "name": "PaintingNoise", "active": false })";
    // The zone and the skull are separate objects, ten units apart. The walker touches only the
    // zone, so the skull can fall only through the script's reference to it.
    const std::string skull = R"({ "name": "SkullZone", "components": [ )" + trigger() +
                              R"(, { "type": "skullTrigger", "skull": "@Skull" } ] },
        { "name": "Skull", "position": [10, 5, 0], "components": [ { "type": "BoxCollider" }, )" +
                              kHeld + " ] }";
    const std::string rigi = R"({ "name": "Vase", "components": [ )" + trigger() + ", " + kHeld +
                             R"(, { "type": "activateRigi", "trigger": "@VaseNoise" } ] },
        { "name": "VaseNoise", "active": false })";
    // Unlike the painting, this one is visited twice in its case without a count of anything: it
    // just has to be falling at the end, with no error logged.
    const std::string object = R"({ "name": "Jar", "components": [ )" + trigger() + ", " + kHeld +
                               R"(, { "type": "rivNerObject" } ] })";
    // The second half hangs well outside the trigger, so it cannot be dropped by a visitor's
    // touch, only by the first half's script.
    const std::string plank = R"({ "name": "PlankA", "components": [ )" + trigger() + ", " + kHeld +
                              R"(, { "type": "brokenPlankaFall", "otherFall": "@PlankB" } ] },
        { "name": "PlankB", "position": [10, 5, 0], "components": [ { "type": "BoxCollider" }, )" +
                              kHeld + " ] }";
    const LatchCase cases[] = {
        {"the painting, pulled by the player",
         painting,
         {"Player"},
         "Painting",
         [](Props& p) {
             EXPECT_TRUE(p.w.find("Painting")->get<rivNerTavla>()->havePushed);
             // One start of the sound in the trace is one pull; the case after this repeats the
             // visit and still expects one, which shows the latch.
             EXPECT_EQ(p.w.engine.trace().of("sound", "push").size(), 1u);
         }},
        {"the painting, twice: one pull",
         painting,
         {"Player", "Player"},
         "Painting",
         [](Props& p) { EXPECT_EQ(p.w.engine.trace().of("sound", "push").size(), 1u); }},
        {"the painting ignores a hunter", painting, {"Hexina"}, nullptr, nullptr},
        {"the skull",
         skull,
         {"Player"},
         "Skull",
         [](Props& p) { EXPECT_TRUE(p.w.find("SkullZone")->get<skullTrigger>()->skullFallen); }},
        {"the skull ignores a hunter", skull, {"Granpa"}, nullptr, nullptr},
        {"a prop that switches its noise on",
         rigi,
         {"Player"},
         "Vase",
         [](Props& p) { EXPECT_TRUE(p.w.find("VaseNoise")); }},
        {"a prop that drops on every touch", object, {"Player", "Player"}, "Jar", nullptr},
        {"the plank under the old woman",
         plank,
         {"Hexina"},
         "PlankA",
         [](Props& p) {
             // The second half is looked up under a new name because the fall renames it from
             // "PlankB". It is no longer held either, so both halves come down together.
             EXPECT_FALSE(p.kinematic("brokenPlankaOK"));
             EXPECT_TRUE(p.w.find("PlankA")->get<brokenPlankaFall>()->hasDestroyed);
         }},
        {"the plank under a creature", plank, {"Bob"}, "PlankA", nullptr},
        {"the plank under the old man", plank, {"Granpa"}, "PlankA", nullptr},
        {"the plank holds the player", plank, {"Player"}, nullptr, nullptr},
        {"the plank holds anyone else", plank, {"Stranger"}, nullptr, nullptr},
    };
    for (const auto& c : cases) {
        // A new world for each case, since the latches and the released bodies would carry over
        // into the next one.
        Props p(c.scene);
        for (const char* who : c.walkers) p.walkIn(who);
        for (const char* name : {"Painting", "Skull", "Vase", "Jar", "PlankA"}) {
            // A case has only its own props in the scene, and names that are absent are skipped.
            // "PlankB" is not in the list because its name changes when it falls.
            if (!p.w.engine.find(name)) continue;
            const bool falls = c.falls && std::string(c.falls) == name;
            // Checks both directions: the named prop must be released, and a prop that is present
            // but not expected to fall must still be held.
            EXPECT_EQ(p.kinematic(name), !falls) << c.what << ": " << name;
        }
        if (c.check) c.check(p);
        for (const auto& l : p.w.logs()) EXPECT_EQ(l.find("error"), std::string::npos) << c.what << ": " << l;
    }
}

TEST(FallingProps, ThePaintingsNoiseComesOnHalfASecondOnAndThePaintingGoes30sLater) {
    Props p(R"({ "name": "Painting", "components": [ )" + trigger() + ", " + kHeld +
            R"(, { "type": "AudioSource", "playOnAwake": false },
        { "type": "rivNerTavla", "pushPower": 5, "pushSound": "push", "noiceTrigger": "@PaintingNoise" } ] },
        { "name": "PaintingNoise", "active": false })");
    auto painting = p.w.find("Painting");
    // The player is put in place directly and stays there, so the times below count from the touch
    // without the extra time that walkIn takes.
    p.w.find("Player")->transform().setPosition(engine::Vec3(0, 1, 0));
    // The checks fall at 0.1, 0.6, 30.4 and 30.6 s after the touch. The noise is due at 0.5 s and
    // the painting's end 30 s after that, at 30.5 s, between the last two.
    p.w.runSeconds(0.1);
    EXPECT_FALSE(p.w.find("PaintingNoise"));
    p.w.runSeconds(0.5);
    EXPECT_TRUE(p.w.find("PaintingNoise"));
    p.w.runSeconds(29.8);
    EXPECT_TRUE(painting);
    p.w.runSeconds(0.2);
    EXPECT_FALSE(painting);
}

TEST(FallingProps, APlankGivenGravityAgainRenamesItsHalfAgainAndGoesTenSecondsAfterItsFirstFall) {
    Props p(R"({ "name": "PlankA", "components": [ )" + trigger() + ", " + kHeld +
            R"(, { "type": "brokenPlankaFall", "otherFall": "@PlankB" } ] },
        { "name": "PlankB", "position": [10, 5, 0], "components": [ { "type": "BoxCollider" }, )" +
            kHeld + " ] }");
    auto a = p.w.find("PlankA");
    // Held as a reference because the object's name changes during the test.
    auto b = p.w.find("PlankB");
    p.walkIn("Hexina");
    // Putting the old name back by hand makes a second renaming visible: the name stays if the
    // visit is ignored and changes if gravity is given again.
    b->name = "PlankB";
    p.walkIn("Bob");
    EXPECT_EQ(b->name, "PlankB") << "already falling: the creature is ignored";
    // A direct call goes past the check that made the plank ignore Bob, so the renaming happens
    // once more.
    a->get<brokenPlankaFall>()->activateGravity();
    EXPECT_EQ(b->name, "brokenPlankaOK");
    // The two visits took 0.4 s, so this reaches 9.9 s and the next step 10.3 s after the first
    // touch. A countdown restarted by the direct call would end at about 10.4 s, so the plank
    // being gone at 10.3 s shows that the first one still counts.
    p.w.runSeconds(9.5);
    EXPECT_TRUE(a);
    p.w.runSeconds(0.4);
    EXPECT_FALSE(a);
    EXPECT_TRUE(b);
}

TEST(FallingProps, TheWoodenBoxBreaksIntoItsBrokenCopy) {
    Props p(R"({ "name": "Crate", "position": [5, 0.5, 5], "components": [
        { "type": "WoodBoxControl", "Box": "@Crate/Box", "BreakBox": "$BrokenBox", "BoxSides": "@Crate/Sides",
          "brakeWood": "brake" } ], "children": [
        { "name": "Box", "components": [ { "type": "BoxCollider" }, { "type": "Rigidbody" }, { "type": "Renderer" } ] },
        { "name": "Sides" } ] })");
    auto box = p.w.find("Box");
    p.w.find("Crate")->get<WoodBoxControl>()->DestroyBox();
    auto broken = p.w.find("BrokenBox(Clone)");
    ASSERT_TRUE(broken);
    // Compared with the box's present position and not with the scene's numbers, because the box
    // has a free body and a frame has already run.
    EXPECT_EQ(broken->transform().position(), box->transform().position());
    // The old box stays in the scene but is put out of action: held still, without collision and
    // unseen, so that it neither blocks nor covers the broken copy standing in the same place.
    EXPECT_TRUE(box->get<engine::Rigidbody>()->isKinematic);
    EXPECT_FALSE(box->get<engine::BoxCollider>()->enabled());
    EXPECT_FALSE(box->get<engine::Renderer>()->enabled());
    EXPECT_FALSE(p.w.find("Sides"));
    EXPECT_EQ(p.w.engine.trace().of("sound", "brake").size(), 1u);
}

TEST(FallingProps, TheBoxKnocksOnTheGroundAndTheHoleButtonDoesNothing) {
    // Two unrelated props share this scene. The ground is parked at height 20, so the moment it
    // meets the box is decided by the test.
    Props p(R"({ "name": "Box", "components": [ )" + trigger() +
            R"(, { "type": "AudioSource", "playOnAwake": false },
        { "type": "boxFall", "boxLjud": "knock" } ] },
        { "name": "Ground", "tag": "Terrain", "position": [0, 20, 0], "components": [
            { "type": "BoxCollider" }, { "type": "Rigidbody", "isKinematic": true, "useGravity": false } ] },
        { "name": "HoleButton", "components": [ { "type": "Button" },
            { "type": "placePlankaHole", "btn1": "@HoleButton#Button" } ] })");
    // A visitor without the "Terrain" tag touches the box first and must make no sound.
    p.walkIn("Player");
    EXPECT_EQ(p.w.engine.trace().of("sound", "knock").size(), 0u);
    p.w.find("Ground")->transform().setPosition(engine::Vec3(0, 1, 0));
    p.w.runSeconds(0.1);
    EXPECT_EQ(p.w.engine.trace().of("sound", "knock").size(), 1u);
    // Nothing is expected of the click except that it runs without logging an error, which the
    // loop below looks for.
    p.w.find("HoleButton")->get<engine::Button>()->onClick.invoke();
    for (const auto& l : p.w.logs()) EXPECT_EQ(l.find("error"), std::string::npos) << l;
}

}  // namespace

namespace {

TEST(FallingProps, ThePlankOverTheHoleLetsThePlayerThrough) {
    // The same scene is built without and then with the plankaHitSpot component, so the difference
    // in the outcome can only come from it.
    for (bool spot : {false, true}) {
        fixture::World w;
        w.load(std::string(R"({ "objects": [
            { "name": "Plank", "static": true, "components": [
                { "type": "BoxCollider", "size": [2, 0.2, 2] },
                { "type": "BoxCollider", "isTrigger": true, "center": [0, 1.5, 0], "size": [2, 1, 2] } )") +
               (spot ? R"(, { "type": "plankaHitSpot" })" : "") + R"( ] },
            { "name": "Player", "tag": "Player", "position": [10, 2.2, 0], "components": [
                { "type": "CharacterController", "height": 2, "radius": 0.4 } ] } ] })");
        auto player = w.find("Player");
        // The player starts at x = 10 and is moved over the plank after the load, so it enters the
        // trigger while the scene is running. That trigger spans heights 1 to 2; the player, 2
        // tall and centred at 2.2, reaches down to 1.2 and so is inside it.
        player->transform().setPosition(engine::Vec3(0, 2.2f, 0));
        w.runFrames(3);
        // Five down from 2.2 would end at -2.8 if nothing is in the way. A solid plank, whose top
        // is at 0.1, stops the player with its centre still above zero, so the sign of the height
        // tells the two outcomes apart.
        player->get<engine::CharacterController>()->move(engine::Vec3(0, -5, 0));
        EXPECT_EQ(player->transform().position().y < 0, spot) << spot;
    }
}

}  // namespace
