// A collider or body that moves wakes what sleeps where it stands, and nothing else: the sleeping
// bodies' bounds are met as the broadphase holds them at that moment, however they came there in
// the same step (moved while asleep, rebuilt, woken by an earlier move, asleep only since).
#include <functional>

#include <gtest/gtest.h>

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "support/Fixture.h"

using namespace engine;

namespace {

// Two boxes floating without gravity and a kinematic box, all asleep; two static zones far off.
struct WakeWorld : fixture::World {
    WakeWorld() {
        load(R"({ "objects": [
            { "name": "Crate", "position": [0, 0, 0], "components": [
                { "type": "BoxCollider" }, { "type": "Rigidbody", "mass": 2, "useGravity": false } ] },
            { "name": "Far", "position": [10, 0, 0], "components": [
                { "type": "BoxCollider" }, { "type": "Rigidbody", "mass": 2, "useGravity": false } ] },
            { "name": "Pusher", "position": [5, 0, 0], "components": [
                { "type": "BoxCollider" }, { "type": "Rigidbody", "isKinematic": true } ] },
            { "name": "Zone", "static": true, "position": [0, 0, 20], "components": [
                { "type": "BoxCollider", "isTrigger": true } ] },
            { "name": "Zone2", "static": true, "position": [0, 0, 30], "components": [
                { "type": "BoxCollider", "isTrigger": true } ] } ] })");
        runSeconds(6.0);
    }
    Rigidbody& body(const char* name) { return *find(name)->get<Rigidbody>().get(); }
    void put(const char* name, const Vec3& p) { find(name)->transform().setPosition(p); }
};

struct WakeCase {
    const char* name;
    std::function<void(WakeWorld&)> write;  // between two steps
    bool crate, far;                        // asleep after the step
};

TEST(PhysicsWakeAround, AMoveWakesWhatSleepsWhereItStandsAndNothingElse) {
    const WakeCase cases[] = {
        {"a zone moved onto the crate",
         [](WakeWorld& w) {
             w.put("Zone", {0, 0, 0.5f});
         },
         false, true},
        {"a zone moved where nothing sleeps",
         [](WakeWorld& w) {
             w.put("Zone", {0, 0, -5});
         },
         true, true},
        {"both zones moved onto the crate, the second finding it awake",
         [](WakeWorld& w) {
             w.put("Zone", {0, 0, 0.5f});
             w.put("Zone2", {0, 0, -0.5f});
         },
         false, true},
        {"a zone moved onto the crate, looked at by a query, then onto the far box",
         [](WakeWorld& w) {
             w.put("Zone", {0, 0, 0.5f});
             physics::raycast({0, 5, 0}, {0, -1, 0});
             w.put("Zone", {10, 0, 0.5f});
         },
         true, false},
        // The crate's bounds move while it sleeps, after a zone's move has looked at what sleeps;
        // the pusher, asleep, then wakes what sleeps where it stood.
        {"the crate moved asleep into the pusher's place, the pusher then moving away",
         [](WakeWorld& w) {
             w.put("Zone", {0, 0, -5});
             w.body("Crate").movePosition({5, 0, 0.9f});
             w.body("Pusher").movePosition({5, 0, -3});
         },
         false, true},
        {"the pusher moving away from where nothing sleeps",
         [](WakeWorld& w) {
             w.put("Zone", {0, 0, -5});
             w.body("Crate").movePosition({0, 0, 3});
             w.body("Pusher").movePosition({5, 0, -3});
         },
         true, true},
        // Rebuilt in the same step as the zone's move over the far box: it re-enters the broadphase.
        {"the crate rebuilt while a zone moves onto the far box",
         [](WakeWorld& w) {
             w.find("Crate")->get<BoxCollider>()->size = {1, 2, 1};
             w.put("Zone", {10, 0, 0.5f});
         },
         false, false},
        {"the crate written to a new place, and a zone moved onto where it went",
         [](WakeWorld& w) {
             w.put("Crate", {0, 0, 6});
             w.put("Zone", {0, 0, 6.5f});
             w.put("Zone2", {0, 0, 0.5f});
         },
         false, true},
    };
    for (const WakeCase& c : cases) {
        SCOPED_TRACE(c.name);
        WakeWorld w;
        ASSERT_TRUE(w.body("Crate").isSleeping());
        ASSERT_TRUE(w.body("Far").isSleeping());
        c.write(w);
        w.engine.step(0.02f);
        EXPECT_EQ(w.body("Crate").isSleeping(), c.crate);
        EXPECT_EQ(w.body("Far").isSleeping(), c.far);
    }
}

// Asleep only since an earlier step: each step looks again at what sleeps.
TEST(PhysicsWakeAround, ABodyAsleepAgainIsFoundByTheNextMove) {
    WakeWorld w;
    w.body("Far").wakeUp();
    w.engine.step(0.02f);
    ASSERT_FALSE(w.body("Far").isSleeping());
    w.put("Zone", {10, 0, 3});  // near nothing: the step's look finds the far box awake
    w.engine.step(0.02f);
    w.runSeconds(3.0);
    ASSERT_TRUE(w.body("Far").isSleeping());
    w.put("Zone", {10, 0, 0.5f});
    w.engine.step(0.02f);
    EXPECT_FALSE(w.body("Far").isSleeping());
    EXPECT_TRUE(w.body("Crate").isSleeping());
}

}  // namespace
