// The step walks every overlapping pair; a pair asleep on both sides only keeps what it found. A
// pair one of whose sides wakes, by a push, a write or a collider coming next to it, is computed in
// the step it wakes, among pairs that go on sleeping around it; a pair that leaves the broad phase
// and comes back is found afresh.
#include <functional>
#include <map>

#include <gtest/gtest.h>

#include "PhysicsProbe.h"
#include "support/Fixture.h"

using namespace engine;
using physics_test::ContactProbe;
using physics_test::KeepsStays;

namespace pair_walk {

using Events = std::vector<std::string>;

// Two crates side by side on a floor, a third on the left one, all in a zone; a quiet zone and a
// switched-off one round the right crate, a zone aside. Everything settles and sleeps.
struct StackWorld : fixture::World {
    StackWorld() {
        physics_test::registerProbe(engine);
        load(R"({ "objects": [
            { "name": "Floor", "static": true, "position": [0, -0.5, 0], "components": [
                { "type": "BoxCollider", "size": [20, 1, 20] } ] },
            { "name": "Zone", "static": true, "position": [0, 1, 0], "components": [
                { "type": "BoxCollider", "isTrigger": true, "size": [6, 4, 4] }, { "type": "ContactProbe" } ] },
            { "name": "Later", "static": true, "position": [1.5, 0.5, 0], "components": [
                { "type": "BoxCollider", "isTrigger": true, "size": [2, 2, 2], "enabled": false },
                { "type": "ContactProbe" } ] },
            { "name": "Aside", "static": true, "position": [8, 0.5, 0], "components": [
                { "type": "BoxCollider", "isTrigger": true, "size": [2, 2, 2] }, { "type": "ContactProbe" } ] },
            { "name": "Base", "position": [-1.5, 0.5, 0], "components": [
                { "type": "BoxCollider", "size": [1, 1, 1] }, { "type": "Rigidbody", "mass": 2 },
                { "type": "ContactProbe" }, { "type": "KeepsStays" } ] },
            { "name": "Top", "position": [-1.5, 1.5, 0], "components": [
                { "type": "BoxCollider", "size": [1, 1, 1] }, { "type": "Rigidbody", "mass": 1 },
                { "type": "ContactProbe" }, { "type": "KeepsStays" } ] },
            { "name": "Right", "position": [1.5, 0.5, 0], "components": [
                { "type": "BoxCollider", "size": [1, 1, 1] }, { "type": "Rigidbody", "mass": 2 },
                { "type": "ContactProbe" } ] } ] })");
        runSeconds(4.0);  // the crates settle and sleep
        steps(3);         // and their pairs rest
    }
    ContactProbe& probe(const char* name) { return *find(name)->get<ContactProbe>().get(); }
    Rigidbody& body(const char* name) { return *find(name)->get<Rigidbody>().get(); }
    void steps(int n) {
        for (int i = 0; i < n; ++i) engine.step(0.02f);
    }
    void clear() {
        for (const char* name : {"Zone", "Later", "Aside", "Base", "Top", "Right"}) probe(name).clear();
        for (const char* name : {"Base", "Top"}) find(name)->get<KeepsStays>()->stays.clear();
    }
};

std::vector<Events> operator+(std::vector<Events> a, const std::vector<Events>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

TEST(PhysicsPairWalk, APairWhoseSideWakesIsComputedInTheStepItWakes) {
    using Steps = std::vector<Events>;
    struct Row {
        const char* what;
        std::function<void(StackWorld&, int)> before;  // each of three steps
        std::map<std::string, Steps> heard;            // by probe, step by step
        bool rightSleeps = true;                       // the crate a row may leave alone
    };
    const Events zoneStays = {"stay Base", "stay Top", "stay Right"};
    const Events baseStays = {"cstay Floor", "stay Zone", "cstay Top"};
    const Events rightStays = {"cstay Floor", "stay Zone"};
    auto at = [](int when, std::function<void(StackWorld&)> f) {
        return [when, f](StackWorld& w, int step) {
            if (step == when) f(w);
        };
    };
    const Row rows[] = {
        {"nothing changes",
         [](StackWorld&, int) {},
         {{"Zone", {zoneStays, zoneStays, zoneStays}},
          {"Base", {baseStays, baseStays, baseStays}},
          {"Top", Steps(3, {"stay Zone", "cstay Base"})},
          {"Right", {rightStays, rightStays, rightStays}}}},
        {"the top crate thrown up",
         at(0,
            [](StackWorld& w) {
                w.body("Top").addForce({0, 6, 0}, ForceMode::VelocityChange);
            }),
         {{"Zone", {zoneStays, zoneStays, zoneStays}},
          {"Base", {baseStays, {"cstay Floor", "stay Zone", "cexit Top"}, {"cstay Floor", "stay Zone"}}},
          {"Top", {{"stay Zone", "cstay Base"}, {"stay Zone", "cexit Base"}, {"stay Zone"}}},
          {"Right", {rightStays, rightStays, rightStays}}}},
        {"the top crate written into the zone aside",
         at(0,
            [](StackWorld& w) {
                w.find("Top")->transform().setPosition({8, 0.5f, 0});
            }),
         {{"Zone", Steps{{"stay Base", "stay Right", "exit Top"}} + Steps(2, {"stay Base", "stay Right"})},
          {"Aside", {{"enter Top", "stay Top"}, {"stay Top"}, {"stay Top"}}},
          {"Base", Steps{{"cstay Floor", "stay Zone", "cexit Top"}} + Steps(2, rightStays)},
          {"Right", {rightStays, rightStays, rightStays}}}},
        {"a zone switched on round the right crate",
         at(0, [](StackWorld& w) { w.find("Later")->get<BoxCollider>()->setEnabled(true); }),
         {{"Later", {{"enter Right", "stay Right"}, {"stay Right"}, {"stay Right"}}},
          {"Zone", {zoneStays, zoneStays, zoneStays}},
          {"Right", Steps{{"enter Later", "cstay Floor", "stay Zone", "stay Later"}} +
                        Steps(2, {"cstay Floor", "stay Zone", "stay Later"})},
          {"Base", {baseStays, baseStays, baseStays}}}},
        {"the right crate's collider off for a step, then on",
         [](StackWorld& w, int step) {
             if (step < 2) w.find("Right")->get<BoxCollider>()->setEnabled(step == 1);
         },
         {{"Zone",
           {{"stay Base", "stay Top"}, {"enter Right", "stay Base", "stay Top", "stay Right"}, zoneStays}},
          {"Right", {{}, {"center Floor", "enter Zone", "cstay Floor", "stay Zone"}, rightStays}},
          {"Base", {baseStays, baseStays, baseStays}}},
         false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        StackWorld w;
        for (const char* name : {"Base", "Top", "Right"}) ASSERT_TRUE(w.body(name).isSleeping()) << name;
        std::map<std::string, Steps> heard;
        for (int step = 0; step < 3; ++step) {
            w.clear();
            row.before(w, step);
            w.steps(1);
            for (const auto& [name, events] : row.heard) heard[name].push_back(w.probe(name.c_str()).events);
        }
        for (const auto& [name, steps] : row.heard) EXPECT_EQ(heard[name], steps) << name;
        EXPECT_EQ(w.body("Right").isSleeping(), row.rightSleeps);
    }
}

// A pair that goes on asleep reports the collision it was built with; the one a push woke is
// built afresh in that very step, with the velocity the push gave.
TEST(PhysicsPairWalk, AWokenPairIsBuiltAfreshWhileTheSleepingOnesKeepTheirs) {
    StackWorld w;
    auto& base = *w.find("Base")->get<KeepsStays>().get();
    w.clear();
    w.steps(1);
    ASSERT_EQ(base.stays.size(), 2u);  // the floor, the top crate
    const Collision asleepFloor = base.stays[0];
    const Collision asleepTop = base.stays[1];
    EXPECT_EQ(asleepTop.relativeVelocity, Vec3(0.0f));
    w.clear();
    w.body("Top").addForce({3, 0, 0}, ForceMode::VelocityChange);
    w.steps(1);
    ASSERT_EQ(base.stays.size(), 2u);
    EXPECT_EQ(base.stays[0].gameObject.get(), w.find("Floor").get());
    EXPECT_EQ(base.stays[1].gameObject.get(), w.find("Top").get());
    EXPECT_NE(base.stays[1].relativeVelocity, asleepTop.relativeVelocity);
    EXPECT_GT(std::abs(base.stays[1].relativeVelocity.x), 1.0f);
    ASSERT_EQ(base.stays[0].contacts.size(), asleepFloor.contacts.size());
    for (size_t i = 0; i < asleepFloor.contacts.size(); ++i) {
        EXPECT_EQ(base.stays[0].contacts[i].point, asleepFloor.contacts[i].point);
        EXPECT_EQ(base.stays[0].contacts[i].separation, asleepFloor.contacts[i].separation);
    }
    EXPECT_TRUE(w.body("Right").isSleeping());
}

}  // namespace pair_walk
