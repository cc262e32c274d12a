// Pairs are followed whether or not anyone listens: a listener added while its pairs touch hears
// them stay, with their points, and hears them end, and is never told of an enter it was not there
// for.
#include <gtest/gtest.h>

#include "PhysicsProbe.h"
#include "support/Fixture.h"

using namespace engine;
using physics_test::ContactProbe;

namespace {

// Writes down how many points each stay report carries.
struct CountsPoints : Behaviour {
    std::vector<size_t> points;

protected:
    void onCollisionStay(const Collision& c) override { points.push_back(c.contacts.size()); }
};

TEST(PhysicsListeningReports, AListenerAddedWhilePairsTouchHearsThemStayAndEnd) {
    fixture::World w;
    physics_test::registerProbe(w.engine);
    w.engine.registry().add<CountsPoints>("CountsPoints");
    w.load(R"({ "objects": [
        { "name": "Floor", "static": true, "position": [0, -0.5, 0], "components": [
            { "type": "BoxCollider", "size": [20, 1, 20] } ] },
        { "name": "Zone", "static": true, "position": [10, 0.5, 0], "components": [
            { "type": "BoxCollider", "isTrigger": true, "size": [3, 3, 3] } ] },
        { "name": "Crate", "position": [0, 0.6, 0], "components": [
            { "type": "BoxCollider", "size": [1, 1, 1] }, { "type": "Rigidbody", "mass": 2 } ] } ] })");
    w.runSeconds(1.0);  // the crate settles, nobody listening
    // The zone comes over it, goes and comes again: every kind of report has found nobody.
    auto zone = w.find("Zone");
    for (float x : {0.0f, 10.0f, 0.0f}) {
        zone->transform().setPosition({x, 0.5f, 0});
        w.engine.step(0.02f);
    }

    auto crate = w.find("Crate");
    auto& heard = *crate->add<ContactProbe>().get();
    auto& points = *crate->add<CountsPoints>().get();
    w.engine.step(0.02f);
    EXPECT_EQ(heard.events, (std::vector<std::string>{"cstay Floor", "stay Zone"}));
    EXPECT_EQ(points.points, (std::vector<size_t>{4}));

    // The zone's listener comes as the zone goes: both hear the pair end.
    auto& zoneHeard = *zone->add<ContactProbe>().get();
    zone->transform().setPosition({10, 0.5, 0});
    heard.clear();
    w.engine.step(0.02f);
    EXPECT_EQ(zoneHeard.events, (std::vector<std::string>{"exit Crate"}));
    EXPECT_EQ(heard.events, (std::vector<std::string>{"cstay Floor", "exit Zone"}));
}

// What a side hears is kept while nothing on its objects changes: a collider that passes from a
// body nobody on which listens to one whose object listens is heard there from the next step, and
// a listener that goes is told nothing more.
TEST(PhysicsListeningReports, WhatASideHearsFollowsItsBodyAndItsListeners) {
    fixture::World w;
    physics_test::registerProbe(w.engine);
    w.load(R"({ "objects": [
        { "name": "Zone", "static": true, "components": [
            { "type": "BoxCollider", "isTrigger": true, "size": [4, 4, 4] } ] },
        { "name": "Deaf", "components": [ { "type": "Rigidbody", "isKinematic": true } ], "children": [
            { "name": "Feeler", "components": [ { "type": "SphereCollider", "radius": 0.2 } ] } ] },
        { "name": "Listening", "position": [0, 1, 0], "components": [
            { "type": "Rigidbody", "isKinematic": true }, { "type": "ContactProbe" } ] } ] })");
    w.runFrames(3);
    auto& listening = *w.find("Listening")->get<ContactProbe>().get();
    EXPECT_EQ(listening.count("stay Zone"), 0) << "its own object is outside the zone";
    w.find("Listening")->transform().setPosition({0, 10, 0});
    w.engine.step(0.02f);
    listening.clear();

    // The feeler goes over to the listening body, where it stands, still in the zone.
    w.find("Feeler")->transform().setParent(&w.find("Listening")->transform(), true);
    w.find("Feeler")->transform().setPosition({0, 0.5f, 0});
    w.engine.step(0.02f);
    w.engine.step(0.02f);
    EXPECT_GE(listening.count("stay Zone"), 1) << "the feeler's pair is heard on its new body's object";

    // A second listener on the feeler itself hears it too; once it is gone the body's goes on alone.
    auto feelerProbe = w.find("Feeler")->add<ContactProbe>();
    w.engine.step(0.02f);
    EXPECT_EQ(feelerProbe->count("stay Zone"), 1);
    engine::destroy(*feelerProbe);
    listening.clear();
    w.engine.step(0.02f);
    EXPECT_EQ(listening.count("stay Zone"), 1);
}

// A side found deaf to trigger reports costs none, and is heard from the step after a listener
// comes to it, on the collider's object or on its body's: what a side hears is kept for a step only.
TEST(PhysicsListeningReports, ASideNobodyHeardIsHeardTheStepAfterAListenerComes) {
    for (const char* on : {"Zone", "Arm", "Arm/Feeler"}) {
        SCOPED_TRACE(on);
        fixture::World w;
        physics_test::registerProbe(w.engine);
        w.load(R"({ "objects": [
            { "name": "Zone", "static": true, "components": [
                { "type": "BoxCollider", "isTrigger": true, "size": [4, 4, 4] } ] },
            { "name": "Arm", "components": [ { "type": "Rigidbody", "isKinematic": true } ], "children": [
                { "name": "Feeler", "components": [ { "type": "SphereCollider", "radius": 0.2 } ] } ] } ] })");
        // Long enough for the colliders and the body to be found deaf to trigger reports.
        for (int i = 0; i < 30; ++i) w.engine.step(0.02f);
        auto probe = w.find(on)->add<ContactProbe>();
        w.engine.step(0.02f);
        w.engine.step(0.02f);
        EXPECT_EQ(probe->count(std::string(on) == "Zone" ? "stay Feeler" : "stay Zone"), 2);
    }
}

}  // namespace

namespace {

// Reports come in the order the pairs' colliders were made, whatever order the pairs began in,
// and as pairs come and go, one for another within a step.
TEST(PhysicsReportOrder, StaysComeInTheCollidersOrderAsPairsComeAndGo) {
    fixture::World w;
    physics_test::registerProbe(w.engine);
    std::string feelers;
    for (const char* name : {"A", "B", "C", "D"})
        feelers += std::string(R"(, { "name": ")") + name + R"(", "position": [20, 0, 0], "components": [
            { "type": "Rigidbody", "isKinematic": true }, { "type": "SphereCollider", "radius": 0.2 } ] })";
    w.load(R"({ "objects": [ { "name": "Zone", "components": [
        { "type": "BoxCollider", "isTrigger": true, "size": [4, 4, 4] }, { "type": "ContactProbe" } ] })" +
           feelers + "] }");
    w.runFrames(2);
    auto& zone = *w.find("Zone")->get<ContactProbe>().get();
    struct Move {
        std::vector<const char*> in, out;
        std::vector<std::string> stays;
    };
    const Move moves[] = {
        {{"D"}, {}, {"stay D"}},
        {{"C"}, {}, {"stay C", "stay D"}},
        {{"A"}, {}, {"stay A", "stay C", "stay D"}},
        {{"B"}, {"A"}, {"stay B", "stay C", "stay D"}},
        {{"A"}, {"D"}, {"stay A", "stay B", "stay C"}},
    };
    float x = -1.5f;
    for (const Move& m : moves) {
        for (const char* name : m.in) w.find(name)->transform().setPosition({x += 0.5f, 0, 0});
        for (const char* name : m.out) w.find(name)->transform().setPosition({20, 0, 0});
        zone.clear();
        w.engine.step(0.02f);
        std::vector<std::string> stays;
        for (const auto& e : zone.events)
            if (e.rfind("stay ", 0) == 0) stays.push_back(e);
        EXPECT_EQ(stays, m.stays);
    }
}

}  // namespace
