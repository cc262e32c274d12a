// Static colliders sleep as Bullet's own static bodies do: a pair of a static collider and a body
// asleep rests, and still reports every step as it did when it was last computed. A static collider
// built or moved meets what sleeps around it at the next step.
#include <gtest/gtest.h>

#include "PhysicsProbe.h"
#include "support/Fixture.h"

using namespace engine;
using physics_test::ContactProbe;

namespace {

struct SleepWorld : fixture::World {
    SleepWorld() {
        physics_test::registerProbe(engine);
        load(R"({ "objects": [
            { "name": "Floor", "static": true, "position": [0, -0.5, 0], "components": [
                { "type": "BoxCollider", "size": [20, 1, 20] } ] },
            { "name": "Zone", "static": true, "position": [0, 0.5, 0], "components": [
                { "type": "BoxCollider", "isTrigger": true, "size": [3, 3, 3] }, { "type": "ContactProbe" } ] },
            { "name": "Later", "static": true, "position": [0, 0.5, 0], "components": [
                { "type": "BoxCollider", "isTrigger": true, "size": [2, 2, 2], "enabled": false },
                { "type": "ContactProbe" } ] },
            { "name": "Aside", "static": true, "position": [6, 0.5, 0], "components": [
                { "type": "BoxCollider", "isTrigger": true, "size": [1, 1, 1] }, { "type": "ContactProbe" } ] },
            { "name": "Crate", "position": [0, 0.6, 0], "components": [
                { "type": "BoxCollider", "size": [1, 1, 1] }, { "type": "Rigidbody", "mass": 2 },
                { "type": "ContactProbe" } ] } ] })");
        runSeconds(4.0);  // the crate settles and sleeps
    }
    ContactProbe& probe(const char* name) { return *find(name)->get<ContactProbe>().get(); }
    void steps(int n) {
        for (int i = 0; i < n; ++i) engine.step(0.02f);
    }
};

TEST(PhysicsSleepingPairs, ABodyAsleepGoesOnStayingInTheZoneAndOnTheFloor) {
    SleepWorld w;
    ASSERT_TRUE(w.find("Crate")->get<Rigidbody>()->isSleeping());
    w.probe("Zone").events.clear();
    w.probe("Crate").events.clear();
    w.steps(10);
    EXPECT_EQ(w.probe("Zone").count("stay Crate"), 10);
    EXPECT_EQ(w.probe("Crate").count("stay Zone"), 10);
    EXPECT_EQ(w.probe("Crate").count("cstay Floor"), 10);
    EXPECT_EQ(w.probe("Zone").count("exit Crate") + w.probe("Crate").count("cexit Floor"), 0);
    EXPECT_TRUE(w.find("Crate")->get<Rigidbody>()->isSleeping());
}

TEST(PhysicsSleepingPairs, AStaticZoneSwitchedOnOrMovedAroundASleepingBodyFindsIt) {
    SleepWorld w;
    ASSERT_TRUE(w.find("Crate")->get<Rigidbody>()->isSleeping());
    w.find("Later")->get<BoxCollider>()->setEnabled(true);
    w.steps(3);
    EXPECT_EQ(w.probe("Later").count("enter Crate"), 1);
    EXPECT_EQ(w.probe("Later").count("stay Crate"), 3);
    // Moved over the crate, it is found there; moved off again, the pair ends.
    w.find("Aside")->transform().setPosition({0, 0.5, 0});
    w.steps(3);
    EXPECT_EQ(w.probe("Aside").count("enter Crate"), 1);
    EXPECT_EQ(w.probe("Aside").count("stay Crate"), 3);
    w.find("Aside")->transform().setPosition({6, 0.5, 0});
    w.steps(2);
    EXPECT_EQ(w.probe("Aside").count("exit Crate"), 1);
    EXPECT_EQ(w.probe("Later").count("exit Crate"), 0);
}

}  // namespace
