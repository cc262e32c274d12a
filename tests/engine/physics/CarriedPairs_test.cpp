// A pair whose manifold the step's narrow phase passed over (both sides asleep, or a trigger pair
// standing idle) keeps its last state, and reports on from it. Whatever that state hangs on lets it
// go: each row changes one thing under pairs at rest and expects the reports a pair built afresh
// gives.
#include <functional>
#include <map>

#include <gtest/gtest.h>

#include "PhysicsProbe.h"
#include "support/Fixture.h"

using namespace engine;
using physics_test::ContactProbe;
using physics_test::KeepsStays;

namespace {

// Its bottom starts at 0.6 - 0.5 = 0.1 above the floor's top at y 0, so the crate drops a little,
// then comes to rest with its centre near 0.5, well inside both zones.
constexpr const char* kCrate = R"(
    { "name": "Crate", "position": [0, 0.6, 0], "components": [
        { "type": "BoxCollider", "size": [1, 1, 1] }, { "type": "Rigidbody", "mass": 2 },
        { "type": "ContactProbe" } ] })";

// A floor, a zone listened to and a quiet one over it, and `resting` (the crate), settled.
struct RestWorld : fixture::World {
    // `resting` is spliced in as the last entry of the objects array, after a comma already
    // written, so it must be one whole JSON object with no comma of its own. The probe type is
    // registered before the load because the scene names it.
    explicit RestWorld(const std::string& resting = kCrate) {
        physics_test::registerProbe(engine);
        load(R"({ "objects": [
            { "name": "Floor", "static": true, "position": [0, -0.5, 0], "components": [
                { "type": "BoxCollider", "size": [20, 1, 20] } ] },
            { "name": "Zone", "static": true, "layer": 3, "position": [0, 0.5, 0], "components": [
                { "type": "BoxCollider", "isTrigger": true, "size": [3, 3, 3] }, { "type": "ContactProbe" } ] },
            { "name": "Quiet", "static": true, "position": [0, 0.5, 0], "components": [
                { "type": "BoxCollider", "isTrigger": true, "size": [3, 3, 3] } ] },)" +
             resting + "] }");
        // Layer 3 is the Zone's and nothing in the scene is on 5. A row that writes 5 to the Crate
        // therefore cuts off the Zone alone, while the Floor and the Quiet zone go on reporting.
        engine.module<PhysicsWorld>()->ignoreLayerCollision(3, 5);
        runSeconds(4.0);  // the body settles and sleeps
        steps(3);         // and its pairs rest
    }
    ContactProbe* probe(const char* name) { return find(name)->get<ContactProbe>().get(); }
    BoxCollider& box(const char* name) { return *find(name)->get<BoxCollider>().get(); }
    // Counts exact fixed steps, since the rows compare whole event lists and one step more or less
    // would change them.
    void steps(int n) {
        for (int i = 0; i < n; ++i) engine.step(0.02f);
    }
};

using Events = std::vector<std::string>;

// Joins two lists end to end, in the order they are heard. The left one is taken by value, so
// shared lists such as `resting` are not changed by it.
Events operator+(Events a, const Events& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

TEST(PhysicsCarriedPairs, PairsAtRestAreLetGoWhenWhatTheyHangOnChanges) {
    struct Row {
        const char* what;
        // Runs after the probes are cleared. A change may step the world itself, and what is heard
        // then counts too: a change with one step of its own gives lists for four steps, not
        // three.
        std::function<void(RestWorld&)> change;
        std::map<std::string, Events> heard;  // by probe, over the change and three steps
    };
    // What the Crate hears in one step at rest: the collision first, then the two triggers. The
    // order matters, as the lists are compared element by element.
    const Events resting = {"cstay Floor", "stay Zone", "stay Quiet"};
    const Events zoneGone = {"cstay Floor", "stay Quiet"};
    auto times = [](const Events& step, int n) {
        Events all;
        for (int i = 0; i < n; ++i) all.insert(all.end(), step.begin(), step.end());
        return all;
    };
    // The zone stands at `x` for one step, and back.
    auto awayForAFrame = [](float x) {
        // `x` is captured by value because the returned function runs long after this call has
        // ended. The Zone reaches 1.5 to each side and the Crate 0.5, so at x = 10 the near face
        // is at 8.5, and at x = 2.015 it is at 0.515, only 0.015 clear of the Crate.
        return [x](RestWorld& w) {
            w.find("Zone")->transform().setPosition({x, 0.5f, 0});
            w.steps(1);
            w.find("Zone")->transform().setPosition({0, 0.5f, 0});
        };
    };
    // Four steps. In the one away, the Crate's remaining stays come before the exit. In the one
    // back, the enter comes before that step's stays, so the Zone hears an enter and a stay in the
    // same step, then two more stays.
    const std::map<std::string, Events> awayAndBack = {
        {"Zone", {"exit Crate", "enter Crate", "stay Crate", "stay Crate", "stay Crate"}},
        {"Crate", Events{"cstay Floor", "stay Quiet", "exit Zone", "enter Zone"} + times(resting, 3)}};
    // A pair cut off by a layer, an ignore or a disabled collider is expected to end with no exit,
    // so the Zone's list is then simply empty. A pair whose sides come apart gets its exit. One
    // that is let back starts again with an enter.
    const Row rows[] = {
        {"at rest, nothing changes",
         [](RestWorld&) {},
         {{"Zone", times({"stay Crate"}, 3)}, {"Crate", times(resting, 3)}}},
        {"a side's layer written to one the other's ignores",
         [](RestWorld& w) { w.find("Crate")->layer = 5; },
         {{"Zone", {}}, {"Crate", times(zoneGone, 3)}}},
        {"a side's layer written to an ignored one for a step, and back",
         [](RestWorld& w) {
             // The step in between is what makes the change visible: the Zone hears nothing in it,
             // and the pair found after the layer is written back is a new one, hence the enter.
             w.find("Crate")->layer = 5;
             w.steps(1);
             w.find("Crate")->layer = 0;
         },
         {{"Zone", Events{"enter Crate"} + times({"stay Crate"}, 3)},
          {"Crate", Events{"cstay Floor", "stay Quiet", "enter Zone"} + times(resting, 3)}}},
        {"a side's layer written to another it is still paired under",
         [](RestWorld& w) { w.find("Crate")->layer = 4; },
         {{"Zone", times({"stay Crate"}, 3)}, {"Crate", times(resting, 3)}}},
        // Past the ends, a layer counts as the nearest one.
        {"a side's layer written past the first, which counts as the one it had",
         [](RestWorld& w) { w.find("Crate")->layer = -7; },
         {{"Zone", times({"stay Crate"}, 3)}, {"Crate", times(resting, 3)}}},
        {"a side's layer written past the last, onto one the other's ignores",
         [](RestWorld& w) {
             // The ignore alone changes nothing for a Crate still on layer 0, so the step after it
             // gives one more full round. Only the 40, which counts as 31, ends the Zone's pair
             // for the three steps that follow.
             w.engine.module<PhysicsWorld>()->ignoreLayerCollision(3, 31);
             w.steps(1);
             w.find("Crate")->layer = 40;
         },
         {{"Zone", {"stay Crate"}}, {"Crate", resting + times(zoneGone, 3)}}},
        {"a side's layer moved past the last, from one ignored to one paired",
         [](RestWorld& w) {
             // The opposite direction: at 40 the Crate counts as 31 and is cut off for one step,
             // then 4 is a layer the Zone still pairs with, so it enters anew.
             w.engine.module<PhysicsWorld>()->ignoreLayerCollision(3, 31);
             w.find("Crate")->layer = 40;
             w.steps(1);
             w.find("Crate")->layer = 4;
         },
         {{"Zone", Events{"enter Crate"} + times({"stay Crate"}, 3)},
          {"Crate", Events{"cstay Floor", "stay Quiet", "enter Zone"} + times(resting, 3)}}},
        {"the layers ignored and let back between two steps",
         [](RestWorld& w) {
             // Both calls fall between two steps, so the next step finds the layers as they were
             // and the pair must go on with stays, without a second enter.
             auto* physics = w.engine.module<PhysicsWorld>();
             physics->ignoreLayerCollision(0, 3);
             physics->ignoreLayerCollision(0, 3, false);
         },
         {{"Zone", times({"stay Crate"}, 3)}, {"Crate", times(resting, 3)}}},
        {"the layers ignored for a step",
         [](RestWorld& w) {
             auto* physics = w.engine.module<PhysicsWorld>();
             physics->ignoreLayerCollision(0, 3);
             w.steps(1);
             physics->ignoreLayerCollision(0, 3, false);
         },
         {{"Zone", Events{"enter Crate"} + times({"stay Crate"}, 3)},
          {"Crate", Events{"cstay Floor", "stay Quiet", "enter Zone"} + times(resting, 3)}}},
        {"the pair ignored",
         [](RestWorld& w) {
             w.engine.module<PhysicsWorld>()->ignoreCollision(w.box("Zone"), w.box("Crate"));
         },
         {{"Zone", {}}, {"Crate", times(zoneGone, 3)}}},
        {"a side's collider disabled",
         [](RestWorld& w) { w.box("Zone").setEnabled(false); },
         {{"Zone", {}}, {"Crate", times(zoneGone, 3)}}},
        {"a side's collider switched off and on again between two steps",
         [](RestWorld& w) {
             // Unlike an ignore undone before the step, this does end the pair even though no step
             // ran while the collider was off: the same overlap is expected to enter again, with
             // no exit before it.
             w.box("Zone").setEnabled(false);
             w.box("Zone").setEnabled(true);
         },
         {{"Zone", Events{"enter Crate"} + times({"stay Crate"}, 3)},
          {"Crate", Events{"enter Zone"} + times(resting, 3)}}},
        {"a side's collider switched off, moved away and on again between two steps",
         [](RestWorld& w) {
             // Here the Zone comes back on at x = 10, clear of the Crate, so no new pair replaces
             // the old one and the exit is reported in the first step.
             w.box("Zone").setEnabled(false);
             w.find("Zone")->transform().setPosition({10, 0.5f, 0});
             w.box("Zone").setEnabled(true);
         },
         {{"Zone", {"exit Crate"}},
          {"Crate", Events{"cstay Floor", "stay Quiet", "exit Zone"} + times(zoneGone, 2)}}},
        {"a listener added on a side nobody heard",
         [](RestWorld& w) { w.find("Quiet")->add<ContactProbe>(); },
         {{"Quiet", times({"stay Crate"}, 3)}, {"Crate", times(resting, 3)}}},
        {"a listener added on a quiet side for a step",
         [](RestWorld& w) {
             // The Quiet zone's probe is gone by the time the lists are compared, so the row names
             // only Zone and Crate, whose four rounds must run on undisturbed by the listener's
             // coming and going.
             w.find("Quiet")->add<ContactProbe>();
             w.steps(1);
             engine::destroy(*w.find("Quiet")->get<ContactProbe>());
         },
         {{"Zone", times({"stay Crate"}, 4)}, {"Crate", times(resting, 4)}}},
        {"a listener added on a side whose own hooks are long skipped",
         [](RestWorld& w) { w.find("Floor")->add<ContactProbe>(); },
         {{"Floor", times({"cstay Crate"}, 3)}, {"Crate", times(resting, 3)}}},
        {"a listener gone",
         [](RestWorld& w) { engine::destroy(*w.probe("Zone")); },
         {{"Crate", times(resting, 3)}}},
        {"one side moved away for a frame", awayForAFrame(10), awayAndBack},
        {"one side moved off by a hair for a frame, its pair still in the broad phase", awayForAFrame(2.015f),
         awayAndBack},
        {"the other side leaves while the zones rest",
         [](RestWorld& w) {
             // From x = 6 the Crate spans 5.5 to 6.5: past both zones, which end at 1.5, but still
             // on the Floor, which reaches 10. So both triggers exit while the collision goes on
             // without a break.
             w.find("Crate")->transform().setPosition({6, 0.5f, 0});
         },
         {{"Zone", {"exit Crate"}},
          {"Crate", {"cstay Floor", "exit Zone", "exit Quiet", "cstay Floor", "cstay Floor"}}}},
        {"a side's body removed",
         [](RestWorld& w) { engine::destroy(*w.find("Crate")->get<Rigidbody>()); },
         {{"Zone", {"stay Crate", "exit Crate"}},
          {"Crate",
           Events{"cstay Floor", "stay Zone", "stay Quiet", "cexit Floor", "exit Zone", "exit Quiet"}}}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        RestWorld w;
        // Without a sleeping body the row would not test a carried pair at all. The assertion
        // leaves the whole test, so the rows after a failing one do not run.
        ASSERT_TRUE(w.find("Crate")->get<Rigidbody>()->isSleeping());
        for (const char* name : {"Zone", "Crate"}) w.probe(name)->clear();
        row.change(w);
        w.steps(3);
        // Only the probes a row names are checked. They are looked up after the change, since a
        // row may have added or destroyed one.
        for (const auto& [name, events] : row.heard) {
            ContactProbe* p = w.probe(name.c_str());
            ASSERT_NE(p, nullptr) << name;
            EXPECT_EQ(p->events, events) << name;
        }
    }
}

// A controller standing still in a zone: its pair is idle (the controller never sleeps).
TEST(PhysicsCarriedPairs, AnIdleTriggerPairIsLetGoAsWell) {
    struct Row {
        const char* what;
        std::function<void(fixture::World&)> change;
        // `walker` defaults to empty, so rows that put no listener on the Walker can leave it out.
        Events zone, quiet, walker = {};  // over the change and three steps
    };
    const Events stays = {"stay Walker", "stay Walker", "stay Walker"};
    const Row rows[] = {
        {"nothing changes", [](fixture::World&) {}, stays, {}},
        {"a side's layer written to one the other's ignores",
         [](fixture::World& w) { w.find("Walker")->layer = 5; },
         {},
         {}},
        {"the pair ignored",
         [](fixture::World& w) {
             w.engine.module<PhysicsWorld>()->ignoreCollision(*w.find("Zone")->get<Collider>(),
                                                              *w.find("Walker")->get<Collider>());
         },
         {},
         {}},
        {"the layers ignored",
         [](fixture::World& w) { w.engine.module<PhysicsWorld>()->ignoreLayerCollision(0, 3); },
         {},
         {}},
        {"a listener added", [](fixture::World& w) { w.find("Quiet")->add<ContactProbe>(); }, stays, stays},
        {"a listener added on the walker's side",
         [](fixture::World& w) { w.find("Walker")->add<ContactProbe>(); },
         stays,
         {},
         {"stay Zone", "stay Quiet", "stay Zone", "stay Quiet", "stay Zone", "stay Quiet"}},
        {"the walker stepped out by a hair for a frame",
         [](fixture::World& w) {
             // The Zone's half width of 1.5 plus the capsule's radius of 0.3 makes 1.8, so at x =
             // 1.83 the two are 0.03 apart: enough for an exit, little enough to stay close by.
             w.find("Walker")->transform().setPosition({1.83f, 0, 0});
             w.engine.step(0.02f);
             w.find("Walker")->transform().setPosition({0, 0, 0});
         },
         {"exit Walker", "enter Walker", "stay Walker", "stay Walker", "stay Walker"},
         {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        fixture::World w;
        physics_test::registerProbe(w.engine);
        w.load(R"({ "objects": [
            { "name": "Zone", "static": true, "layer": 3, "components": [
                { "type": "BoxCollider", "isTrigger": true, "size": [3, 3, 3] }, { "type": "ContactProbe" } ] },
            { "name": "Quiet", "static": true, "components": [
                { "type": "BoxCollider", "isTrigger": true, "size": [3, 3, 3] } ] },
            { "name": "Walker", "components": [
                { "type": "CharacterController", "radius": 0.3, "height": 1.8 } ] } ] })");
        w.engine.module<PhysicsWorld>()->ignoreLayerCollision(3, 5);
        // Nothing has to settle here, so a few steps are enough to get the enter over with before
        // the probe is cleared.
        for (int i = 0; i < 5; ++i) w.engine.step(0.02f);
        auto* zone = w.find("Zone")->get<ContactProbe>().get();
        zone->clear();
        row.change(w);
        for (int i = 0; i < 3; ++i) w.engine.step(0.02f);
        EXPECT_EQ(zone->events, row.zone);
        // A missing probe reads as an empty list, so an empty expectation fits both an object
        // without a listener and one that heard nothing.
        auto quiet = w.find("Quiet")->get<ContactProbe>();
        EXPECT_EQ(quiet ? quiet->events : Events{}, row.quiet);
        auto walker = w.find("Walker")->get<ContactProbe>();
        EXPECT_EQ(walker ? walker->events : Events{}, row.walker);
    }
}

// A body of two colliders at rest in a zone: one of them ignored and let back again while all
// sleep leaves the other's pair going on, and is found again.
TEST(PhysicsCarriedPairs, AColliderOfARestingBodyIgnoredAndLetBack) {
    // Left spans x -1.1 to -0.1 and Right 0.1 to 1.1, so each lies wholly within the Zone's 1.5
    // and makes a pair of its own with it.
    RestWorld w(R"(
        { "name": "Pair", "position": [0, 0.6, 0], "components": [ { "type": "Rigidbody", "mass": 2 } ],
          "children": [
            { "name": "Left", "position": [-0.6, 0, 0], "components": [ { "type": "BoxCollider", "size": [1, 1, 1] } ] },
            { "name": "Right", "position": [0.6, 0, 0], "components": [ { "type": "BoxCollider", "size": [1, 1, 1] } ] } ] })");
    ASSERT_TRUE(w.find("Pair")->get<Rigidbody>()->isSleeping());
    auto& zone = *w.find("Zone")->get<ContactProbe>().get();
    // Clears first and returns a copy, so each call gives only the events of its own steps.
    auto steps = [&](int n) {
        zone.clear();
        w.steps(n);
        return zone.events;
    };
    EXPECT_EQ(steps(2), (Events{"stay Left", "stay Right", "stay Left", "stay Right"}));
    // The layer is written on the child alone: Left's pair must neither exit nor enter while
    // Right's is cut off.
    w.find("Pair/Right")->layer = 5;
    EXPECT_EQ(steps(2), (Events{"stay Left", "stay Left"}));
    w.find("Pair/Right")->layer = 0;
    EXPECT_EQ(steps(2), (Events{"enter Right", "stay Left", "stay Right", "stay Left", "stay Right"}));
    // Neither layer write may wake the body, or the pairs above would have been tested again for
    // that reason instead.
    EXPECT_TRUE(w.find("Pair")->get<Rigidbody>()->isSleeping());
}

// A collision at rest goes on with the points, normals and velocities it was built with.
TEST(PhysicsCarriedPairs, ACollisionAtRestKeepsItsPoints) {
    RestWorld w;
    auto keeps = w.find("Crate")->add<KeepsStays>();
    w.steps(6);
    ASSERT_EQ(keeps->stays.size(), 6u);
    const Collision& built = keeps->stays.front();  // its listener came: built afresh
    // The box rests on its four lower corners. Asserting the count also keeps the comparisons
    // below from passing on an empty list.
    ASSERT_EQ(built.contacts.size(), 4u);
    for (const Collision& c : keeps->stays) {
        EXPECT_EQ(c.gameObject.get(), w.find("Floor").get());
        // Compared exactly, not within a tolerance: a carried contact is the same data again,
        // while one computed afresh could differ in the last bits.
        EXPECT_EQ(c.relativeVelocity, built.relativeVelocity);
        // Asserted before the loop, which indexes both lists by the same `i`.
        ASSERT_EQ(c.contacts.size(), built.contacts.size());
        for (size_t i = 0; i < c.contacts.size(); ++i) {
            EXPECT_EQ(c.contacts[i].point, built.contacts[i].point);
            EXPECT_EQ(c.contacts[i].normal, built.contacts[i].normal);
            EXPECT_EQ(c.contacts[i].separation, built.contacts[i].separation);
        }
    }
}

}  // namespace

// A side looked at again only when the hooks of some object, or its body, have changed since its
// last look: each row changes one of those under a body whose colliders are its children, all at
// rest, and the body's object must hear what it would with its pairs built afresh.
TEST(PhysicsCarriedPairs, AChildColliderHearsWhatItsBodyHearsNow) {
    constexpr const char* kBody = R"(
        { "name": "Pair", "position": [0, 0.6, 0], "components": [ { "type": "Rigidbody", "mass": 2 } ],
          "children": [
            { "name": "Left", "position": [-0.6, 0, 0], "components": [ { "type": "BoxCollider", "size": [1, 1, 1] } ] },
            { "name": "Right", "position": [0.6, 0, 0], "components": [ { "type": "BoxCollider", "size": [1, 1, 1] } ] } ] })";
    struct Row {
        const char* what;
        std::function<void(RestWorld&)> change;
        Events pair, left;  // heard on the body's object and on Left, over the change and two steps
    };
    // One step as heard on the body's object, which has no collider itself: every report comes
    // twice, once for each child.
    const Events bothStay = {"cstay Floor", "cstay Floor", "stay Zone",
                             "stay Zone",   "stay Quiet",  "stay Quiet"};
    const Row rows[] = {
        {"a listener added on the body's object",
         [](RestWorld& w) { w.find("Pair")->add<ContactProbe>(); },
         bothStay + bothStay,
         {}},
        {"a listener added on the body's object for a step",
         [](RestWorld& w) {
             // The listener is gone again when the lists are read, so the row checks that Left
             // hears nothing and that stepping on after the removal works.
             w.find("Pair")->add<ContactProbe>();
             w.steps(1);
             engine::destroy(*w.find("Pair")->get<ContactProbe>());
         },
         {},
         {}},
        {"a listener added on a child while another object's hooks changed",
         [](RestWorld& w) {
             // Two objects change their hooks before the same step, and Left's new listener must
             // not be missed because of the Floor's. Left hears only its own collider, so three
             // reports a step.
             w.find("Floor")->add<ContactProbe>();
             w.find("Pair/Left")->add<ContactProbe>();
         },
         {},
         {"cstay Floor", "stay Zone", "stay Quiet", "cstay Floor", "stay Zone", "stay Quiet"}},
        {"the body removed, a listener on its object",
         [](RestWorld& w) {
             // The listener gets one step to be taken up, and the clear drops what it heard then.
             // Of the two steps that follow, only the first still reports to the body's object;
             // after that the children no longer belong to a body, so not even an exit reaches it.
             w.find("Pair")->add<ContactProbe>();
             w.steps(1);
             w.find("Pair")->get<ContactProbe>()->clear();
             engine::destroy(*w.find("Pair")->get<Rigidbody>());
         },
         bothStay,  // freed as the frame ends
         {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        RestWorld w(kBody);
        ASSERT_TRUE(w.find("Pair")->get<Rigidbody>()->isSleeping());
        row.change(w);
        w.steps(2);
        // Fetched after the steps, because a row may have added or destroyed the probe, and then
        // read as empty if there is none.
        auto pair = w.find("Pair")->get<ContactProbe>();
        EXPECT_EQ(pair ? pair->events : Events{}, row.pair);
        auto left = w.find("Pair/Left")->get<ContactProbe>();
        EXPECT_EQ(left ? left->events : Events{}, row.left);
    }
}
