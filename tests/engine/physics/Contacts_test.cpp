// Trigger and collision reports: the enter/stay/exit sequence, who hears it, walking through and
// out of zones, deactivation and re-activation, ignored pairs and layers, bodies coming to rest.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>

#include "PhysicsProbe.h"
#include "support/Fixture.h"

using namespace engine;
using physics_test::ContactProbe;

namespace {

struct ContactWorld : fixture::World {
    ContactWorld() { physics_test::registerProbe(engine); }
    ContactProbe& probe(const std::string& name) { return *find(name)->get<ContactProbe>().get(); }
};

// A kinematic mover with a probe on a child collider; a trigger zone with a probe at x = 0.
constexpr const char* kTriggerScene = R"({ "objects": [
    { "name": "Zone", "static": true, "components": [
        { "type": "BoxCollider", "isTrigger": true, "size": [2, 2, 2] }, { "type": "ContactProbe" } ] },
    { "name": "Mover", "position": [-5, 0, 0], "components": [
        { "type": "Rigidbody", "isKinematic": true }, { "type": "ContactProbe" } ],
      "children": [ { "name": "Feeler", "components": [
        { "type": "SphereCollider", "radius": 0.25 }, { "type": "ContactProbe", "enabled": false } ] } ] }
] })";

TEST(PhysicsContacts, TriggerSequenceReachesBothSidesAndTheBodysObject) {
    ContactWorld w;
    w.load(kTriggerScene);
    auto mover = w.find("Mover");
    w.runFrames(3);
    EXPECT_TRUE(w.probe("Zone").events.empty());

    mover->transform().setPosition({0, 0, 0});
    w.engine.step(0.02f);
    EXPECT_EQ(w.probe("Zone").events, (std::vector<std::string>{"enter Feeler", "stay Feeler"}));
    EXPECT_EQ(w.probe("Mover").events, (std::vector<std::string>{"enter Zone", "stay Zone"}));
    // Disabled behaviours hear contacts too.
    EXPECT_EQ(w.probe("Feeler").events, (std::vector<std::string>{"enter Zone", "stay Zone"}));

    w.engine.step(0.02f);
    w.engine.step(0.02f);
    EXPECT_EQ(w.probe("Zone").count("stay Feeler"), 3);
    EXPECT_EQ(w.probe("Zone").count("enter Feeler"), 1);

    mover->transform().setPosition({5, 0, 0});
    w.engine.step(0.02f);
    EXPECT_EQ(w.probe("Zone").events.back(), "exit Feeler");
    EXPECT_EQ(w.probe("Mover").events.back(), "exit Zone");
    w.engine.step(0.02f);
    EXPECT_EQ(w.probe("Zone").events.back(), "exit Feeler");
    EXPECT_EQ(w.probe("Zone").count("exit Feeler"), 1);
}

// A walker taken straight through a trigger zone, a step at a time, as a player walks: a
// character capsule moved by the controller, or a kinematic body moved by its transform.
constexpr const char* kCapsuleWalker =
    R"({ "type": "CharacterController", "center": [0, 1, 0], "height": 2, "radius": 0.3 })";

struct WalkThrough : ContactWorld {
    Ref<GameObject> walker;
    explicit WalkThrough(const std::string& zone, const std::string& walkerComponents = kCapsuleWalker) {
        load(R"({ "objects": [ )" + zone + R"(,
            { "name": "Walker", "position": [0, 0, -3], "components": [ )" +
             walkerComponents + R"(, { "type": "ContactProbe" } ] },
            { "name": "Yard", "static": true, "position": [40, -0.5, 0], "components": [
                { "type": "BoxCollider", "size": [20, 1, 20] } ] },
            { "name": "Pebble", "position": [40, 0.2, 0], "components": [
                { "type": "SphereCollider", "radius": 0.2 }, { "type": "Rigidbody" } ] } ] })");
        walker = find("Walker");
        runSeconds(1.0);  // the pebble comes to rest
    }
    // Walks along `dir` until the walker has gone `distance`; `midway` runs once, halfway there.
    void walk(const Vec3& dir, float distance, const std::function<void()>& midway = {}) {
        auto cc = walker->get<CharacterController>();
        const Vec3 stride = glm::normalize(dir) * 0.05f;
        const int steps = static_cast<int>(distance / 0.05f);
        for (int i = 0; i < steps; ++i) {
            if (cc)
                cc->move(stride);
            else
                walker->transform().translate(stride, Space::World);
            engine.step(0.02f);
            if (i == steps / 2 && midway) midway();
        }
    }
    ContactProbe& zone() { return probe("Zone"); }
};

TEST(PhysicsContacts, AWalkThroughAZoneEntersOnceStaysThroughoutAndExitsOnce) {
    // Every step inside is told, however deep the walker is: no step drops out and back in.
    const char* zones[] = {
        R"({ "type": "BoxCollider", "isTrigger": true, "size": [3, 4, 2.5] })",
        R"({ "type": "SphereCollider", "isTrigger": true, "radius": 1.5 })",
        R"({ "type": "CapsuleCollider", "isTrigger": true, "radius": 1, "height": 4, "direction": 2 })",
        R"({ "type": "MeshCollider", "isTrigger": true, "convex": true, "vertices": [
            [-1.5, -2, -1.5], [1.5, -2, -1.5], [0, -2, 1.5], [0, 2, 0]] })",
    };
    const char* walkers[] = {
        kCapsuleWalker,
        R"({ "type": "Rigidbody", "isKinematic": true }, { "type": "SphereCollider", "radius": 0.3 })",
        R"({ "type": "Rigidbody", "isKinematic": true }, { "type": "BoxCollider", "size": [0.5, 0.5, 0.5] })",
        R"({ "type": "Rigidbody", "isKinematic": true },
            { "type": "CapsuleCollider", "center": [0, 1, 0], "radius": 0.3, "height": 2 })",
    };
    for (const char* zoneShape : zones)
        for (const char* walkerShape : walkers) {
            SCOPED_TRACE(std::string(zoneShape) + " / " + walkerShape);
            WalkThrough w(R"({ "name": "Zone", "static": true, "position": [0, 1, 0], "rotation": [0, 30, 0],
                "components": [ )" +
                              std::string(zoneShape) + R"(, { "type": "ContactProbe" } ] })",
                          walkerShape);
            w.walk({0, 0, 1}, 6.0f);
            const auto& e = w.zone().events;
            ASSERT_EQ(w.zone().count("enter Walker"), 1);
            EXPECT_EQ(w.zone().count("exit Walker"), 1);
            const auto enter = std::find(e.begin(), e.end(), "enter Walker");
            const auto exit = std::find(e.begin(), e.end(), "exit Walker");
            EXPECT_EQ(exit - enter - 1, w.zone().count("stay Walker")) << "only stays between";
            EXPECT_GT(w.zone().count("stay Walker"), 10);
        }
}

TEST(PhysicsContacts, WalkingOutOfATurnedZoneExitsWhileStillInsideItsBounds) {
    // Out through the far face of a zone turned 45 degrees, the capsule still lies within the
    // zone's axis-aligned bounds, so the pair stays in the broad phase and its narrow phase runs
    // on; the contact from the entry has only sunk deeper along its normal since.
    WalkThrough w(R"({ "name": "Zone", "static": true, "position": [0, 1, 0], "rotation": [0, 45, 0],
        "components": [ { "type": "BoxCollider", "isTrigger": true, "size": [2, 4, 2] },
                        { "type": "ContactProbe" } ] })");
    const Vec3 diagonal = glm::normalize(Vec3(1, 0, 1));
    w.walker->transform().setPosition(-2.5f * diagonal);
    w.engine.step(0.02f);
    w.walk(diagonal, 4.1f);  // the capsule's near side ends 0.3 m past the far face
    ASSERT_EQ(w.zone().count("enter Walker"), 1);
    w.zone().clear();
    w.engine.step(0.02f);
    EXPECT_EQ(w.zone().count("stay Walker"), 0);
    EXPECT_EQ(w.zone().count("exit Walker"), 0) << "already sent";
    EXPECT_EQ(w.probe("Walker").count("exit Zone"), 1);
}

TEST(PhysicsContacts, AZoneWalkedOutOfExitsHoweverManyPairsTheWorldHolds) {
    // The broad phase drops pairs that no longer overlap a few at a time, and only while
    // something moves; pebbles spawned far off while the walker is inside change which pairs it
    // has looked at by the time the walker stands still.
    for (int pebbles = 0; pebbles <= 12; ++pebbles) {
        SCOPED_TRACE(std::to_string(pebbles) + " pebbles");
        WalkThrough w(R"({ "name": "Zone", "static": true, "position": [0, 1, 0], "components": [
            { "type": "BoxCollider", "isTrigger": true, "size": [3, 4, 2.5] }, { "type": "ContactProbe" } ] })");
        w.walk({0, 0, 1}, 5.0f, [&] {
            for (int i = 0; i < pebbles; ++i)
                w.engine.instantiate(*w.find("Pebble"), Vec3(35.0f + i, 0.2f, 3.0f), math::identity());
        });
        w.runSeconds(2.0);
        EXPECT_EQ(w.zone().count("enter Walker"), 1);
        EXPECT_EQ(w.zone().count("exit Walker"), 1);
        EXPECT_EQ(w.zone().events.back(), "exit Walker");
    }
}

TEST(PhysicsContacts, ReportsInOneStepFollowCreationOrderAfterAnEarlierScene) {
    // The mover before the zones and after them; a scene came and went first, so the handle
    // slots the new objects get are recycled ones in no particular order.
    for (const bool moverFirst : {true, false}) {
        SCOPED_TRACE(moverFirst ? "mover first" : "mover last");
        ContactWorld w;
        std::string earlier = R"({ "objects": [)";
        for (int i = 0; i < 12; ++i)
            earlier += std::string(i ? "," : "") + R"({ "name": "Old", "components": [
                { "type": "BoxCollider" }, { "type": "ContactProbe" } ] })";
        w.load(earlier + "] }", "Earlier");
        w.runFrames(1);
        const std::string mover = R"({ "name": "Mover", "position": [-5, 0, 0], "components": [
            { "type": "Rigidbody", "isKinematic": true }, { "type": "SphereCollider", "radius": 0.25 },
            { "type": "ContactProbe" } ] })";
        std::string zones;
        for (const char* z : {"ZoneA", "ZoneB", "ZoneC"})
            zones += std::string(zones.empty() ? "" : ",") + R"({ "name": ")" + z +
                     R"(", "static": true, "components": [
                { "type": "BoxCollider", "isTrigger": true, "size": [2, 2, 2] } ] })";
        w.load(R"({ "objects": [)" + (moverFirst ? mover + "," + zones : zones + "," + mover) + "] }");
        w.runFrames(1);
        w.find("Mover")->transform().setPosition({0, 0, 0});
        w.engine.step(0.02f);
        EXPECT_EQ(w.probe("Mover").events,
                  (std::vector<std::string>{"enter ZoneA", "enter ZoneB", "enter ZoneC", "stay ZoneA",
                                            "stay ZoneB", "stay ZoneC"}));
    }
}

TEST(PhysicsContacts, DeactivationSendsNoExitAndReactivationSettlesThePair) {
    struct Case {
        const char* name;
        Vec3 whileAway;  // where the mover is when the zone comes back
        std::vector<std::string> onReturn;
    };
    const Case cases[] = {
        {"moved out meanwhile", {5, 0, 0}, {"exit Feeler"}},
        {"still inside", {0, 0, 0}, {"enter Feeler", "stay Feeler"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ContactWorld w;
        w.load(kTriggerScene);
        auto zone = w.find("Zone");
        ContactProbe& zoneProbe = w.probe("Zone");  // lookups do not find it while inactive
        w.find("Mover")->transform().setPosition({0, 0, 0});
        w.engine.step(0.02f);
        zoneProbe.clear();

        zone->setActive(false);
        w.engine.step(0.02f);
        w.engine.step(0.02f);
        EXPECT_TRUE(zoneProbe.events.empty());
        EXPECT_EQ(w.probe("Mover").count("exit Zone"), 0);

        w.find("Mover")->transform().setPosition(c.whileAway);
        w.engine.step(0.02f);
        zone->setActive(true);
        w.engine.step(0.02f);
        EXPECT_EQ(zoneProbe.events, c.onReturn);
    }
}

TEST(PhysicsContacts, DisabledTriggerReportsNothingAndEntersAgainWhenEnabled) {
    ContactWorld w;
    w.load(kTriggerScene);
    auto box = w.find("Zone")->get<BoxCollider>();
    w.find("Mover")->transform().setPosition({0, 0, 0});
    w.engine.step(0.02f);
    box->setEnabled(false);
    w.probe("Zone").clear();
    w.engine.step(0.02f);
    w.engine.step(0.02f);
    EXPECT_TRUE(w.probe("Zone").events.empty());
    box->setEnabled(true);
    w.engine.step(0.02f);
    EXPECT_EQ(w.probe("Zone").events, (std::vector<std::string>{"enter Feeler", "stay Feeler"}));
}

TEST(PhysicsContacts, StaticOnlyPairsReportNothing) {
    ContactWorld w;
    w.load(R"({ "objects": [
        { "name": "Zone", "components": [ { "type": "BoxCollider", "isTrigger": true }, { "type": "ContactProbe" } ] },
        { "name": "Rock", "components": [ { "type": "SphereCollider" }, { "type": "ContactProbe" } ] } ] })");
    w.runFrames(3);
    EXPECT_TRUE(w.probe("Zone").events.empty());
    EXPECT_TRUE(w.probe("Rock").events.empty());
}

TEST(PhysicsContacts, IgnoredPairsAndLayersReportNothing) {
    for (int mode = 0; mode < 4; ++mode) {
        SCOPED_TRACE(mode);
        ContactWorld w;
        w.load(kTriggerScene);
        auto& world = *w.engine.module<PhysicsWorld>();
        auto feeler = w.find("Feeler");
        if (mode == 0)
            world.ignoreCollision(*w.find("Zone")->get<BoxCollider>(), *feeler->get<SphereCollider>());
        if (mode == 3) {
            // Ignored while one side is switched off: the pair stays ignored once it is back.
            feeler->get<SphereCollider>()->setEnabled(false);
            world.ignoreCollision(*w.find("Zone")->get<BoxCollider>(), *feeler->get<SphereCollider>());
            feeler->get<SphereCollider>()->setEnabled(true);
        }
        if (mode == 1) {
            feeler->layer = 9;
            w.find("Zone")->layer = 4;
            world.ignoreLayerCollision(4, 9);
        }
        w.find("Mover")->transform().setPosition({0, 0, 0});
        w.runFrames(3);
        if (mode == 2) {
            // Ignored while touching: no exit, and nothing more.
            EXPECT_EQ(w.probe("Zone").count("enter Feeler"), 1);
            world.ignoreCollision(*feeler->get<SphereCollider>(), *w.find("Zone")->get<BoxCollider>());
            w.probe("Zone").clear();
            w.runFrames(3);
            EXPECT_TRUE(w.probe("Zone").events.empty());
            // Undone: it enters again.
            world.ignoreCollision(*feeler->get<SphereCollider>(), *w.find("Zone")->get<BoxCollider>(), false);
            w.runFrames(2);
            EXPECT_EQ(w.probe("Zone").count("enter Feeler"), 1);
        } else {
            EXPECT_TRUE(w.probe("Zone").events.empty());
        }
    }
}

TEST(PhysicsContacts, AnIgnoredLayerPairSwitchedBackOnInEitherOrderReportsAgain) {
    // Which order ignores the pair, and which order switches it back on.
    for (const auto& [offA, offB, onA, onB] :
         {std::array{4, 9, 9, 4}, std::array{9, 4, 4, 9}, std::array{4, 9, 4, 9}, std::array{9, 4, 9, 4}}) {
        SCOPED_TRACE(std::to_string(offA) + "," + std::to_string(offB) + " then " + std::to_string(onA) +
                     "," + std::to_string(onB));
        ContactWorld w;
        w.load(kTriggerScene);
        auto& world = *w.engine.module<PhysicsWorld>();
        w.find("Feeler")->layer = 9;
        w.find("Zone")->layer = 4;
        world.ignoreLayerCollision(offA, offB);
        EXPECT_TRUE(world.isLayerCollisionIgnored(4, 9));
        EXPECT_TRUE(world.isLayerCollisionIgnored(9, 4));
        w.find("Mover")->transform().setPosition({0, 0, 0});
        w.runFrames(3);
        EXPECT_TRUE(w.probe("Zone").events.empty());
        world.ignoreLayerCollision(onA, onB, false);
        EXPECT_FALSE(world.isLayerCollisionIgnored(4, 9));
        EXPECT_FALSE(world.isLayerCollisionIgnored(9, 4));
        w.runFrames(2);
        EXPECT_EQ(w.probe("Zone").count("enter Feeler"), 1);
        EXPECT_EQ(w.probe("Mover").count("enter Zone"), 1);
    }
}

TEST(PhysicsContacts, ProjectSettingsIgnoreLayerPairs) {
    ContactWorld w;
    w.put("project.json", R"({ "physics": { "ignoreLayerPairs": [[4, 9]], "gravity": [0, -20, 0] } })");
    w.load(kTriggerScene);
    auto& world = *w.engine.module<PhysicsWorld>();
    EXPECT_TRUE(world.isLayerCollisionIgnored(9, 4));
    EXPECT_FALSE(world.isLayerCollisionIgnored(4, 8));
    EXPECT_EQ(world.gravity().y, -20.0f);
}

TEST(PhysicsContacts, BadProjectSettingsAreReportedAndSkipped) {
    ContactWorld w;
    w.put("project.json", R"({ "physics": { "ignoreLayerPairs": [[4, 40], [1, 2]], "gravity": "down" } })");
    w.load(kTriggerScene);
    auto& world = *w.engine.module<PhysicsWorld>();
    EXPECT_TRUE(world.isLayerCollisionIgnored(1, 2));
    EXPECT_TRUE(w.logged("physics.ignoreLayerPairs: item 0"));
    EXPECT_TRUE(w.logged("physics.gravity"));
    EXPECT_EQ(world.gravity().y, -9.81f);
}

TEST(PhysicsContacts, DroppedBoxHitsTheFloorAndComesToRest) {
    ContactWorld w;
    w.load(R"({ "objects": [
        { "name": "Floor", "tag": "floor", "static": true, "position": [0, -0.5, 0], "components": [
            { "type": "BoxCollider", "size": [20, 1, 20] }, { "type": "ContactProbe" } ] },
        { "name": "Crate", "position": [0, 3, 0], "components": [
            { "type": "BoxCollider", "size": [1, 1, 1] }, { "type": "Rigidbody", "mass": 2 },
            { "type": "ContactProbe" } ] } ] })");
    auto crate = w.find("Crate");
    auto& probe = w.probe("Crate");
    w.runSeconds(4.0);
    ASSERT_EQ(probe.count("center Floor"), 1);
    const Collision& c = probe.collisions.front();
    EXPECT_EQ(c.gameObject->tag, "floor");
    EXPECT_FALSE(c.rigidbody);
    ASSERT_FALSE(c.contacts.empty());
    EXPECT_NEAR(c.contacts.front().normal.y, 1.0f, 1e-3f);  // from the floor toward the crate
    EXPECT_NEAR(c.contacts.front().point.y, 0.0f, 0.15f);
    EXPECT_GT(c.relativeVelocity.y, 3.0f);
    EXPECT_GT(probe.count("cstay Floor"), 10);
    EXPECT_EQ(probe.count("cexit Floor"), 0);
    // The floor hears it too, with the crate's body.
    ASSERT_EQ(w.probe("Floor").count("center Crate"), 1);
    EXPECT_EQ(w.probe("Floor").collisions.front().rigidbody.get(), crate->get<Rigidbody>().get());
    EXPECT_NEAR(w.probe("Floor").collisions.front().contacts.front().normal.y, -1.0f, 1e-3f);

    EXPECT_NEAR(crate->transform().position().y, 0.5f, 0.03f);
    EXPECT_NEAR(glm::length(crate->get<Rigidbody>()->velocity), 0.0f, 0.05f);
    EXPECT_TRUE(crate->get<Rigidbody>()->isSleeping());

    // Lifted off: the exit comes.
    crate->transform().setPosition({0, 5, 0});
    w.runFrames(3);
    EXPECT_EQ(probe.count("cexit Floor"), 1);
}

TEST(PhysicsContacts, ShapesDroppedOnTheFloorSettleAndKeepTouching) {
    // Solid pairs build their contact patch over several steps, and what lies on the floor rests
    // on all of it.
    struct Case {
        const char* shape;
        bool lengthwise;  // a log: its x axis lies level (it may roll about it)
    };
    const Case cases[] = {
        {R"({ "type": "MeshCollider", "convex": true, "vertices": [[-0.5, -0.5, -0.5], [0.5, -0.5, -0.5],
            [0.5, -0.5, 0.5], [-0.5, -0.5, 0.5], [-0.5, 0.5, -0.5], [0.5, 0.5, -0.5], [0.5, 0.5, 0.5],
            [-0.5, 0.5, 0.5]] })",
         false},
        {R"({ "type": "CapsuleCollider", "radius": 0.5, "height": 3, "direction": 0 })", true},
        {R"({ "type": "BoxCollider", "size": [1, 1, 1] })", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shape);
        ContactWorld w;
        w.load(R"({ "objects": [
            { "name": "Floor", "static": true, "position": [0, -0.5, 0], "components": [
                { "type": "BoxCollider", "size": [20, 1, 20] } ] },
            { "name": "Crate", "position": [0, 1.5, 0], "rotation": [0, 20, 0], "components": [ )" +
               std::string(c.shape) +
               R"(, { "type": "Rigidbody", "mass": 2 }, { "type": "ContactProbe" } ] } ] })");
        w.runSeconds(5.0);
        const Transform& t = w.find("Crate")->transform();
        EXPECT_NEAR(t.position().y, 0.5f, 0.005f) << "on the floor, not in it";
        if (c.lengthwise)
            EXPECT_NEAR(t.right().y, 0.0f, 1e-3f) << "lies level";
        else
            EXPECT_NEAR(t.up().y, 1.0f, 1e-3f) << "stands flat";
        EXPECT_TRUE(w.find("Crate")->get<Rigidbody>()->isSleeping());
        EXPECT_EQ(w.probe("Crate").count("center Floor"), 1);
        EXPECT_EQ(w.probe("Crate").count("cexit Floor"), 0);
    }
}

TEST(PhysicsContacts, AnimatedKinematicColliderTouchesResting) {
    // A kinematic body moved by its transform each frame (as clip animation does) pushes a
    // dynamic ball and reports the collision.
    ContactWorld w;
    w.load(R"({ "objects": [
        { "name": "Floor", "static": true, "position": [0, -0.5, 0], "components": [
            { "type": "BoxCollider", "size": [40, 1, 40] } ] },
        { "name": "Pusher", "position": [-3, 0.5, 0], "components": [
            { "type": "BoxCollider" }, { "type": "Rigidbody", "isKinematic": true }, { "type": "ContactProbe" } ] },
        { "name": "Ball", "position": [0, 0.5, 0], "components": [
            { "type": "SphereCollider" }, { "type": "Rigidbody" }, { "type": "ContactProbe" } ] } ] })");
    w.runSeconds(1.0);  // the ball settles and sleeps
    auto pusher = w.find("Pusher");
    for (int i = 0; i < 90; ++i) {
        pusher->transform().translate({0.05f, 0, 0}, Space::World);
        w.runFrames(1);
    }
    EXPECT_EQ(w.probe("Ball").count("center Pusher"), 1);
    EXPECT_EQ(w.probe("Pusher").count("center Ball"), 1);
    EXPECT_GT(w.find("Ball")->transform().position().x, 1.0f);
}

TEST(PhysicsContacts, AColliderWithoutABodyMovedOntoASleepingCrateWakesIt) {
    // A trigger carried by its transform alone (no body) over a crate at rest: the crate wakes
    // and both hear of it.
    ContactWorld w;
    w.load(R"({ "objects": [
        { "name": "Floor", "static": true, "position": [0, -0.5, 0], "components": [
            { "type": "BoxCollider", "size": [40, 1, 40] } ] },
        { "name": "Crate", "position": [0, 0.5, 0], "components": [
            { "type": "BoxCollider" }, { "type": "Rigidbody" }, { "type": "ContactProbe" } ] },
        { "name": "Sweep", "position": [-4, 0.5, 0], "components": [
            { "type": "SphereCollider", "isTrigger": true, "radius": 0.6 }, { "type": "ContactProbe" } ] } ] })");
    w.runSeconds(4.0);
    auto crate = w.find("Crate")->get<Rigidbody>();
    ASSERT_TRUE(crate->isSleeping());
    auto sweep = w.find("Sweep");
    for (int i = 0; i < 40 && w.probe("Crate").count("enter Sweep") == 0; ++i) {
        sweep->transform().translate({0.1f, 0, 0}, Space::World);
        w.engine.step(0.02f);
    }
    EXPECT_EQ(w.probe("Crate").count("enter Sweep"), 1);
    EXPECT_EQ(w.probe("Sweep").count("enter Crate"), 1);
    EXPECT_FALSE(crate->isSleeping());
}

}  // namespace
