// A dynamic body shows after each step where the simulation has it and how fast it goes: one that
// slept through the step stays as it was, and one that slept into it and was woken in it, or
// given a velocity before it, shows its motion from that step on.
#include <functional>

#include <gtest/gtest.h>

#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "support/Fixture.h"

using namespace engine;

namespace {

constexpr float kStep = 0.02f;

// A box asleep on the ground, a heavy ball falling from high above onto its edge, and a second
// box asleep off to the side.
struct SleepWorld : fixture::World {
    SleepWorld() {
        load(R"({ "objects": [
            { "name": "Ground", "static": true, "position": [0, -0.5, 0], "components": [
                { "type": "BoxCollider", "size": [40, 1, 40] } ] },
            { "name": "Box", "position": [0, 0.5, 0], "components": [
                { "type": "BoxCollider" }, { "type": "Rigidbody" } ] },
            { "name": "Side", "position": [8, 0.5, 0], "components": [
                { "type": "BoxCollider" }, { "type": "Rigidbody" } ] },
            { "name": "Ball", "layer": 8, "position": [0.45, 60, 0], "components": [
                { "type": "SphereCollider", "radius": 0.3 }, { "type": "Rigidbody", "mass": 20 } ] } ] })");
        while (!(body("Box").isSleeping() && body("Side").isSleeping())) engine.step(kStep);
    }
    Rigidbody& body(const char* name) { return *find(name)->get<Rigidbody>().get(); }
    Vec3 at(const char* name) { return find(name)->transform().position(); }
};

// The body stands where the simulation has it: a ray down through its centre meets its top face
// (turned with it) where its transform puts that face. The ball is left out of the ray.
void expectWhereTheWorldHasIt(SleepWorld& w, const char* name) {
    const Transform& t = w.find(name)->transform();
    const Vec3 up = t.rotation() * Vec3(0, 1, 0);
    ASSERT_GT(up.y, 0.5f);
    const auto hit = physics::raycast(t.position() + Vec3(0, 5, 0), {0, -1, 0}, 10.0f, ~(1 << 8));
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(hit->gameObject->name, name);
    EXPECT_NEAR(hit->point.y, t.position().y + 0.5f / up.y, 1e-3f);
}

TEST(PhysicsAsleepThroughAStep, ASleepingBodyShowsWhereItIsAndHowFastItGoes) {
    SleepWorld w;
    const Vec3 side = w.at("Side");
    // The ball comes down on the sleeping box. The step that wakes it (the ball near) already
    // moves it a little, as gravity and the ground's push never cancel exactly; the ball's blow
    // comes after.
    int moving = 0;
    bool woken = false;
    for (int i = 0; i < 400 && moving < 30; ++i) {
        w.engine.step(kStep);
        expectWhereTheWorldHasIt(w, "Box");
        if (!woken && !w.body("Box").isSleeping()) {
            woken = true;
            EXPECT_NE(w.body("Box").velocity, Vec3(0.0f));
        }
        if (w.body("Box").velocity != Vec3(0.0f)) ++moving;
    }
    ASSERT_TRUE(woken);
    ASSERT_EQ(moving, 30);
    // Through all that the box to the side slept, and stood where it was.
    EXPECT_TRUE(w.body("Side").isSleeping());
    EXPECT_EQ(w.at("Side"), side);
    EXPECT_EQ(w.body("Side").velocity, Vec3(0.0f));
}

TEST(PhysicsAsleepThroughAStep, WhatIsWrittenOnASleepingBodyTakesHoldAtTheNextStep) {
    struct Case {
        const char* name;
        std::function<void(Rigidbody&)> write;
        bool asleep;  // after the step
    };
    const Case cases[] = {
        {"nothing", [](Rigidbody&) {}, true},
        {"a velocity",
         [](Rigidbody& b) {
             b.velocity = {0, 2, 1};
         },
         false},
        {"a spin",
         [](Rigidbody& b) {
             b.angularVelocity = {0, 3, 0};
         },
         false},
        {"a push",
         [](Rigidbody& b) {
             b.addForce({0, 0, 300});
         },
         false},
        {"a wake-up", [](Rigidbody& b) { b.wakeUp(); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SleepWorld w;
        const Vec3 start = w.at("Side");
        const Quat turn = w.find("Side")->transform().rotation();
        c.write(w.body("Side"));
        w.engine.step(kStep);
        EXPECT_EQ(w.body("Side").isSleeping(), c.asleep);
        if (c.asleep) {
            EXPECT_EQ(w.at("Side"), start);
            EXPECT_EQ(w.find("Side")->transform().rotation(), turn);
            EXPECT_EQ(w.body("Side").velocity, Vec3(0.0f));
        }
        if (!c.asleep) {
            EXPECT_NE(w.body("Side").velocity, Vec3(0.0f));
        }
        for (int i = 0; i < 5; ++i) {
            expectWhereTheWorldHasIt(w, "Side");
            w.engine.step(kStep);
        }
    }
}

}  // namespace
