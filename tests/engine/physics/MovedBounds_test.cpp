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

}  // namespace
