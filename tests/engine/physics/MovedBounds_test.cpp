// A collider moved between steps meets, at the next step, what stands where it stands then,
// whatever queries came between its moves: the bounds a query worked out for it serve the step
// only while it stands where that query found it.
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "PhysicsProbe.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "support/Fixture.h"

using namespace engine;
using physics_test::ContactProbe;

namespace {

// A movable trigger zone far off, a ball floating at the origin and a crate at
// x 10, both asleep; a ray along x 5 meets none of them.
struct MovedWorld : fixture::World {
    MovedWorld() {
        physics_test::registerProbe(engine);
        load(R"({ "objects": [
            { "name": "Zone", "position": [0, 0, 40], "components": [
                { "type": "BoxCollider", "isTrigger": true }, { "type": "ContactProbe" } ] },
            { "name": "Crate", "position": [10, 0, 0], "components": [
                { "type": "BoxCollider" }, { "type": "Rigidbody", "mass": 2, "useGravity": false } ] },
            { "name": "Ball", "position": [0, 0, 0], "components": [
                { "type": "SphereCollider", "radius": 0.5 },
                { "type": "Rigidbody", "useGravity": false } ] } ] })");
        runSeconds(6.0);
    }
    void put(const Vec3& p) { find("Zone")->transform().setPosition(p); }
    void query() { physics::raycast({5, 5, -5}, {0, 0, 1}); }
    bool met(const char* name) {
        return find("Zone")->get<ContactProbe>()->count(std::string("enter ") + name) > 0;
    }
    bool asleep(const char* name) { return find(name)->get<Rigidbody>()->isSleeping(); }
};

TEST(PhysicsMovedBounds, AMovedColliderMeetsWhatStandsWhereItIsAtTheStep) {
    struct Case {
        const char* name;
        std::function<void(MovedWorld&)> between;  // between two steps
        bool ball, crate;                          // the zone entered, at the step
    };
    const Case cases[] = {
        {"moved onto the ball",
         [](MovedWorld& w) {
             w.put({0, 0, 0.5f});
         },
         true, false},
        {"moved onto the ball, then a query",
         [](MovedWorld& w) {
             w.put({0, 0, 0.5f});
             w.query();
         },
         true, false},
        {"moved aside, a query, then onto the ball",
         [](MovedWorld& w) {
             w.put({0, 0, 20});
             w.query();
             w.put({0, 0, 0.5f});
         },
         true, false},
        {"moved onto the ball, a query, then onto the crate",
         [](MovedWorld& w) {
             w.put({0, 0, 0.5f});
             w.query();
             w.put({10, 0, 0.5f});
         },
         false, true},
        {"moved onto the ball, a query, then away, a query",
         [](MovedWorld& w) {
             w.put({0, 0, 0.5f});
             w.query();
             w.put({0, 0, 20});
             w.query();
         },
         false, false},
        {"grown onto the ball after a query found it aside",
         [](MovedWorld& w) {
             w.put({0, 0, 3});
             w.query();
             w.find("Zone")->get<BoxCollider>()->size = {1, 1, 6};
         },
         true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MovedWorld w;
        ASSERT_TRUE(w.asleep("Crate"));
        c.between(w);
        w.engine.step(0.02f);
        w.engine.step(0.02f);
        EXPECT_EQ(w.met("Ball"), c.ball);
        EXPECT_EQ(w.met("Crate"), c.crate);
        // The crate is woken by the move that lands on it, and only by that.
        EXPECT_EQ(w.asleep("Crate"), !c.crate);
    }
}

// Two boxes free to move, A at the origin and B at x 3; the spot lies far from both, a nudge of A
// within the bounds its broadphase leaf has.
const Vec3 kSpot{20, 0, 0};
const Vec3 kNudge{0.005f, 0, 0};

struct AheadWorld : fixture::World {
    AheadWorld() {
        load(R"({ "objects": [
            { "name": "A", "components": [ { "type": "BoxCollider" } ] },
            { "name": "B", "position": [3, 0, 0], "components": [ { "type": "BoxCollider" } ] } ] })");
        runFrames(2);
    }
    void put(const char* name, const Vec3& p) { find(name)->transform().setPosition(p); }
    // What a ray straight down onto `at` meets first, and everything near it.
    std::string seen(const Vec3& at) {
        std::string out = "ray";
        if (auto hit = physics::raycast(at + Vec3(0, 5, 0), {0, -1, 0})) out += " " + hit->gameObject->name;
        out += " | near";
        for (const auto& c : physics::overlapSphere(at, 0.2f)) out += " " + c->gameObject().name;
        return out;
    }
};

// Between steps, queries meet what moved where it stands, whether or not its broadphase bounds
// still hold it: as the step will, once it has put everything there.
TEST(PhysicsMovedBounds, QueriesMeetWhatMovedWhereItStandsAsTheStepWill) {
    struct Case {
        const char* name;
        std::function<void(AheadWorld&)> between;
        Vec3 at;
        const char* seen;
        bool sameAfterStep;  // false where two stand in one place: the step's tree decides then
    };
    const Case cases[] = {
        {"moved far", [](AheadWorld& w) { w.put("A", kSpot); }, kSpot, "ray A | near A", true},
        {"nudged, looked at, then moved far",
         [](AheadWorld& w) {
             w.put("A", kNudge);
             w.seen(kNudge);
             w.put("A", kSpot);
         },
         kSpot, "ray A | near A", true},
        {"moved far, looked at, then back within its bounds",
         [](AheadWorld& w) {
             w.put("A", kSpot);
             w.seen(kSpot);
             w.put("A", kNudge);
             w.seen(kSpot);
         },
         kNudge, "ray A | near A", true},
        {"moved far, looked at, then back: nothing stays there",
         [](AheadWorld& w) {
             w.put("A", kSpot);
             w.seen(kSpot);
             w.put("A", kNudge);
         },
         kSpot, "ray | near", true},
        {"moved far, looked at, and grown there",
         [](AheadWorld& w) {
             w.put("A", kSpot);
             w.seen(kSpot);
             w.find("A")->get<BoxCollider>()->size = {3, 1, 1};
         },
         kSpot + Vec3(1.2f, 0, 0), "ray A | near A", true},
        {"moved far, looked at, and switched off",
         [](AheadWorld& w) {
             w.put("A", kSpot);
             w.seen(kSpot);
             w.find("A")->get<BoxCollider>()->setEnabled(false);
         },
         kSpot, "ray | near", true},
        {"both moved far, one after the other",
         [](AheadWorld& w) {
             w.put("B", kSpot + Vec3(3, 0, 0));
             w.seen(kSpot);
             w.put("A", kSpot);
         },
         kSpot, "ray A | near A", true},
        // A was put ahead first, within its bounds; B, far; then A, onto B. The ray meets both at
        // once and keeps the first it is given: the one put ahead first.
        {"two in one place, the first put ahead found first",
         [](AheadWorld& w) {
             w.put("A", kNudge);
             w.seen(kNudge);
             w.put("B", kSpot);
             w.seen(kSpot);
             w.put("A", kSpot);
         },
         kSpot, "ray A | near A B", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AheadWorld w;
        c.between(w);
        const std::string before = w.seen(c.at);
        EXPECT_EQ(before, c.seen);
        w.engine.step(0.02f);
        if (c.sameAfterStep) {
            EXPECT_EQ(w.seen(c.at), before);
        }
    }
}

}  // namespace
