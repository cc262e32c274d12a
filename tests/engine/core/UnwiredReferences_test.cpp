// The content audit's question of the registry: which reference fields of placed components are
// empty, and which may be.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "support/Fixture.h"

namespace {

// Mixes the kinds of field the audit must tell apart: single references and lists of them, one of
// each marked optional, a reference to another component, and a float that can't be empty.
class UnwiredHolder : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> needed;
    engine::Ref<engine::GameObject> spare;
    engine::Ref<UnwiredHolder> peer;
    std::vector<engine::Ref<engine::GameObject>> items;
    std::vector<engine::Ref<engine::GameObject>> extras;
    float speed = 1.0f;

    // Each optional() marks the field registered just before it, so the order of this chain
    // matters: moving a field() in between would hand the reason to the wrong field. The tests
    // also expect the findings of one component in this order.
    static void describe(engine::Schema<UnwiredHolder>& s) {
        s.field("needed", &UnwiredHolder::needed)
            .field("spare", &UnwiredHolder::spare)
            .optional("read only when it is there")
            .field("peer", &UnwiredHolder::peer)
            .field("items", &UnwiredHolder::items)
            .field("extras", &UnwiredHolder::extras)
            .optional("may hold none")
            .field("speed", &UnwiredHolder::speed);
    }
};

std::vector<std::string> unwiredTexts(const std::vector<engine::UnwiredReference>& found) {
    std::vector<std::string> out;
    for (const auto& u : found) out.push_back(u.text());
    return out;
}

// Registers the type before a test loads any JSON, since the scenes and templates below name it by
// the string "UnwiredHolder".
struct UnwiredReferences : ::testing::Test {
    fixture::World w;
    UnwiredReferences() { w.engine.registry().add<UnwiredHolder>("UnwiredHolder"); }
};

TEST_F(UnwiredReferences, NameEachEmptyRequiredFieldWithItsObjectAndPassOverOptionalOnes) {
    // Wired fills its required fields and leaves spare and extras out, so it must yield nothing.
    // Bare is inactive and sets no field, which shows that inactive objects are audited too. Holes
    // writes an explicit null, which must count the same as a field left out.
    w.load(R"({ "objects": [
        { "name": "Wired", "components": [ { "type": "UnwiredHolder", "needed": "@Wired/Part",
            "peer": "@Wired#UnwiredHolder", "items": ["@Wired/Part", "@Wired"] } ],
          "children": [ { "name": "Part" } ] },
        { "name": "Bare", "active": false, "components": [ { "type": "UnwiredHolder" } ] },
        { "name": "Holes", "components": [ { "type": "UnwiredHolder", "needed": null,
            "peer": "@Wired#UnwiredHolder", "items": ["@Wired", null] } ] } ] })");
    // The whole list is compared, so order and absence both count: objects come as in the scene,
    // and neither spare nor extras may appear. List items are numbered from zero, so the null
    // after "@Wired" is item 1.
    EXPECT_EQ(unwiredTexts(engine::unwiredReferences(w.engine)),
              (std::vector<std::string>{
                  "Bare: UnwiredHolder.needed is empty", "Bare: UnwiredHolder.peer is empty",
                  "Bare: UnwiredHolder.items is an empty list", "Holes: UnwiredHolder.needed is empty",
                  "Holes: UnwiredHolder.items is item 1 is empty"}));
    const auto found = engine::unwiredReferences(w.engine);
    // Stops the test here when nothing was found, as found[0] below would read past the end of an
    // empty vector.
    ASSERT_FALSE(found.empty());
    EXPECT_EQ(found[0].object, "Bare");
    EXPECT_EQ(found[0].type, "UnwiredHolder");
    EXPECT_EQ(found[0].field, "needed");
    // The reason stays with the field, for whoever lists the optional ones.
    const engine::TypeInfo* info = w.engine.registry().find("UnwiredHolder");
    EXPECT_EQ(info->field("spare")->optionalBecause, "read only when it is there");
    EXPECT_EQ(info->field("needed")->optionalBecause, "");
    // For a field that holds no reference, unwired tests false, which tells it apart from a
    // required reference whose optionalBecause is also empty.
    EXPECT_FALSE(info->field("speed")->unwired);
}

TEST_F(UnwiredReferences, AReferenceWhoseTargetIsGoneIsUnwiredAgain) {
    w.load(R"({ "objects": [
        { "name": "Holder", "components": [ { "type": "UnwiredHolder", "needed": "@Target",
            "peer": "@Holder#UnwiredHolder", "items": ["@Target"] } ] },
        { "name": "Target" } ] })");
    EXPECT_TRUE(engine::unwiredReferences(w.engine).empty());
    // The audit is asked again only after a frame has run; nothing is claimed about the references
    // between destroy and that frame. Holder's peer points to Holder itself, so it stays wired.
    w.engine.destroy(*w.find("Target"));
    w.runFrames(1);
    // The list keeps its slot when the target goes: it still has one entry, so the finding names
    // item 0 rather than an empty list.
    EXPECT_EQ(unwiredTexts(engine::unwiredReferences(w.engine)),
              (std::vector<std::string>{"Holder: UnwiredHolder.needed is empty",
                                        "Holder: UnwiredHolder.items is item 0 is empty"}));
}

TEST_F(UnwiredReferences, AStoredTemplateIsAuditedOverItsWholeTree) {
    // Crate's own holder is fully wired and the inactive child Lid sets only needed, so both
    // findings must come from below the root, with a path that starts at the template's own name.
    w.put("templates/Crate.json", R"({ "name": "Crate", "components": [
        { "type": "UnwiredHolder", "needed": "@Crate/Lid", "peer": "@Crate/Lid#UnwiredHolder",
          "items": ["@Crate"] } ],
        "children": [ { "name": "Lid", "active": false, "components": [ { "type": "UnwiredHolder",
            "needed": "@Crate" } ] } ] })");
    w.load(R"({ "objects": [] })");
    std::string error;
    engine::GameObject* crate = w.engine.templateObject("Crate", &error);
    ASSERT_NE(crate, nullptr) << error;
    EXPECT_EQ(unwiredTexts(engine::unwiredReferences(*crate)),
              (std::vector<std::string>{"Crate/Lid: UnwiredHolder.peer is empty",
                                        "Crate/Lid: UnwiredHolder.items is an empty list"}));
}

class UnwiredBadMarks : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> target;
    float speed = 1.0f;
};

// Each case opens a new Schema on the same TypeInfo, so no schema has a field from an earlier case
// to attach its mark to.
TEST(UnwiredReferencesMarks, AnOptionalMarkNeedsAReferenceFieldBeforeItAndAReason) {
    engine::TypeInfo info;
    info.name = "UnwiredBadMarks";
    engine::Schema<UnwiredBadMarks> first(info);
    EXPECT_THROW(first.optional("no field yet"), std::logic_error);
    engine::Schema<UnwiredBadMarks> plain(info);
    EXPECT_THROW(plain.field("speed", &UnwiredBadMarks::speed).optional("a number is never empty"),
                 std::logic_error);
    engine::Schema<UnwiredBadMarks> reasonless(info);
    EXPECT_THROW(reasonless.field("target", &UnwiredBadMarks::target).optional(""), std::logic_error);
    engine::Schema<UnwiredBadMarks> good(info);
    EXPECT_NO_THROW(good.field("target", &UnwiredBadMarks::target).optional("looked up when empty"));
    // By now target has been described twice into info, first by the schema whose empty reason
    // threw and then by this one. The lookup must give the entry that carries the reason.
    EXPECT_EQ(info.field("target")->optionalBecause, "looked up when empty");
}

}  // namespace
