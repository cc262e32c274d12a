// A kinematic body that stands still falls asleep as a dynamic one does, with the triggers it
// carries: what rests on it may sleep too, and every pair goes on reporting as it did. Moved again
// in any way (its transform, a move at the step, a shape within it), it wakes, and so does what
// rests on it.
#include <gtest/gtest.h>

#include "PhysicsProbe.h"
#include "support/Fixture.h"

using namespace engine;
using physics_test::ContactProbe;

namespace {

// A shelf (a kinematic body) holding a board and a sensor (a trigger of its own), with a crate
// on the board; the board lies in a zone and the sensor around a post.
struct ShelfWorld : fixture::World {
    ShelfWorld() {
        physics_test::registerProbe(engine);
        load(R"({ "objects": [
            { "name": "Floor", "static": true, "position": [0, -0.5, 0], "components": [
                { "type": "BoxCollider", "size": [40, 1, 40] } ] },
            { "name": "Zone", "static": true, "position": [0, 1, 0], "components": [
                { "type": "BoxCollider", "isTrigger": true, "size": [3, 1, 3] }, { "type": "ContactProbe" } ] },
            { "name": "Post", "static": true, "position": [0.8, 1, 0.8], "components": [
                { "type": "BoxCollider", "size": [0.1, 0.1, 0.1] } ] },
            { "name": "Shelf", "position": [0, 1, 0], "components": [
                { "type": "Rigidbody", "isKinematic": true }, { "type": "ContactProbe" } ],
              "children": [
                { "name": "Board", "components": [ { "type": "BoxCollider", "size": [2, 0.2, 2] } ] },
                { "name": "Sensor", "position": [0.8, 0, 0.8], "components": [
                    { "type": "SphereCollider", "isTrigger": true, "radius": 0.3 } ] } ] },
            { "name": "Crate", "position": [0, 1.61, 0], "components": [
                { "type": "BoxCollider", "size": [1, 1, 1] }, { "type": "Rigidbody", "mass": 2 },
                { "type": "ContactProbe" } ] } ] })");
    }
    ContactProbe& probe(const char* name) { return *find(name)->get<ContactProbe>().get(); }
    Rigidbody& crate() { return *find("Crate")->get<Rigidbody>().get(); }
    void steps(int n) {
        for (int i = 0; i < n; ++i) engine.step(0.02f);
    }
    void clear() {
        for (const char* n : {"Zone", "Shelf", "Crate"}) probe(n).clear();
    }
};

TEST(PhysicsRestingKinematic, AStillShelfAndItsCrateSleepAndGoOnReporting) {
    ShelfWorld w;
    w.runSeconds(6.0);
    // The shelf no longer keeps the crate on it awake.
    EXPECT_TRUE(w.crate().isSleeping());
    w.clear();
    w.steps(10);
    EXPECT_EQ(w.probe("Zone").count("stay Board"), 10);
    EXPECT_EQ(w.probe("Shelf").count("stay Zone"), 20);  // the board and the sensor
    EXPECT_EQ(w.probe("Shelf").count("stay Post"), 10);
    EXPECT_EQ(w.probe("Shelf").count("cstay Crate"), 10);
    EXPECT_EQ(w.probe("Crate").count("cstay Board"), 10);
    EXPECT_EQ(w.probe("Zone").count("exit Board") + w.probe("Shelf").count("exit Post") +
                  w.probe("Crate").count("cexit Board"),
              0);
    EXPECT_TRUE(w.crate().isSleeping());
    EXPECT_EQ(w.find("Shelf")->get<Rigidbody>()->velocity, Vec3(0.0f));
}

TEST(PhysicsRestingKinematic, AShelfMovedAgainWakesAndReports) {
    enum How { Written, MovedAtTheStep, ShapeWithin };
    struct Case {
        const char* what;
        How how;
        const char* moved;  // the object moved 5 m east
        bool boardLeaves, sensorLeaves;
    };
    const Case cases[] = {
        {"the shelf written", Written, "Shelf", true, true},
        {"the shelf moved at the step", MovedAtTheStep, "Shelf", true, true},
        {"the board slid within the still shelf", ShapeWithin, "Shelf/Board", true, false},
        {"the sensor slid within the still shelf", ShapeWithin, "Shelf/Sensor", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ShelfWorld w;
        w.runSeconds(6.0);
        ASSERT_TRUE(w.crate().isSleeping());
        w.clear();
        auto moved = w.find(c.moved);
        if (c.how == Written)
            moved->transform().setPosition({5, 1, 0});
        else if (c.how == MovedAtTheStep)
            moved->get<Rigidbody>()->movePosition({5, 1, 0});
        else
            moved->transform().setLocalPosition({5, 0, 0});
        w.steps(1);
        EXPECT_EQ(w.probe("Zone").count("exit Board"), c.boardLeaves ? 1 : 0);
        // A trigger of its own follows its body's move at the step a step later, as it always has.
        w.steps(c.how == MovedAtTheStep ? 1 : 0);
        EXPECT_EQ(w.probe("Shelf").count("exit Post"), c.sensorLeaves ? 1 : 0);
        // The crate, its board gone from under it, wakes and falls to the floor.
        EXPECT_EQ(w.crate().isSleeping(), !c.boardLeaves);
        w.runSeconds(2.0);
        EXPECT_EQ(w.probe("Crate").count("cexit Board"), c.boardLeaves ? 1 : 0);
        EXPECT_EQ(w.probe("Crate").count("center Floor"), c.boardLeaves ? 1 : 0);
        EXPECT_EQ(w.find("Crate")->transform().position().y < 1.0f, c.boardLeaves);
    }
}

TEST(PhysicsRestingKinematic, APairLetTouchAgainWhileBothSidesSleepIsFoundAtTheNextStep) {
    for (const bool byLayers : {false, true}) {
        SCOPED_TRACE(byLayers ? "by layers" : "by the pair");
        ShelfWorld w;
        w.find("Zone")->layer = 8;
        w.find("Shelf/Board")->layer = 9;
        auto& zone = *w.find("Zone")->get<BoxCollider>().get();
        auto& board = *w.find("Shelf/Board")->get<BoxCollider>().get();
        auto ignore = [&](bool on) {
            if (byLayers)
                physics::world()->ignoreLayerCollision(8, 9, on);
            else
                physics::ignoreCollision(zone, board, on);
        };
        ignore(true);
        w.runSeconds(6.0);
        EXPECT_EQ(w.probe("Zone").count("stay Board"), 0);
        ignore(false);
        w.clear();
        w.steps(1);
        EXPECT_EQ(w.probe("Zone").count("enter Board"), 1);
        EXPECT_EQ(w.probe("Zone").count("stay Board"), 1);
    }
}

}  // namespace

namespace {

// A collider moved about wakes a sleeping body only where it comes to overlap it.
TEST(PhysicsRestingKinematic, AColliderMovedBesideASleepingCrateLeavesItAsleepAndOntoItWakesIt) {
    fixture::World w;
    w.load(R"({ "objects": [
        { "name": "Floor", "static": true, "position": [0, -0.5, 0], "components": [
            { "type": "BoxCollider", "size": [40, 1, 40] } ] },
        { "name": "Crate", "position": [0, 0.5, 0], "components": [
            { "type": "BoxCollider" }, { "type": "Rigidbody" } ] },
        { "name": "Block", "position": [10, 0.5, 0], "components": [ { "type": "BoxCollider" } ] } ] })");
    w.runSeconds(4.0);
    auto crate = w.find("Crate")->get<Rigidbody>();
    ASSERT_TRUE(crate->isSleeping());
    auto block = w.find("Block");
    block->transform().setPosition({2.5f, 0.5f, 0});
    w.engine.step(0.02f);
    EXPECT_TRUE(crate->isSleeping());
    block->transform().setPosition({0.8f, 0.5f, 0});
    w.engine.step(0.02f);
    EXPECT_FALSE(crate->isSleeping());
}

}  // namespace
