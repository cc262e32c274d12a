// Trigger pairs whose sides have not moved since the last step keep their last answer: they go on
// staying while nothing moves, and any motion on either side (the zone, the body, or a shape moving
// within a body that stands still) is seen at the next step. Solid pairs report all their points.
#include <gtest/gtest.h>

#include "PhysicsProbe.h"
#include "support/Fixture.h"

using namespace engine;
using physics_test::ContactProbe;

namespace {

struct IdleWorld : fixture::World {
    IdleWorld() {
        physics_test::registerProbe(engine);
        load(R"({ "objects": [
            { "name": "Zone", "position": [0, 0, 0], "components": [
                { "type": "BoxCollider", "isTrigger": true, "size": [2, 2, 2] }, { "type": "ContactProbe" } ] },
            { "name": "Arm", "position": [-3, 0, 0], "components": [
                { "type": "Rigidbody", "isKinematic": true } ],
              "children": [ { "name": "Hand", "position": [0, 0, 0], "components": [
                { "type": "BoxCollider", "size": [0.5, 0.5, 0.5] } ] } ] }
        ] })");
        runFrames(3);
    }
    ContactProbe& zone() { return *find("Zone")->get<ContactProbe>().get(); }
    void stepFrames(int n) {
        for (int i = 0; i < n; ++i) engine.step(0.02f);
    }
};

TEST(PhysicsIdleTriggers, AnIdlePairStaysEveryStepUntilEitherSideMoves) {
    struct Case {
        const char* what;
        const char* moved;  // the object written to end the overlap
        Vec3 to;
        bool local;
    };
    // Each move leaves a 3 cm gap: the bounds still overlap, so only the narrow phase can tell.
    const Case cases[] = {
        {"the body leaves", "Arm", {-1.72f, 0, 0}, false},
        {"the zone leaves", "Zone", {-1.28f, 0, 0}, false},
        // The arm stands still; its shape moves within it.
        {"a shape moves within the still body", "Arm/Hand", {4.28f, 0, 0}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        IdleWorld w;
        EXPECT_TRUE(w.zone().events.empty());
        // The hand reaches into the zone while the arm stays where it is.
        w.find("Arm/Hand")->transform().setLocalPosition({3, 0, 0});
        w.stepFrames(1);
        EXPECT_EQ(w.zone().events, (std::vector<std::string>{"enter Hand", "stay Hand"}));
        w.stepFrames(5);  // nothing moves
        EXPECT_EQ(w.zone().count("stay Hand"), 6);
        EXPECT_EQ(w.zone().count("exit Hand"), 0);

        auto moved = w.find(c.moved);
        if (c.local)
            moved->transform().setLocalPosition(c.to);
        else
            moved->transform().setPosition(c.to);
        w.stepFrames(1);
        EXPECT_EQ(w.zone().events.back(), "exit Hand");
        w.stepFrames(3);
        EXPECT_EQ(w.zone().count("exit Hand"), 1);
        EXPECT_EQ(w.zone().count("stay Hand"), 6);
        EXPECT_EQ(w.zone().count("enter Hand"), 1);
    }
}

// What an idle pair kept is let go with the pair, or when its rules change while nothing moves: the
// pair goes quiet, and once let back is found afresh, never from what the old pair kept.
TEST(PhysicsIdleTriggers, AnIdlePairLetGoAndLetBackIsFoundAfresh) {
    struct Case {
        const char* what;
        void (*letGo)(IdleWorld&);
        void (*letBack)(IdleWorld&);
    };
    static auto hand = [](IdleWorld& w) -> Collider& {
        return *w.find("Arm/Hand")->get<BoxCollider>().get();
    };
    static auto zone = [](IdleWorld& w) -> Collider& { return *w.find("Zone")->get<BoxCollider>().get(); };
    const Case cases[] = {
        // The pair removed, and a new one made at the same two objects, standing where they stood.
        {"the hand's collider disabled and enabled", [](IdleWorld& w) { hand(w).setEnabled(false); },
         [](IdleWorld& w) { hand(w).setEnabled(true); }},
        {"the pair ignored and let back",
         [](IdleWorld& w) { w.engine.module<PhysicsWorld>()->ignoreCollision(hand(w), zone(w)); },
         [](IdleWorld& w) { w.engine.module<PhysicsWorld>()->ignoreCollision(hand(w), zone(w), false); }},
        {"the hand's layer one the zone's ignores, and back",
         [](IdleWorld& w) {
             w.engine.module<PhysicsWorld>()->ignoreLayerCollision(0, 5);
             w.find("Arm/Hand")->layer = 5;
         },
         [](IdleWorld& w) { w.find("Arm/Hand")->layer = 0; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        IdleWorld w;
        w.find("Arm/Hand")->transform().setLocalPosition({3, 0, 0});
        w.stepFrames(3);
        ASSERT_EQ(w.zone().count("stay Hand"), 3);
        c.letGo(w);
        w.zone().clear();
        w.stepFrames(2);
        EXPECT_TRUE(w.zone().events.empty()) << "a pair let go is told nothing more";
        c.letBack(w);
        w.zone().clear();
        w.stepFrames(2);
        EXPECT_EQ(w.zone().events, (std::vector<std::string>{"enter Hand", "stay Hand", "stay Hand"}));
        // Then the hand leaves: the new pair's answer follows it.
        w.find("Arm")->transform().setPosition({-1.72f, 0, 0});
        w.zone().clear();
        w.stepFrames(2);
        EXPECT_EQ(w.zone().events, (std::vector<std::string>{"exit Hand"}));
    }
}

}  // namespace

// A solid pair's report carries every point of its manifold, not just the first.
TEST(PhysicsContactPoints, ACrateRestingFlatReportsAPointAtEachCorner) {
    fixture::World w;
    physics_test::registerProbe(w.engine);
    w.load(R"({ "objects": [
        { "name": "Floor", "static": true, "position": [0, -0.5, 0], "components": [
            { "type": "BoxCollider", "size": [20, 1, 20] } ] },
        { "name": "Crate", "position": [0, 1, 0], "components": [
            { "type": "BoxCollider", "size": [1, 1, 1] }, { "type": "Rigidbody", "mass": 2 },
            { "type": "ContactProbe" } ] } ] })");
    w.runSeconds(2.0);
    const auto& probe = *w.find("Crate")->get<ContactProbe>().get();
    ASSERT_FALSE(probe.collisions.empty());
    const Collision& last = probe.collisions.back();
    EXPECT_EQ(last.contacts.size(), 4u);
    for (const ContactPoint& p : last.contacts) {
        EXPECT_NEAR(std::abs(p.point.x), 0.5f, 0.05f);
        EXPECT_NEAR(std::abs(p.point.z), 0.5f, 0.05f);
    }
}

// Turns off whatever stays in its trigger.
struct DisablesWhatStays : Behaviour {
    void onTriggerStay(Collider& other) override { other.setEnabled(false); }
};

// A side whose collider a report has just disabled hears nothing more of that pair.
TEST(PhysicsContactReports, ASideDisabledByTheOtherSidesReportHearsNothingMore) {
    fixture::World w;
    physics_test::registerProbe(w.engine);
    w.engine.registry().add<DisablesWhatStays>("DisablesWhatStays");
    w.load(R"({ "objects": [
        { "name": "Zone", "components": [
            { "type": "BoxCollider", "isTrigger": true, "size": [2, 2, 2] }, { "type": "DisablesWhatStays" } ] },
        { "name": "Mover", "components": [
            { "type": "Rigidbody", "isKinematic": true }, { "type": "ContactProbe" } ],
          "children": [ { "name": "Feeler", "components": [ { "type": "SphereCollider", "radius": 0.25 } ] } ] }
    ] })");
    w.engine.step(0.02f);
    const auto& probe = *w.find("Mover")->get<ContactProbe>().get();
    EXPECT_EQ(probe.events, (std::vector<std::string>{"enter Zone"}));
    EXPECT_FALSE(w.find("Mover/Feeler")->get<SphereCollider>()->enabled());
}
