// Scene files: loading, switching scenes, objects kept across loads, and load errors.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "CoreTypes.h"
#include "engine/content/SceneBuilder.h"
#include "support/Fixture.h"

using coretest::hooks;
using coretest::Linker;
using Strings = std::vector<std::string>;

namespace {

// Feeds scene text and content files to the engine and checks what comes out: the objects,
// components and settings of a good scene, or the message for a bad one. A test first puts files
// into the world w, then loads. tryLoad() hands back the error text, empty when the scene was
// taken; loadSceneNow() switches at once, while engine::loadScene() waits for the end of the
// frame. Components such as TestLinker carry the values to compare, and the engine's trace shows
// which hooks ran and in what order. The table-driven tests share ErrorCase and search the message
// for fragments.
struct SceneLoad : ::testing::Test {
    // GoogleTest builds a new fixture object for each test, so a test starts with its own engine
    // and has to put the files it needs itself.
    fixture::World w;
    // Scenes name component types by string, so the test types have to be in the engine before the
    // first load; without them "TestLinker" would be just another unknown component type.
    SceneLoad() { coretest::registerTypes(w.engine); }
};

// The component stands before "children" in the text, so its target "@Lamp/Bulb" names an object
// not yet reached when read from top to bottom. The test passes only if references are resolved
// once the objects of the scene are known.
TEST_F(SceneLoad, ReadsObjectsTheirPoseAndTheirComponentsFields) {
    w.load(R"({ "settings": { "fog": { "density": 0.5 } },
        "objects": [ // comments are allowed
        { "name": "Lamp", "tag": "light", "layer": 5, "static": true,
          "position": [1, 2, 3], "rotation": [0, 90, 0], "scale": [2, 2, 2],
          "components": [ { "type": "TestLinker", "enabled": false, "speed": 2.5, "count": 4,
                            "target": "@Lamp/Bulb", "peer": null } ],
          "children": [ { "name": "Bulb", "position": [0, 1, 0] } ] } ] })");
    auto lamp = w.find("Lamp");
    ASSERT_TRUE(lamp);
    EXPECT_EQ(lamp->tag, "light");
    EXPECT_EQ(lamp->layer, 5);
    EXPECT_TRUE(lamp->isStatic);
    auto link = lamp->get<Linker>();
    EXPECT_FALSE(link->enabled());
    EXPECT_FLOAT_EQ(link->speed, 2.5f);
    EXPECT_EQ(link->count, 4);
    // Compares addresses: the reference must lead to the very object that lives in the scene, not
    // to an equal one.
    EXPECT_EQ(link->target.get(), w.find("Bulb").get());
    // The child's world position goes through the parent's whole pose. Local (0, 1, 0) scaled by 2
    // is (0, 2, 0), a turn of 90 degrees about y leaves that as it is, and adding (1, 2, 3) gives
    // (1, 4, 3).
    const engine::Vec3 bulb = w.find("Bulb")->transform().position();
    // Compared with a tolerance because the rotation is floating-point work and need not land on
    // exact whole numbers.
    EXPECT_NEAR(bulb.x, 1, 1e-5);
    EXPECT_NEAR(bulb.y, 4, 1e-5);
    EXPECT_NEAR(bulb.z, 3, 1e-5);
    EXPECT_EQ(w.engine.sceneName(), "Test");
    EXPECT_EQ(w.engine.sceneSettings()["fog"]["density"], 0.5);
}

TEST_F(SceneLoad, TheAssetCatalogueAndTheProjectMayCarryComments) {
    w.put("assets.json", R"({
        // clip lengths, in seconds
        "clips": { "idle": { "length": 2.0 } /* loops */ },
        "sounds": { "door": { "length": 1.5 } } })");
    // The line break inside the raw string ends the line comment. On a single line the comment
    // would swallow the closing brace.
    w.put("project.json", R"({ "scenes": [ "Test" ] // the build list
    })");
    w.load(R"({ "objects": [] })");
    // An error in reading either file would be logged, so the log is checked before the entries,
    // and its text is printed if there is any.
    EXPECT_TRUE(coretest::errorLogs(w.engine).empty())
        << ::testing::PrintToString(coretest::errorLogs(w.engine));
    ASSERT_NE(w.engine.assets().find("clips", "idle"), nullptr);
    // find() gives a null pointer for an entry it does not have; the assertion ends the test here
    // instead of letting the next check dereference it.
    ASSERT_NE(w.engine.assets().find("sounds", "door"), nullptr);
    EXPECT_EQ(w.engine.assets().find("sounds", "door")->at("length"), 1.5);
    EXPECT_EQ(w.engine.buildList(), Strings{"Test"});
}

// Each section holds a bad entry, and those in "sounds", "clips" and "materials" are all reported
// from one read: the first error does not stop the check of the rest. The good neighbours door,
// idle and Oak show up in no message.
TEST_F(SceneLoad, TheModulesRefuseABadCatalogueEntryAtItsLineAndPassItsNeighbours) {
    w.put("assets.json",
          "{ \"sounds\": {\n  \"door\": { \"length\": 1 },\n  \"creak\": { \"length\": \"x\" } },\n"
          "  \"clips\": { \"idle\": { \"length\": 1 }, \"walk\": { \"length\": -2 } },\n"
          "  \"materials\": { \"Oak\": {}, \"Pine\": { \"renderQueue\": 1.5 } } }");
    const Strings expected = {
        "assets.json:4:59: clips/walk: clip \"walk\".length: must not be negative",
        "assets.json:3:24: sounds/creak: sound \"creak\".length: expected a number of seconds, not negative",
        "assets.json:5:54: materials/Pine: material \"Pine\": \"renderQueue\": expected a whole number"};
    Strings got = w.engine.contentErrors();
    // Both lists are sorted, so the test fixes which errors are reported and their wording but not
    // the order in which they arrive.
    std::sort(got.begin(), got.end());
    Strings want = expected;
    std::sort(want.begin(), want.end());
    EXPECT_EQ(got, want);
}

// The files are put in the reverse of their name order, so Kitchen can come first only if the
// loader sorts by name. Hall's target lives in the other file, which means references are resolved
// over the merged folder rather than file by file.
TEST_F(SceneLoad, ASceneFolderMergesItsFilesInNameOrder) {
    w.put(
        "scenes/House/b_hall.json",
        R"({ "objects": [ { "name": "Hall", "components": [ { "type": "TestLinker", "target": "@Kitchen" } ] } ] })");
    w.put("scenes/House/a_kitchen.json",
          R"({ "settings": { "a": 1 }, "objects": [ { "name": "Kitchen" } ] })");
    // Loading returns something that tests true when there is an error, so ASSERT_FALSE here means
    // the folder was accepted.
    ASSERT_FALSE(w.engine.loadSceneNow("House"));
    EXPECT_EQ(w.engine.roots().front()->name, "Kitchen");
    EXPECT_EQ(w.find("Hall")->get<Linker>()->target.get(), w.find("Kitchen").get());
    EXPECT_EQ(w.engine.sceneSettings()["a"], 1);
}

// Three objects cover the ways through a switch: Stays is kept by its "keep" key, Held by a call
// on its child, and Goes by nothing. The trace then shows the order of the hooks.
TEST_F(SceneLoad, ALoadByNameHappensAtTheEndOfTheFrameAndKeepsKeptObjects) {
    w.put("scenes/Next.json",
          R"({ "objects": [ { "name": "Fresh", "components": [ { "type": "TestRecorder" } ] } ] })");
    w.load(R"({ "objects": [
        { "name": "Stays", "keep": true, "components": [ { "type": "TestRecorder" } ] },
        { "name": "Goes", "components": [ { "type": "TestRecorder" } ] },
        { "name": "Held", "children": [ { "name": "HeldChild" } ] } ] })");
    engine::dontDestroyOnLoad(*w.find("HeldChild"));  // keeps its whole root
    w.engine.setTimeScale(0.5f);
    // Lets the first scene's own start-up hooks run, so that after the clear the trace holds only
    // what the switch causes.
    w.runFrames(1);
    w.engine.trace().clear();

    engine::loadScene("Next");
    // The request alone changes nothing: until the frame ends the old name and the old objects are
    // still there, so code that runs later in the same frame can go on using them.
    EXPECT_EQ(w.engine.sceneName(), "Test");
    EXPECT_TRUE(w.find("Goes"));
    w.runFrames(1);
    EXPECT_EQ(w.engine.sceneName(), "Next");
    EXPECT_FALSE(w.find("Goes"));
    EXPECT_TRUE(w.find("Stays"));
    EXPECT_TRUE(w.find("HeldChild"));
    EXPECT_TRUE(w.find("Fresh"));
    // The time scale belongs to the engine, not to the scene, and a switch does not reset it.
    EXPECT_EQ(w.engine.time().timeScale(), 0.5f);
    // The leaving object is disabled and destroyed first, then the new one wakes, and
    // onSceneLoaded comes last, to the kept object before the fresh one. Stays gets no awake or
    // onDestroy because it is carried over, not rebuilt. Held and its child have no recorder and
    // so do not appear.
    EXPECT_EQ(hooks(w.engine), (Strings{"Goes.onDisable", "Goes.onDestroy", "Fresh.awake", "Fresh.onEnable",
                                        "Stays.onSceneLoaded", "Fresh.onSceneLoaded"}));
    EXPECT_EQ(w.engine.trace().of("scene").size(), 1u);
}

// While the next scene is being built, Lamp is still alive in the current one. It must not be
// found all the same, since the reference would point at an object that is about to go. Player
// outlives the switch and so is a valid target.
TEST_F(SceneLoad, AKeptObjectCanBeReferencedByTheNextSceneButALeavingOneCannot) {
    w.load(R"({ "objects": [ { "name": "Player", "keep": true }, { "name": "Lamp" } ] })");
    const std::string err = w.tryLoad(
        R"({ "objects": [ { "name": "Cam", "components": [ { "type": "TestLinker", "target": "@Lamp" } ] } ] })",
        "Two");
    EXPECT_NE(err.find("\"@Lamp\" names no object"), std::string::npos) << err;

    // The refused load left the first scene in place, so Player is still there to be found by this
    // second try.
    w.load(
        R"({ "objects": [ { "name": "Cam", "components": [ { "type": "TestLinker", "target": "@Player" } ] } ] })",
        "Two");
    EXPECT_EQ(w.find("Cam")->get<Linker>()->target.get(), w.find("Player").get());
}

TEST_F(SceneLoad, SceneAndTemplateNamesStayInsideTheContent) {
    // Placed beside the scenes and templates folders, where a name with "../" would lead if it
    // were simply joined to the folder's path.
    w.put("secret.json", R"({ "objects": [ { "name": "Secret" } ] })");
    w.put("templates/Ok.json", R"({ "name": "Ok" })");
    // Covers a climb out of the folder, an absolute path, a climb after a harmless start, and no
    // name. They get the same "unknown scene" answer as a name that does not exist.
    for (const char* name : {"../secret", "/secret", "scenes/../secret", ""}) {
        auto err = w.engine.loadSceneNow(name);
        ASSERT_TRUE(err) << name;
        EXPECT_NE(err->message.find("unknown scene"), std::string::npos) << err->message;
    }
    const std::string err = w.tryLoad(
        R"({ "objects": [ { "name": "P", "components": [ { "type": "TestLinker", "target": "$../secret" } ] } ] })");
    EXPECT_NE(err.find("bad template name"), std::string::npos) << err;
    EXPECT_FALSE(w.find("Secret"));
}

TEST_F(SceneLoad, AnUnknownSceneByNameIsLoggedAndTheCurrentOneRunsOn) {
    w.load(R"({ "objects": [ { "name": "Here", "components": [ { "type": "TestCounter" } ] } ] })");
    engine::loadScene("Nowhere");
    // Two frames and two updates: the failed switch at the end of the first frame costs the
    // running scene neither its objects nor a frame.
    w.runFrames(2);
    EXPECT_EQ(w.engine.sceneName(), "Test");
    EXPECT_EQ(w.find("Here")->get<coretest::Counter>()->updates, 2);
    EXPECT_TRUE(w.logged("unknown scene \"Nowhere\""));
}

// Rope names the component with "@Bell#TestLinker", Knob only the object with "@Bell"; both forms
// have to reach Bell's TestLinker. Add with 3 and bump with 1 bring the count to 4.
TEST_F(SceneLoad, WiredOperationCallsReachTheirTargets) {
    w.load(R"({ "objects": [ { "name": "Bell", "components": [ { "type": "TestLinker" } ] },
        { "name": "Rope", "components": [
            { "type": "TestLinker", "onHit": { "target": "@Bell#TestLinker", "op": "add", "arg": 3 } } ] },
        { "name": "Knob", "components": [ { "type": "TestLinker", "onHit": { "target": "@Bell", "op": "bump" } } ] } ] })");
    auto bell = w.find("Bell")->get<Linker>();
    w.find("Rope")->get<Linker>()->onHit.invoke();
    w.find("Knob")->get<Linker>()->onHit.invoke();
    EXPECT_EQ(bell->count, 4);
    EXPECT_TRUE(w.find("Bell")->sendMessage("bump"));
    // sendMessage() tells by its result whether anything took the message. "ring" finds no taker,
    // so only the bump before it counts and 4 becomes 5.
    EXPECT_FALSE(w.find("Bell")->sendMessage("ring"));
    EXPECT_EQ(bell->count, 5);

    engine::destroy(w.find("Bell"));
    // A frame has to pass for the destroy to take effect before Knob calls its target again.
    w.runFrames(1);
    w.find("Knob")->get<Linker>()->onHit.invoke();  // a target that is gone is passed over
    EXPECT_TRUE(coretest::errorLogs(w.engine).empty());
}

// --- load errors -------------------------------------------------------------------------------

struct ErrorCase {
    // Used as the test's name suffix when the cases are instantiated, so it may hold only letters
    // and digits there. In the plain loop further down it is just a label and may have spaces.
    const char* name;
    // Not owned: a literal, or the text of a string that must outlive the case.
    const char* scene;
    std::vector<std::string> mentions;  // every one must be in the message
};

// SceneLoad already derives from ::testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class LoadErrors : public SceneLoad, public ::testing::WithParamInterface<ErrorCase> {};

TEST_P(LoadErrors, NameWhereAndLeaveTheOldSceneRunning) {
    w.load(R"({ "objects": [ { "name": "Old", "components": [ { "type": "TestCounter" } ] } ] })", "Old");
    w.runFrames(1);
    // Put for each case but used only by the one whose target is "$Bad". It is broken inside, so
    // the error has to name both the field that refers to it and the place in the template.
    w.put("templates/Bad.json",
          R"({ "name": "Bad", "components": [ { "type": "TestLinker", "speed": "fast" } ] })");
    const size_t before = w.engine.objects().size();
    // Cleared after the old scene is up, so that a hook or scene entry found later can only come
    // from the failed load.
    w.engine.trace().clear();

    const std::string err = w.tryLoad(GetParam().scene, "New");
    ASSERT_FALSE(err.empty());
    for (const auto& m : GetParam().mentions)
        EXPECT_NE(err.find(m), std::string::npos) << m << " not in: " << err;

    EXPECT_EQ(w.engine.sceneName(), "Old");
    EXPECT_EQ(w.engine.objects().size(), before);
    EXPECT_TRUE(hooks(w.engine).empty());  // nothing of the broken scene woke
    EXPECT_TRUE(w.engine.trace().of("scene").empty());
    w.runFrames(2);
    // One frame before the failed load and two after it make 3. A count of 2 would mean the old
    // scene had been rebuilt.
    EXPECT_EQ(w.find("Old")->get<coretest::Counter>()->updates, 3);
}

// Each case pairs a scene with the fragments its message must hold, mostly the path of the object,
// the field and the reason. Several put a TestRecorder before the faulty component: had the loader
// woken objects as it went, the recorder's hooks would be in the trace. List items count from 0,
// so "@Ghost" is item 1. Both 3000000000 and -1e20 are out of range, one written as an integer and
// one as a float. Layer 32 is one past the last layer, 31. An object without a name appears in the
// path as "(object)".
INSTANTIATE_TEST_SUITE_P(
    SceneLoad, LoadErrors,
    ::testing::Values(
        ErrorCase{"MalformedJson",
                  "{ \"objects\": [\n  { \"name\": \"A\" },\n  { \"name\": }\n] }",
                  {"scenes/New.json:3:", "parse error"}},
        ErrorCase{"NotAnObject", "[1, 2]", {"scenes/New.json", "\"objects\""}},
        ErrorCase{"UnknownType",
                  R"({ "objects": [ { "name": "Root", "children": [ { "name": "Probe", "components": [
                      { "type": "TestRecorder" }, { "type": "Nope" } ] } ] } ] })",
                  {"scenes/New.json", "Root/Probe", "unknown component type \"Nope\""}},
        ErrorCase{"UnknownField",
                  R"({ "objects": [ { "name": "Root", "children": [ { "name": "Probe", "components": [
                      { "type": "TestRecorder" }, { "type": "TestLinker", "sped": 1 } ] } ] } ] })",
                  {"scenes/New.json", "Root/Probe", "TestLinker.sped", "unknown field"}},
        ErrorCase{"WrongValueType",
                  R"({ "objects": [ { "name": "Root", "children": [ { "name": "Probe", "components": [
                      { "type": "TestRecorder" }, { "type": "TestLinker", "speed": "fast" } ] } ] } ] })",
                  {"scenes/New.json", "Root/Probe", "TestLinker.speed", "expected a number"}},
        ErrorCase{
            "FractionForAWholeNumber",
            R"({ "objects": [ { "name": "Probe", "components": [ { "type": "TestLinker", "count": 1.5 } ] } ] })",
            {"Probe", "TestLinker.count", "whole number"}},
        ErrorCase{
            "WholeNumberTooLarge",
            R"({ "objects": [ { "name": "Probe", "components": [ { "type": "TestLinker", "count": 3000000000 } ] } ] })",
            {"Probe", "TestLinker.count", "out of range"}},
        ErrorCase{
            "WholeNumberTooLargeAsFloat",
            R"({ "objects": [ { "name": "Probe", "components": [ { "type": "TestLinker", "count": -1e20 } ] } ] })",
            {"Probe", "TestLinker.count", "out of range"}},
        ErrorCase{"ReferenceToNothing",
                  R"({ "objects": [ { "name": "Root", "children": [ { "name": "Probe", "components": [
                      { "type": "TestRecorder" }, { "type": "TestLinker", "target": "@Root/Nobody" } ] } ] } ] })",
                  {"scenes/New.json", "Root/Probe", "TestLinker.target", "@Root/Nobody"}},
        ErrorCase{"ReferenceToAMissingComponent",
                  R"({ "objects": [ { "name": "Probe", "components": [
                      { "type": "TestLinker", "peer": "@Probe#TestCounter" } ] } ] })",
                  {"Probe", "TestLinker.peer", "TestCounter"}},
        ErrorCase{"ReferenceInAList",
                  R"({ "objects": [ { "name": "Probe", "components": [
                      { "type": "TestLinker", "list": ["@Probe", "@Ghost"] } ] } ] })",
                  {"Probe", "TestLinker.list", "item 1", "@Ghost"}},
        ErrorCase{"MissingTemplate",
                  R"({ "objects": [ { "name": "Probe", "components": [
                      { "type": "TestLinker", "target": "$Missing" } ] } ] })",
                  {"Probe", "TestLinker.target", "templates/Missing.json"}},
        ErrorCase{"BrokenTemplate",
                  R"({ "objects": [ { "name": "Probe", "components": [
                      { "type": "TestLinker", "target": "$Bad" } ] } ] })",
                  {"Probe", "TestLinker.target", "templates/Bad.json", "TestLinker.speed"}},
        ErrorCase{"UnknownOperation",
                  R"({ "objects": [ { "name": "Bell", "components": [ { "type": "TestLinker",
                      "onHit": { "target": "@Bell#TestLinker", "op": "ring" } } ] } ] })",
                  {"Bell", "TestLinker.onHit", "no operation \"ring\""}},
        ErrorCase{"ArgumentToAnOperationWithoutOne",
                  R"({ "objects": [ { "name": "Bell", "components": [ { "type": "TestLinker",
                      "onHit": { "target": "@Bell#TestLinker", "op": "bump", "arg": 1 } } ] } ] })",
                  {"Bell", "TestLinker.onHit", "takes no argument"}},
        ErrorCase{"WrongArgumentType",
                  R"({ "objects": [ { "name": "Bell", "components": [ { "type": "TestLinker",
                      "onHit": { "target": "@Bell", "op": "add", "arg": "three" } } ] } ] })",
                  {"Bell", "TestLinker.onHit", "whole number"}},
        ErrorCase{"UnknownObjectKey",
                  R"({ "objects": [ { "name": "Root", "colour": 1 } ] })",
                  {"scenes/New.json", "Root", "\"colour\""}},
        ErrorCase{"LayerOutOfRange",
                  R"({ "objects": [ { "name": "Root", "layer": 32 } ] })",
                  {"Root", "\"layer\"", "0 to 31"}},
        ErrorCase{"ObjectWithoutName",
                  R"({ "objects": [ { "name": "Root", "children": [ { "tag": "x" } ] } ] })",
                  {"Root/(object)", "\"name\""}},
        ErrorCase{
            "KeptChild",
            R"({ "objects": [ { "name": "Root", "children": [ { "name": "Leaf", "keep": true } ] } ] })",
            {"Root/Leaf", "\"keep\"", "root"}}),
    [](const auto& info) { return std::string(info.param.name); });

// The faults lie in two separate objects, so a loader that stopped at the first would leave B out
// of the message.
TEST_F(SceneLoad, EveryErrorOfAFileIsListed) {
    const std::string err = w.tryLoad(R"({ "objects": [
        { "name": "A", "components": [ { "type": "TestLinker", "speed": "x" } ] },
        { "name": "B", "components": [ { "type": "Nope" } ] } ] })");
    EXPECT_NE(err.find("A: TestLinker.speed"), std::string::npos) << err;
    EXPECT_NE(err.find("B: unknown component type"), std::string::npos) << err;
}

// A template that names itself would be copied into every copy of itself without end.
TEST_F(SceneLoad, AStoredTemplateThatNamesItselfOrNamesOneThatNamesItBackIsRefused) {
    w.put("templates/Seed.json",
          R"({ "name": "Seed", "components": [ { "type": "TestLinker", "target": "$Seed" } ] })");
    w.put("templates/Hen.json",
          R"({ "name": "Hen", "components": [ { "type": "TestLinker", "target": "$Egg" } ] })");
    w.put("templates/Egg.json",
          R"({ "name": "Egg", "components": [ { "type": "TestLinker", "target": "$Hen" } ] })");
    w.put("templates/Leaf.json", R"({ "name": "Leaf" })");
    w.put("templates/Twig.json",
          R"({ "name": "Twig", "components": [ { "type": "TestLinker", "target": "$Leaf" } ] })");
    struct Case {
        const char* start;
        std::vector<std::string> mentions;  // empty: it loads
    };
    // The error is placed in the file that holds the closing reference: starting from Hen, it is
    // Egg that names Hen again, so Egg.json is reported. Twig shows that a template may name
    // another as long as the chain ends.
    const Case cases[] = {
        {"Seed", {"templates/Seed.json:1:", "Seed: TestLinker.target", "names itself ($Seed -> $Seed)"}},
        {"Hen", {"templates/Egg.json:1:", "Egg: TestLinker.target", "names itself ($Hen -> $Egg -> $Hen)"}},
        {"Twig", {}},
        {"Step0", {"templates/Step15.json:1:", "templates name templates more than 16 deep"}},
        {"Step2", {}},
    };
    // A chain of templates each naming the next, one longer than the loader follows.
    for (int i = 0; i <= 16; ++i)
        w.put("templates/Step" + std::to_string(i) + ".json",
              R"({ "name": "Step", "components": [ { "type": "TestLinker", "target": "$Step)" +
                  std::to_string(i + 1) + R"(" } ] })");
    // Ends the chain. From Step2 to Step17 there are 16 templates, which still loads. From Step0
    // the sixteenth is Step15, so its reference to Step16 is the one refused, and the error names
    // Step15.json.
    w.put("templates/Step17.json", R"({ "name": "Last" })");
    for (const auto& c : cases) {
        // The raw strings are cut inside the quoted target so that the template's name can be put
        // in after the "$".
        const std::string err = w.tryLoad(std::string(R"({ "objects": [ { "name": "Tree", "components": [
            { "type": "TestLinker", "target": "$)") +
                                          c.start + R"(" } ] } ] })");
        if (c.mentions.empty()) {
            EXPECT_EQ(err, "") << c.start;
        }
        for (const auto& m : c.mentions) EXPECT_NE(err.find(m), std::string::npos) << m << " not in: " << err;
    }
}

// Builds a one-line scene with objects nested one inside the other. An object adds two JSON
// levels, its brace and its children list, on top of the two outer ones: nested(201) is 404 levels
// deep.
std::string nested(size_t levels) {
    std::string text = R"({ "objects": [)";
    for (size_t i = 0; i < levels; ++i) text += R"({ "name": "L", "children": [)";
    for (size_t i = 0; i < levels; ++i) text += "] }";
    return text + "] }";
}

TEST_F(SceneLoad, RefusesWhatTheParserWouldTakeSilentlyOrAtAnyCostNamingTheLine) {
    w.put("templates/Stone.json", R"({ "name": "Stone", "components": [ { "type": "TestLinker" } ] })");
    // Held in named strings because the cases keep only pointers to the text. 15000 objects pass
    // the JSON limit of 512, while 201 objects, at 404 JSON levels, stay below it and so meet the
    // separate limit of 200 objects.
    const std::string deep = nested(15000), tooDeep = nested(201);
    // A repeated key is reported at the second key, a wrong value at the value, and an unknown key
    // also at its value: " \"colour\": 1" gives column 12. 1e999 does not fit a double; -1e39
    // does, but not the float it is meant for.
    const ErrorCase cases[] = {
        {"15000 levels deep", deep.c_str(), {"scenes/New.json:1:", "nested deeper than 512"}},
        {"201 objects deep", tooDeep.c_str(), {"scenes/New.json:1:", "objects nest deeper than 200 levels"}},
        {"a key twice",
         "{ \"objects\": [ { \"name\": \"A\",\n  \"name\": \"B\" } ] }",
         {"scenes/New.json:2:3: A: key \"name\" given twice in one object"}},
        {"a number too large",
         "{ \"objects\": [ { \"name\": \"Probe\", \"components\": [\n  { \"type\": \"TestLinker\", "
         "\"speed\": 1e999 } ] } ] }",
         {"scenes/New.json:2:", "Probe: TestLinker.speed: number 1e999 is too large"}},
        {"a number too large for a float",
         "{ \"objects\": [ { \"name\": \"Probe\",\n  \"position\": [0, -1e39, 0] } ] }",
         {"scenes/New.json:2:19: Probe: \"position\": number -1e39 is too large"}},
        {"a type the object lacks",
         "{ \"objects\": [ { \"name\": \"Probe\", \"components\": [\n  { \"type\": \"TestLinker\",\n    "
         "\"target\": \"@Probe#TestCounter\" } ] } ] }",
         {"scenes/New.json:3:15: Probe: TestLinker.target: \"@Probe#TestCounter\": the object has no "
          "TestCounter"}},
        {"a type there is not",
         "{ \"objects\": [ { \"name\": \"Probe\", \"components\": [ { \"type\": \"TestLinker\", \"target\": "
         "\"@Probe#NoSuchType\" } ] } ] }",
         {"Probe: TestLinker.target", "unknown component type NoSuchType"}},
        {"a wrong value names its line",
         "{ \"objects\": [\n  { \"name\": \"Probe\", \"components\": [\n    { \"type\": \"TestLinker\", "
         "\"speed\": \"fast\" } ] } ] }",
         {"scenes/New.json:3:38: Probe: TestLinker.speed: expected a number"}},
        {"a negative mass",
         "{ \"objects\": [ { \"name\": \"Probe\", \"components\": [ { \"type\": \"Rigidbody\", \"mass\": -1 "
         "} ] } ] }",
         {"scenes/New.json:1:", "Probe: Rigidbody.mass: a mass cannot be negative, got -1.0"}},
        {"a parse error says its place once",
         "{ \"objects\": [\n  { \"name\": \"A\" },, ] }",
         {"scenes/New.json:2:19: parse error: syntax error while parsing value"}},
        {"an unknown key names its line",
         "{ \"objects\": [\n  { \"name\": \"Root\",\n \"colour\": 1 } ] }",
         {"scenes/New.json:3:12: Root: unknown key \"colour\""}},
    };
    for (const auto& c : cases) {
        // Loaded as "New" because the fragments begin with scenes/New.json.
        const std::string err = w.tryLoad(c.scene, "New");
        ASSERT_FALSE(err.empty()) << c.name;
        for (const auto& m : c.mentions)
            EXPECT_NE(err.find(m), std::string::npos) << c.name << ": " << m << " not in: " << err;
    }
    // The good neighbours: deep but within the limits, a type the object has, a template's root.
    EXPECT_EQ(w.tryLoad(nested(200), "Deep"), "");
    // 3.4e38 lies just below the largest float, about 3.403e38, so the check for numbers that are
    // too large must let it pass.
    EXPECT_EQ(w.tryLoad(R"({ "objects": [ { "name": "Probe", "components": [
        { "type": "TestLinker", "target": "@Probe#TestLinker", "peer": "@Probe#TestLinker", "speed": 3.4e38 },
        { "type": "TestLinker", "target": "$Stone" } ] } ] })",
                        "Good"),
              "");
    EXPECT_EQ(w.engine.sceneName(), "Good");
}

TEST_F(SceneLoad, AByteOrderMarkIsNoPartOfAFile) {
    // The mark is tried on a template as well as on the scene that names it, so both ways of
    // reading a file have to skip it.
    w.put("templates/Marked.json", "\xEF\xBB\xBF{ \"name\": \"Marked\" }");
    EXPECT_EQ(w.tryLoad("\xEF\xBB\xBF{ \"objects\": [ { \"name\": \"A\", \"components\": [ { \"type\": "
                        "\"TestLinker\", \"target\": \"$Marked\" } ] } ] }"),
              "");
    EXPECT_TRUE(w.find("A"));
}

// A file read before, by the start-up check or an earlier load, is built from its text as it is
// now on disk: changed, broken, mended, with its errors at their lines each time.
TEST_F(SceneLoad, AFileReadBeforeIsBuiltFromItsTextAsItIsNow) {
    namespace fs = std::filesystem;
    const fs::path dir = fs::temp_directory_path() / "scene_load_read_before";
    // Clears what a run that ended early may have left, since the removal at the end is not
    // reached after a failed assertion.
    fs::remove_all(dir);
    fs::create_directories(dir / "scenes");
    // The temporary stream closes at the end of the statement, so the text is in the file before
    // the next load reads it. Opening it this way replaces the old content.
    auto write = [&](const std::string& text) { std::ofstream(dir / "scenes" / "House.json") << text; };
    w.engine.setContent(std::make_unique<engine::FolderContent>(dir));
    const std::string kitchen = R"({ "objects": [ { "name": "Kitchen" } ] })";
    write(kitchen);
    // Reads the file once without loading it, so the load that follows already meets a file that
    // was read before.
    ASSERT_FALSE(engine::SceneBuilder(w.engine).check("House"));
    ASSERT_FALSE(w.engine.loadSceneNow("House"));
    EXPECT_TRUE(w.find("Kitchen"));

    write(R"({ "objects": [ { "name": "Hall" } ] })");
    ASSERT_FALSE(w.engine.loadSceneNow("House"));
    EXPECT_FALSE(w.find("Kitchen"));
    EXPECT_TRUE(w.find("Hall"));

    write(
        "{ \"objects\": [\n  { \"name\": \"Hall\",\n    \"components\": [ { \"type\": \"TestLinker\", "
        "\"speed\": \"x\" } ] } ] }");
    // Loaded twice without a change in between: the second failure must give the same message,
    // line included, as the first.
    const auto first = w.engine.loadSceneNow("House");
    const auto again = w.engine.loadSceneNow("House");
    ASSERT_TRUE(first && again);
    EXPECT_NE(first->message.find("House.json:3"), std::string::npos) << first->message;
    EXPECT_EQ(again->message, first->message);

    write("{ \"objects\": [ ");
    EXPECT_TRUE(w.engine.loadSceneNow("House"));
    // The very text of the first load again, after a change and two kinds of damage. Kitchen must
    // be back and Hall, which stayed through the failed loads, must be gone.
    write(kitchen);
    ASSERT_FALSE(w.engine.loadSceneNow("House"));
    EXPECT_TRUE(w.find("Kitchen"));
    EXPECT_FALSE(w.find("Hall"));
    fs::remove_all(dir);
}

}  // namespace
