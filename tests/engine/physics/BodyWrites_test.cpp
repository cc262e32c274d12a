// What game code writes to a body, or asks of it, between two steps reaches the next step even
// when nothing else in the world changed: the body sleeps, no transform was written, and the step
// has only the body's own fields and requests to go by.
#include <functional>

#include <gtest/gtest.h>

#include "engine/physics/Physics.h"
#include "support/Fixture.h"

using namespace engine;

namespace {

// A 2 kg box floating without gravity, asleep, alone: nothing but what a row writes is dirty.
struct AsleepWorld : fixture::World {
    AsleepWorld() {
        load(R"({ "objects": [ { "name": "B", "components": [ { "type": "BoxCollider" },
            { "type": "Rigidbody", "mass": 2, "useGravity": false } ] } ] })");
        runSeconds(3.0);
    }
    Rigidbody& body() { return *find("B")->get<Rigidbody>().get(); }
    Vec3 position() { return find("B")->transform().position(); }
    float turned() { return glm::angle(find("B")->transform().rotation()); }
};

struct WriteCase {
    const char* name;
    std::function<void(Rigidbody&)> write;
    std::function<void(AsleepWorld&)> check;  // after one step
};

TEST(BodyWrites, AWriteToASleepingBodyIsTakenByTheNextStep) {
    const WriteCase cases[] = {
        {"velocity",
         [](Rigidbody& b) {
             b.velocity = {0, 0, 3};
         },
         [](AsleepWorld& w) {
             EXPECT_NEAR(w.body().velocity.z, 3.0f, 1e-4f);
             EXPECT_NEAR(w.position().z, 0.06f, 1e-4f);
         }},
        {"angular velocity",
         [](Rigidbody& b) {
             b.angularVelocity = {0, 2, 0};
         },
         [](AsleepWorld& w) {
             EXPECT_NEAR(w.body().angularVelocity.y, 2.0f, 0.01f);
             EXPECT_GT(w.turned(), 0.03f);
         }},
        {"gravity on", [](Rigidbody& b) { b.useGravity = true; },
         [](AsleepWorld& w) { EXPECT_NEAR(w.body().velocity.y, -9.81f * 0.02f, 1e-3f); }},
        {"drag, with a velocity",
         [](Rigidbody& b) {
             b.drag = 10.0f;
             b.velocity = {0, 0, 3};
         },
         [](AsleepWorld& w) { EXPECT_LT(w.body().velocity.z, 2.9f); }},
        {"heavier, then pushed",
         [](Rigidbody& b) {
             b.mass = 4.0f;
             b.addForce({0, 0, 4}, ForceMode::Impulse);
         },
         [](AsleepWorld& w) { EXPECT_NEAR(w.body().velocity.z, 1.0f, 1e-3f); }},
        {"rotation frozen, then twisted",
         [](Rigidbody& b) {
             b.freezeRotation = true;
             b.addTorque({0, 10, 0}, ForceMode::VelocityChange);
         },
         [](AsleepWorld& w) { EXPECT_EQ(w.turned(), 0.0f); }},
        // A kinematic body's velocity is its motion: the one written with the switch is not used.
        {"made kinematic, with a velocity",
         [](Rigidbody& b) {
             b.isKinematic = true;
             b.velocity = {0, 0, 3};
         },
         [](AsleepWorld& w) {
             EXPECT_EQ(w.position(), Vec3(0.0f));
             EXPECT_EQ(w.body().velocity, Vec3(0.0f));
         }},
        // Requests, drained by the step.
        {"pushed",
         [](Rigidbody& b) {
             b.addForce({0, 0, 4}, ForceMode::Impulse);
         },
         [](AsleepWorld& w) { EXPECT_NEAR(w.body().velocity.z, 2.0f, 1e-3f); }},
        {"twisted",
         [](Rigidbody& b) {
             b.addTorque({0, 2, 0}, ForceMode::VelocityChange);
         },
         [](AsleepWorld& w) { EXPECT_GT(w.turned(), 0.03f); }},
        {"blown away",
         [](Rigidbody& b) {
             b.addExplosionForce(4.0f, {-1, 0, 0}, 0.0f, 0.0f, ForceMode::VelocityChange);
         },
         [](AsleepWorld& w) { EXPECT_NEAR(w.body().velocity.x, 4.0f, 1e-3f); }},
        {"woken", [](Rigidbody& b) { b.wakeUp(); },
         [](AsleepWorld& w) { EXPECT_FALSE(w.body().isSleeping()); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        AsleepWorld w;
        ASSERT_TRUE(w.body().isSleeping());
        c.write(w.body());
        w.engine.step(0.02f);
        c.check(w);
    }
}

// A request is drained once: the step after it adds nothing more, and a later one is heard again.
TEST(BodyWrites, ARequestIsTakenOnceAndTheNextIsHeardAgain) {
    AsleepWorld w;
    Rigidbody& b = w.body();
    b.addForce({0, 0, 4}, ForceMode::Impulse);
    w.engine.step(0.02f);
    w.engine.step(0.02f);
    EXPECT_NEAR(b.velocity.z, 2.0f, 1e-3f);
    b.addForce({0, 0, -4}, ForceMode::Impulse);
    w.engine.step(0.02f);
    EXPECT_NEAR(b.velocity.z, 0.0f, 1e-3f);
}

}  // namespace
