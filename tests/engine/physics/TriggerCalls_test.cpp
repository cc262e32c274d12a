// Calls wired to a trigger's entries: the name and tag filters, one call an entry, template copies
// calling their own targets, and a wiring error that names the operation.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Api.h"
#include "support/Fixture.h"

using namespace engine;

namespace {

// Checks that operations wired in scene data run when a collider enters a trigger zone. Counter is
// the target: it records what reached it, and describe publishes the names "hit" and "take" that
// the JSON wiring refers to. CallWorld registers Counter, loads a scene and drives a kinematic
// body through a zone at the origin, after which a test reads the counter or the wired body.
// Counts add up across passes within one world, so expected values after a second pass include the
// first.
class Counter : public Behaviour {
public:
    int hits = 0;
    std::vector<int> args;
    void hit() { ++hits; }
    void take(int n) { args.push_back(n); }
    static void describe(Schema<Counter>& s) { s.op("hit", &Counter::hit).op("take", &Counter::take); }
};

struct CallWorld : fixture::World {
    // The type must be registered before load, because the scenes and the template name "Counter"
    // as a component.
    CallWorld() { engine.registry().add<Counter>("Counter"); }
    // Both the object and its component are dereferenced unchecked, so the scene must hold an
    // object of that name with a Counter.
    Counter& counter(const std::string& name = "Counter") { return *find(name)->get<Counter>().get(); }
    // Puts the mover inside the zone for one step, then far away for one step.
    void passThrough(const std::string& mover) {
        // The first step at the origin makes the entry and the second keeps the body inside, so a
        // call repeated on stay would show as an extra hit. The last step, at z = 50, lets the
        // overlap end; without it the next pass would not be a new entry.
        find(mover)->transform().setPosition({0, 0, 0});
        engine.step(0.02f);
        engine.step(0.02f);
        find(mover)->transform().setPosition({0, 0, 50});
        engine.step(0.02f);
    }
};

// The filters are spliced in just before "onEnter", so the text must be empty or end with a comma
// to keep the JSON valid. Stone and Other share a tag but not a name, and both start well outside
// the zone, which reaches 1 m from the origin.
std::string triggerCallsZoneScene(const std::string& filters) {
    return R"({ "objects": [
    { "name": "Counter", "components": [ { "type": "Counter" } ] },
    { "name": "Zone", "static": true, "components": [
        { "type": "BoxCollider", "isTrigger": true, "size": [2, 2, 2] },
        { "type": "TriggerCalls", )" +
           filters + R"( "onEnter": [ { "target": "@Counter#Counter", "op": "hit" },
                                       { "target": "@Counter#Counter", "op": "take", "arg": 7 } ] } ] },
    { "name": "Stone", "tag": "stone", "position": [0, 0, 20], "components": [
        { "type": "SphereCollider", "radius": 0.2 }, { "type": "Rigidbody", "isKinematic": true } ] },
    { "name": "Other", "tag": "stone", "position": [0, 0, 30], "components": [
        { "type": "SphereCollider", "radius": 0.2 }, { "type": "Rigidbody", "isKinematic": true } ] }
] })";
}

TEST(TriggerCalls, EachEntryCallsTheWiredOperationsOnceInOrder) {
    CallWorld w;
    w.load(triggerCallsZoneScene(""));
    w.passThrough("Stone");
    EXPECT_EQ(w.counter().hits, 1) << "a stay is not an entry";
    EXPECT_EQ(w.counter().args, std::vector<int>{7});
    w.passThrough("Other");
    w.passThrough("Stone");
    EXPECT_EQ(w.counter().hits, 3);
}

TEST(TriggerCalls, FiltersLetOnlyTheNamedOrTaggedColliderThrough) {
    struct Case {
        const char* filters;
        int afterStone, afterOther;
    };
    // Both counts are running totals: the tag "stone" alone gives 1 after Stone and 2 after Other.
    // When a name and a tag are given, both must match, so "Stone" with "wood" lets neither
    // through.
    const Case cases[] = {
        {R"("otherName": "Stone",)", 1, 1},
        {R"("otherTag": "stone",)", 1, 2},
        {R"("otherTag": "Stone",)", 0, 0},  // tags are case-sensitive
        {R"("otherName": "Other", "otherTag": "stone",)", 0, 1},
        {R"("otherName": "Stone", "otherTag": "wood",)", 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.filters);
        // A new world for each case starts the counter at zero again.
        CallWorld w;
        w.load(triggerCallsZoneScene(c.filters));
        w.passThrough("Stone");
        EXPECT_EQ(w.counter().hits, c.afterStone);
        w.passThrough("Other");
        EXPECT_EQ(w.counter().hits, c.afterOther);
    }
}

TEST(TriggerCalls, AConditionLetsTheCallsRunOnlyWhileItsObjectCarriesTheTag) {
    CallWorld w;
    w.load(R"({ "objects": [
    { "name": "Counter", "components": [ { "type": "Counter" } ] },
    { "name": "Door", "tag": "doorlocked" },
    { "name": "Zone", "static": true, "components": [
        { "type": "BoxCollider", "isTrigger": true, "size": [2, 2, 2] },
        { "type": "TriggerCalls", "whenObject": "@Door", "whenTag": "doorclosed",
          "onEnter": [ { "target": "@Counter#Counter", "op": "hit" } ] } ] },
    { "name": "Stone", "position": [0, 0, 20], "components": [
        { "type": "SphereCollider", "radius": 0.2 }, { "type": "Rigidbody", "isKinematic": true } ] } ] })");
    w.passThrough("Stone");
    EXPECT_EQ(w.counter().hits, 0) << "the door does not carry the tag yet";
    w.find("Door")->tag = "doorclosed";
    w.passThrough("Stone");
    EXPECT_EQ(w.counter().hits, 1);
    w.find("Door")->tag = "doorClosed";
    w.passThrough("Stone");
    EXPECT_EQ(w.counter().hits, 1) << "the tag is compared exactly";
    // The matching tag is put back first, so that the door's absence is the only thing left to
    // stop the call.
    w.find("Door")->tag = "doorclosed";
    destroy(w.find("Door"));
    w.engine.step(0.02f);
    w.passThrough("Stone");
    EXPECT_EQ(w.counter().hits, 1) << "a condition object that is gone holds nothing";
}

TEST(TriggerCalls, AHeldBodyIsLetGoByItsWiredCall) {
    CallWorld w;
    w.load(R"({ "objects": [
    { "name": "Arrow", "position": [0, 5, 0], "components": [
        { "type": "BoxCollider", "size": [0.1, 0.1, 0.5] }, { "type": "Rigidbody", "isKinematic": true } ] },
    { "name": "Zone", "static": true, "components": [
        { "type": "BoxCollider", "isTrigger": true, "size": [2, 2, 2] },
        { "type": "TriggerCalls", "onEnter": [ { "target": "@Arrow#Rigidbody", "op": "setKinematic", "arg": false } ] } ] },
    { "name": "Stone", "position": [0, 0, 20], "components": [
        { "type": "SphereCollider", "radius": 0.2 }, { "type": "Rigidbody", "isKinematic": true } ] } ] })");
    // The arrow hangs at y = 5, clear of the zone's top at y = 1, so only the stone can trigger
    // the call.
    for (int i = 0; i < 20; ++i) w.engine.step(0.02f);
    EXPECT_FLOAT_EQ(w.find("Arrow")->transform().position().y, 5.0f) << "held until the call";
    w.passThrough("Stone");
    for (int i = 0; i < 20; ++i) w.engine.step(0.02f);
    // Twenty steps last 0.4 s, in which a free fall at 9.8 m/s² covers about 0.8 m, enough to pass
    // 4.5.
    EXPECT_LT(w.find("Arrow")->transform().position().y, 4.5f);
}

TEST(TriggerCalls, ACopiedTargetWithinATemplateIsTheCopysOwn) {
    CallWorld w;
    w.put("templates/Board.json", R"({ "name": "Board", "components": [
        { "type": "Counter" },
        { "type": "BoxCollider", "isTrigger": true, "size": [2, 2, 2] },
        { "type": "TriggerCalls", "onEnter": [ { "target": "@Board#Counter", "op": "hit" } ] } ] })");
    w.load(R"({ "objects": [
        { "name": "Holder", "components": [ { "type": "Counter" } ] },
        { "name": "Stone", "position": [0, 0, 20], "components": [
            { "type": "SphereCollider", "radius": 0.2 }, { "type": "Rigidbody", "isKinematic": true } ] } ] })");
    // The copy stands at the origin because passThrough sends the stone there.
    auto copy =
        instantiate(Ref<GameObject>(w.engine.templateObject("Board")), Vec3(0, 0, 0), Quat(1, 0, 0, 0));
    ASSERT_TRUE(copy);
    w.passThrough("Stone");
    EXPECT_EQ(copy->get<Counter>()->hits, 1);
}

TEST(TriggerCalls, AWiringToAnUnknownOperationIsALoadErrorNamingIt) {
    CallWorld w;
    // Counter describes only "hit" and "take", so "miss" cannot be resolved. The zone needs no
    // collider, since the error comes from loading and no step is run.
    const std::string error = w.tryLoad(R"({ "objects": [
        { "name": "Counter", "components": [ { "type": "Counter" } ] },
        { "name": "Zone", "components": [
            { "type": "TriggerCalls", "onEnter": [ { "target": "@Counter#Counter", "op": "miss" } ] } ] } ] })");
    EXPECT_NE(error.find("miss"), std::string::npos) << error;
    EXPECT_NE(error.find("onEnter"), std::string::npos) << error;
}

}  // namespace
