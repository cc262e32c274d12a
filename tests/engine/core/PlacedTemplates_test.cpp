// Scene objects placed as copies of stored templates, with their own name, pose and changes.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "CoreTypes.h"
#include "engine/content/SceneBuilder.h"
#include "support/Fixture.h"
#include "support/WorldDump.h"

using coretest::Counter;
using coretest::hooks;
using coretest::Linker;

namespace {

// Puts two templates in a fresh world before each test, Drawer and Chest, and the tests then load
// scenes whose entries place them. Chest itself places Drawer twice, so a scene that places one
// Chest also covers a template nested in another. Nothing is loaded by the constructor: it only
// stores the files and registers the component types, and a test calls w.load or w.tryLoad before
// it looks objects up with at().
struct PlacedTemplates : ::testing::Test {
    fixture::World w;
    PlacedTemplates() {
        // The templates name their components by type, such as "TestLinker", so the types have to
        // be registered before a scene places one.
        coretest::registerTypes(w.engine);
        // A drawer whose own parts point at each other, and a chest that places two of them.
        w.put("templates/Drawer.json", R"({ "name": "Drawer", "tag": "drawer", "position": [0, 0, 0.5],
            "components": [ { "type": "TestLinker", "speed": 1, "target": "@Drawer/Knob",
                              "peer": "@Drawer#TestLinker" },
                            { "type": "TestRecorder" }, { "type": "TestRecorder", "label": "second" } ],
            "children": [ { "name": "Knob", "components": [ { "type": "TestCounter" } ] } ] })");
        // Upper changes only its position and Lower only a component field, so each shows that the
        // other's change stays out of it. Lid's target starts at the template's own root,
        // "@Chest/Lower/Knob"; once placed in the room it has to mean Room/Chest/Lower/Knob.
        w.put("templates/Chest.json", R"({ "name": "Chest", "children": [
            { "template": "$Drawer", "name": "Upper", "position": [0, 1, 0] },
            { "template": "$Drawer", "name": "Lower", "components": [ { "type": "TestLinker", "count": 7 } ] },
            { "name": "Lid", "components": [ { "type": "TestLinker", "target": "@Chest/Lower/Knob" } ] } ] })");
    }
    // Throws on a missing path, so the test fails with the path in its message instead of going
    // through an empty handle. The reference is to the live object, so it must not be used after
    // that object is destroyed or its scene replaced.
    engine::GameObject& at(const std::string& path) {
        auto o = w.find(path);
        if (!o) throw std::runtime_error(path + " not found");
        return *o;
    }
};

// Low changes every kind of thing an entry can say here: tag, layer, rotation, component fields
// and an added child, while Top changes only its position. References cross the copies in both
// directions: Low lists "@Hand", which stands later in the file, and Hand points at a knob and a
// component inside two copies. A load therefore has to resolve references after all the objects
// exist.
const char* const kPlacedTemplatesRoom = R"({ "objects": [
        { "name": "Room", "children": [
            { "template": "$Drawer", "name": "Top", "position": [0, 2, 0] },
            { "template": "$Drawer", "name": "Low", "tag": "low", "layer": 4, "rotation": [0, 90, 0],
              "components": [ { "type": "TestLinker", "speed": 3, "list": ["@Hand"] },
                              { "type": "TestRecorder" }, { "type": "TestRecorder", "label": "relabelled" } ],
              "children": [ { "name": "Label", "components": [ { "type": "TestCounter" } ] } ] },
            { "template": "$Chest", "name": "Chest" } ] },
        { "name": "Hand", "components": [ { "type": "TestLinker", "target": "@Room/Low/Knob",
                                            "peer": "@Room/Chest/Upper#TestLinker" } ] } ] })";

// Loads the room once and reads everything from the finished world: first the values, then the
// references, the order of children, the stored template, and last the hooks and updates. The
// frames run only at the end, so the checks before them see the world as the load left it.
TEST_F(PlacedTemplates, ACopyTakesItsOwnNamePoseAndChangesAndItsPartsPointAtItself) {
    w.load(kPlacedTemplatesRoom);
    auto& top = at("Room/Top");
    auto& low = at("Room/Low");
    // What the entry leaves alone is the template's; what it says is its own.
    EXPECT_EQ(top.tag, "drawer");
    EXPECT_EQ(low.tag, "low");
    EXPECT_EQ(low.layer, 4);
    EXPECT_NEAR(top.transform().localPosition().y, 2.0f, 1e-6f);
    // An entry's position replaces the template's as a whole and is not added to it. The template
    // has [0, 0, 0.5] and Top says [0, 2, 0], so z ends at 0 and not at 0.5.
    EXPECT_NEAR(top.transform().localPosition().z, 0.0f, 1e-6f);
    // Low gives a rotation but no position, so the template's 0.5 stays.
    EXPECT_NEAR(low.transform().localPosition().z, 0.5f, 1e-6f);
    // A quaternion holds the sine of half the angle on its axis: 90 degrees about y gives y =
    // sin(45 degrees), about 0.707.
    EXPECT_NEAR(low.transform().rotation().y, std::sin(glm::radians(45.0f)), 1e-5f);
    EXPECT_FLOAT_EQ(top.get<Linker>()->speed, 1.0f);
    EXPECT_FLOAT_EQ(low.get<Linker>()->speed, 3.0f);
    ASSERT_EQ(low.get<Linker>()->list.size(), 1u);
    EXPECT_EQ(low.get<Linker>()->list[0].get(), &at("Hand"));
    // The second entry of a type changes the second component of that type.
    const auto recorders = low.getAll<coretest::Recorder>();
    // An assertion that stops the test, because the next lines index the list.
    ASSERT_EQ(recorders.size(), 2u);
    // The first TestRecorder entry in Low is empty. It changes nothing but still uses up the first
    // recorder, and that is why the entry after it reaches the second one and turns "second" into
    // "relabelled".
    EXPECT_EQ(recorders[0]->label, "");
    EXPECT_EQ(recorders[1]->label, "relabelled");
    // Each copy's references point into the copy, never at the stored template or a sibling.
    for (const char* drawer : {"Room/Top", "Room/Low", "Room/Chest/Upper", "Room/Chest/Lower"}) {
        auto& d = at(drawer);
        // The template's text says "@Drawer/Knob", yet no object in the scene has that path. The
        // root's name in such a reference has to stand for whichever copy holds it, so Room/Top's
        // linker finds Room/Top/Knob.
        EXPECT_EQ(d.get<Linker>()->target.get(), &at(std::string(drawer) + "/Knob")) << drawer;
        // The peer is written with "#TestLinker", which names a component and not an object, so
        // here each linker must point at itself.
        EXPECT_EQ(d.get<Linker>()->peer.get(), d.get<Linker>().get()) << drawer;
    }
    // An added child follows the template's own; scene objects reach into a copy by its path.
    ASSERT_EQ(low.transform().childCount(), 2);
    EXPECT_EQ(low.transform().child(0)->gameObject().name, "Knob");
    EXPECT_EQ(low.transform().child(1)->gameObject().name, "Label");
    EXPECT_EQ(at("Hand").get<Linker>()->target.get(), &at("Room/Low/Knob"));
    EXPECT_EQ(at("Hand").get<Linker>()->peer.get(), at("Room/Chest/Upper").get<Linker>().get());
    // A template placing another: its changes and its own references travel with its copies.
    EXPECT_EQ(at("Room/Chest/Lower").get<Linker>()->count, 7);
    // Lower's 7 was written in the chest's file, and its sibling from the same drawer template
    // must not see it.
    EXPECT_EQ(at("Room/Chest/Upper").get<Linker>()->count, 0);
    EXPECT_EQ(at("Room/Chest/Lid").get<Linker>()->target.get(), &at("Room/Chest/Lower/Knob"));
    // The stored template is as its file says.
    engine::GameObject* stored = w.engine.templateObject("Drawer");
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(stored->name, "Drawer");
    EXPECT_FLOAT_EQ(stored->get<Linker>()->speed, 1.0f);
    // The stored drawer's own reference still leads to its own knob, so placing four copies has
    // not redirected it.
    EXPECT_EQ(stored->get<Linker>()->target.get(), &stored->transform().child(0)->gameObject());
    // The copies are live scene objects, woken in file order.
    const auto awake = coretest::hooksOf(w.engine, "awake");
    // Makes the four lookups below valid. There may be more hooks, since the chest's drawers carry
    // recorders too, but only the order within Top and Low is checked.
    ASSERT_GE(awake.size(), 4u);
    // A recorder without a label reports under its object's name, one with a label under the
    // label. Each drawer therefore gives two entries, its first recorder and then its second.
    EXPECT_EQ(awake[0], "Top.awake");
    EXPECT_EQ(awake[1], "second.awake");
    EXPECT_EQ(awake[2], "Low.awake");
    EXPECT_EQ(awake[3], "relabelled.awake");
    w.runFrames(2);
    EXPECT_EQ(at("Room/Top/Knob").get<Counter>()->updates, 2);
    EXPECT_EQ(at("Room/Low/Label").get<Counter>()->updates, 2);
    // Two frames have run and the scene's knobs count 2, while the stored template's knob stays at
    // 0: a template takes no part in the frames.
    EXPECT_EQ(stored->transform().child(0)->gameObject().get<Counter>()->updates, 0);
}

TEST_F(PlacedTemplates, EveryObjectOfACopyIsSaidToComeFromItsPlacingEntry) {
    w.load(
        "{ \"objects\": [\n"
        "  { \"name\": \"Room\", \"children\": [\n"
        "    { \"template\": \"$Drawer\", \"name\": \"Top\",\n"
        "      \"children\": [ { \"name\": \"Label\" } ] } ] } ] }");
    EXPECT_EQ(at("Room/Top").loadedFrom, "scenes/Test.json:3");
    // Knob is written nowhere in the scene, so it takes the line of the entry that placed it.
    // Label has a line of its own and keeps that.
    EXPECT_EQ(at("Room/Top/Knob").loadedFrom, "scenes/Test.json:3");
    EXPECT_EQ(at("Room/Top/Label").loadedFrom, "scenes/Test.json:4");
    EXPECT_EQ(w.engine.templateObject("Drawer")->loadedFrom, "templates/Drawer.json:1");
}

// The same world as the scene written out in full, with nothing placed.
TEST_F(PlacedTemplates, AreTheWorldTheirWrittenOutFormBuilds) {
    w.load(kPlacedTemplatesRoom);
    std::map<std::string, engine::Json> stored;
    for (const char* name : {"Drawer", "Chest"}) {
        std::string error;
        // Templates are kept under their bare names, without the "$", because the lookup given to
        // expandPlacements below uses at() and throws on a name it does not find.
        ASSERT_TRUE(engine::SceneBuilder::parse(
            name, *w.engine.content().read(std::string("templates/") + name + ".json"), stored[name], error))
            << error;
    }
    engine::Json doc;
    std::string error;
    ASSERT_TRUE(engine::SceneBuilder::parse("room", kPlacedTemplatesRoom, doc, error)) << error;
    int placed = 0;
    // Replaces each placing entry in the parsed scene by the objects it stands for, including
    // those inside the chest, and counts them in placed.
    const engine::Json longForm = fixture::expandPlacements(
        doc, [&](const std::string& n) { return stored.at(n); }, &placed);
    EXPECT_EQ(placed, 5);  // three in the room, two inside the chest
    // Without this check an entry left unexpanded could go unnoticed, and the comparison would
    // then set placed objects against placed objects.
    EXPECT_EQ(longForm.dump().find("\"template\""), std::string::npos);

    // This world is never given the template files, so it can build its objects only from the
    // written-out text.
    fixture::World written;
    coretest::registerTypes(written.engine);
    written.load(longForm.dump());
    const auto got = fixture::dumpWorld(w.engine);
    // Two empty dumps would compare equal, so the dump must first be shown to hold a fair amount.
    EXPECT_GT(got.size(), 40u);
    EXPECT_EQ(got, fixture::dumpWorld(written.engine));
}

// The dump says every field's value: each field of every type can be written.
TEST_F(PlacedTemplates, EveryRegisteredFieldCanBeWrittenForTheDump) {
    for (const auto& type : w.engine.registry().all())
        for (const auto& f : type->fields) EXPECT_TRUE(f.write) << type->name << "." << f.name;
}

struct PlacementErrorCase {
    const char* name;
    const char* entry;  // the placing entry, inside "Room"
    // Pieces that must each occur somewhere in the error text. The full wording is left open, so a
    // message can be rephrased around them.
    std::vector<std::string> mentions;
};

// Inherits the fixture so that Drawer exists in every case, and adds the case as its parameter.
class PlacementErrors : public PlacedTemplates, public ::testing::WithParamInterface<PlacementErrorCase> {};

TEST_P(PlacementErrors, NameTheFileLineObjectAndWhatIsWrong) {
    // These four are stored for every case, but only the cases that place them meet their faults.
    // Loop places itself directly; Ping and Pong place each other, so that cycle shows only after
    // two steps.
    w.put("templates/Broken.json",
          R"({ "name": "Broken", "components": [ { "type": "TestLinker", "speed": "fast" } ] })");
    w.put("templates/Loop.json",
          R"({ "name": "Loop", "children": [ { "template": "$Loop", "name": "Again" } ] })");
    w.put("templates/Ping.json",
          R"({ "name": "Ping", "children": [ { "template": "$Pong", "name": "P" } ] })");
    w.put("templates/Pong.json",
          R"({ "name": "Pong", "children": [ { "template": "$Ping", "name": "Q" } ] })");
    const std::string err =
        w.tryLoad(std::string("{ \"objects\": [ { \"name\": \"Room\", \"children\": [\n  ") +
                      GetParam().entry + " ] } ] }",
                  "New");
    // An empty text would mean that the load succeeded, and then there is no message to search.
    ASSERT_FALSE(err.empty());
    for (const auto& m : GetParam().mentions)
        EXPECT_NE(err.find(m), std::string::npos) << m << " not in: " << err;
    // A failed load must not leave a half-built room behind.
    EXPECT_FALSE(w.find("Room"));
}

INSTANTIATE_TEST_SUITE_P(
    PlacedTemplates, PlacementErrors,
    ::testing::Values(
        PlacementErrorCase{"UnknownTemplate",
                           R"({ "template": "$Nope", "name": "Top" })",
                           {"scenes/New.json:2:", "Room/Top", "template \"$Nope\"", "templates/Nope.json"}},
        PlacementErrorCase{"NotATemplateReference",
                           R"({ "template": "Drawer", "name": "Top" })",
                           {"scenes/New.json:2:", "Room/Top", "expected a template \"$Name\""}},
        PlacementErrorCase{"BrokenTemplate",
                           R"({ "template": "$Broken", "name": "Top" })",
                           {"scenes/New.json:2:", "Room/Top", "templates/Broken.json", "TestLinker.speed"}},
        PlacementErrorCase{"NoName", R"({ "template": "$Drawer" })", {"Room/(object)", "\"name\""}},
        PlacementErrorCase{
            "AComponentTheTemplateLacks",
            R"({ "template": "$Drawer", "name": "Top", "components": [ { "type": "TestCounter" } ] })",
            {"scenes/New.json:2:", "Room/Top", "template \"$Drawer\" has no TestCounter to change"}},
        PlacementErrorCase{"MoreOfATypeThanTheTemplateHas",
                           R"({ "template": "$Drawer", "name": "Top", "components": [
                                { "type": "TestLinker" }, { "type": "TestLinker", "speed": 2 } ] })",
                           {"scenes/New.json:3:", "Room/Top", "has only 1 TestLinker to change"}},
        PlacementErrorCase{
            "AFieldTheTypeLacks",
            R"({ "template": "$Drawer", "name": "Top", "components": [ { "type": "TestLinker", "sped": 2 } ] })",
            {"scenes/New.json:2:", "Room/Top", "TestLinker.sped", "unknown field"}},
        PlacementErrorCase{
            "AValueOfTheWrongType",
            R"({ "template": "$Drawer", "name": "Top", "components": [ { "type": "TestLinker", "speed": "fast" } ] })",
            {"scenes/New.json:2:", "Room/Top", "TestLinker.speed", "expected a number"}},
        PlacementErrorCase{
            "AReferenceToNothing",
            R"({ "template": "$Drawer", "name": "Top", "components": [ { "type": "TestLinker", "target": "@Room/Top/Nob" } ] })",
            {"Room/Top", "TestLinker.target", "\"@Room/Top/Nob\" names no object"}},
        PlacementErrorCase{
            "ATemplatesOwnPathIsNoSceneObject",
            R"({ "template": "$Drawer", "name": "Top", "components": [ { "type": "TestLinker", "target": "@Drawer/Knob" } ] })",
            {"Room/Top", "TestLinker.target", "\"@Drawer/Knob\" names no object"}},
        PlacementErrorCase{"AnUnknownKey",
                           R"({ "template": "$Drawer", "name": "Top", "colour": 1 })",
                           {"Room/Top", "unknown key \"colour\""}},
        PlacementErrorCase{"AKeptChild",
                           R"({ "template": "$Drawer", "name": "Top", "keep": true })",
                           {"Room/Top", "\"keep\"", "root"}},
        PlacementErrorCase{"ATemplatePlacingItself",
                           R"({ "template": "$Loop", "name": "Top" })",
                           {"Room/Top", "templates/Loop.json:1:", "names itself ($Loop -> $Loop)"}},
        PlacementErrorCase{"TemplatesPlacingEachOther",
                           R"({ "template": "$Ping", "name": "Top" })",
                           {"Room/Top", "templates/Pong.json:1:", "names itself ($Ping -> $Pong -> $Ping)"}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
