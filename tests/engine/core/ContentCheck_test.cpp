// The content check: what the files leave out, each finding with the file and line it is about.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/content/ContentCheck.h"
#include "engine/engine.h"
#include "support/Fixture.h"

namespace {

using Strings = std::vector<std::string>;

// Runs engine::checkContent over a small project written into a fixture world and compares the
// complete list of findings with the expected text. Checked builds the good content together with
// what code and plan expect of it. A case then overwrites a file or adds an expectation, and
// check() reads whatever stands at that moment, so the change has to come first. The behaviour
// declared here gives the cases one required and one optional reference to leave unset.
class CheckedHolder : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> target;
    engine::Ref<engine::GameObject> spare;
    static void describe(engine::Schema<CheckedHolder>& s) {
        // optional() applies to the field named just before it, so target stays required: Left,
        // with neither field set, gives one finding, for target.
        s.field("target", &CheckedHolder::target)
            .field("spare", &CheckedHolder::spare)
            .optional("read when there");
    }
};

// Two scenes and a template, and what the code and the plan ask of them: all there.
struct Checked {
    fixture::World w;
    engine::ContentExpectations expect;
    Checked() {
        w.engine.registry().add<CheckedHolder>("TestCheckedHolder");
        w.put("project.json", R"({ "scenes": ["A", "B"] })");
        w.put("scenes/A.json", R"({ "objects": [
  { "name": "Floor", "tag": "floor" },
  { "name": "Wired", "components": [ { "type": "TestCheckedHolder", "target": "@Floor" } ] } ] })");
        w.put("scenes/B.json", R"({ "objects": [ { "name": "Gate", "tag": "gate" } ] })");
        w.put("templates/Crate.json", R"({ "name": "Crate", "tag": "crate", "children": [
  { "name": "Lid" } ] })");
        // Lid and the tag crate exist only in the template, so what templates contain must count
        // as present.
        expect.names = {"Floor", "Lid"};
        expect.tags = {"gate", "crate"};
        // The flag tells a tag (true) from an object name (false); the last string is put in front
        // of the finding.
        expect.planned = {{"Gate", false, "PLAN.md:3"}, {"floor", true, "PLAN.md:4"}};
    }
    Strings check() { return engine::checkContent(w.engine, expect); }
};

TEST(ContentCheck, WholeContentHasNoFinding) {
    Checked t;
    EXPECT_EQ(t.check(), Strings{});
}

// Each fault beside a good neighbour that stays unreported.
TEST(ContentCheck, EachFaultIsReportedWithItsFileAndLine) {
    struct Case {
        const char* what;
        std::function<void(Checked&)> breakIt;
        Strings findings;
    };
    const Case cases[] = {
        {"two objects of one type, each with the same required field unset",
         [](Checked& t) {
             t.w.put("scenes/B.json", R"({ "objects": [
  { "name": "Gate", "tag": "gate" },
  { "name": "Left", "components": [ { "type": "TestCheckedHolder" } ] },
  { "name": "Right", "components": [ { "type": "TestCheckedHolder", "spare": "@Gate" } ] } ] })");
         },
         {"scenes/B.json:3: Left: TestCheckedHolder.target is empty",
          "scenes/B.json:4: Right: TestCheckedHolder.target is empty"}},
        {"a template's object with a required field unset",
         [](Checked& t) {
             t.w.put("templates/Crate.json", R"({ "name": "Crate", "tag": "crate", "children": [
  { "name": "Lid", "components": [ { "type": "TestCheckedHolder" } ] } ] })");
         },
         {"templates/Crate.json:2: Crate/Lid: TestCheckedHolder.target is empty"}},
        {"placed copies of a template, one left with a required field unset, one wired by its entry",
         [](Checked& t) {
             // Hook's target is itself, so the template has no finding of its own; Bare loses the
             // target by the null in its entry.
             t.w.put("templates/Hook.json", R"({ "name": "Hook", "components": [
  { "type": "TestCheckedHolder", "target": "@Hook" } ] })");
             t.w.put("scenes/B.json", R"({ "objects": [
  { "name": "Gate", "tag": "gate", "children": [
    { "template": "$Hook", "name": "Bare", "components": [ { "type": "TestCheckedHolder", "target": null } ] },
    { "template": "$Hook", "name": "Wired", "components": [ { "type": "TestCheckedHolder", "target": "@Gate" } ] },
    { "template": "$Crate", "name": "Box", "children": [ { "name": "Strap", "components": [
      { "type": "TestCheckedHolder" } ] } ] } ] } ] })");
         },
         {"scenes/B.json:3: Gate/Bare: TestCheckedHolder.target is empty",
          "scenes/B.json:5: Gate/Box/Strap: TestCheckedHolder.target is empty"}},
        {"a looked-up tag and name no object has",
         [](Checked& t) {
             // The tag is added before the name, yet the name's finding comes first: the order is
             // the check's, not that of these calls.
             t.expect.tags.push_back("crownest");
             t.expect.names.push_back("BoatParent");
         },
         {"the code looks up an object named \"BoatParent\"; none has that name",
          "the code looks up objects tagged \"crownest\"; none has that tag"}},
        {"a planned object and a planned tag the content lacks",
         [](Checked& t) {
             t.expect.planned.push_back({"Drawbridge", false, "PLAN.md:9"});
             t.expect.planned.push_back({"Gate", true, "PLAN.md:10"});  // a name, but no tag
         },
         {"PLAN.md:9: the plan names an object \"Drawbridge\"; the content has none",
          "PLAN.md:10: the plan names a tag \"Gate\"; the content has none"}},
        {"a scene that does not load",
         [](Checked& t) { t.w.put("scenes/B.json", R"({ "objects": [ { "name": 3 } ] })"); },
         {"scenes/B.json:1:26: (object): \"name\" must be a string",
          "the code looks up objects tagged \"gate\"; none has that tag",
          "PLAN.md:3: the plan names an object \"Gate\"; the content has none"}},
    };
    for (const auto& c : cases) {
        Checked t;
        c.breakIt(t);
        // Whole lists are compared, so an extra finding fails the row too; that is what shows the
        // good neighbours unreported.
        EXPECT_EQ(t.check(), c.findings) << c.what;
    }
}

}  // namespace
