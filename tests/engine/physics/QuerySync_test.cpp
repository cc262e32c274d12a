// Queries between steps see what game code changed since the last one, and nothing else.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>

#include "engine/physics/Physics.h"
#include "support/Fixture.h"

using namespace engine;

namespace {

// Along +z from the origin: Target (under Holder) at z 5, Ball at z 10, Cart's child box at z 15.
// Spare waits switched off at z 7; Aside stands off the line, up at y 3.
constexpr const char* kQuerySyncScene = R"({ "objects": [
    { "name": "Holder", "children": [
        { "name": "Target", "position": [0, 0, 5], "components": [ { "type": "BoxCollider" } ] } ] },
    { "name": "Ball", "position": [0, 0, 10], "components": [ { "type": "SphereCollider", "radius": 0.5 } ] },
    { "name": "Spare", "position": [0, 0, 7],
      "components": [ { "type": "BoxCollider", "enabled": false } ] },
    { "name": "Aside", "position": [0, 3, 0] },
    { "name": "Cart", "position": [0, 0, 15],
      "components": [ { "type": "Rigidbody", "useGravity": false, "isKinematic": true } ], "children": [
        { "name": "Load", "components": [ { "type": "BoxCollider" } ] } ] }
] })";

struct SyncWorld : fixture::World {
    SyncWorld() {
        load(kQuerySyncScene);
        runFrames(1);
        world = engine.module<PhysicsWorld>();
    }
    PhysicsWorld* world = nullptr;

    // Every query kind, written down: the nearest hit, all hits, and what overlaps Target's place.
    std::string seen() {
        std::string out = "ray";
        char buf[64];
        if (auto hit =
                world->raycast({0, 0, 0}, {0, 0, 1}, 100, physics::kAllLayers, QueryTriggers::Ignore)) {
            std::snprintf(buf, sizeof buf, " %s@%.2f", hit->gameObject->name.c_str(), hit->distance);
            out += buf;
        }
        out += " | all";
        for (const auto& hit :
             world->raycastAll({0, 0, 0}, {0, 0, 1}, 100, physics::kAllLayers, QueryTriggers::Ignore)) {
            std::snprintf(buf, sizeof buf, " %s@%.2f", hit.gameObject->name.c_str(), hit.distance);
            out += buf;
        }
        out += " | near";
        for (const auto& c :
             world->overlapSphere({0, 0, 5}, 0.6f, physics::kAllLayers, QueryTriggers::Ignore))
            out += " " + c->gameObject().name;
        out += " | box";
        for (const auto& c : world->overlapBox({0, 0, 15}, Vec3(0.6f), Quat(1, 0, 0, 0), physics::kAllLayers,
                                               QueryTriggers::Ignore))
            out += " " + c->gameObject().name;
        return out;
    }
    Transform& at(const char* name) { return find(name)->transform(); }
};

constexpr const char* kUntouched =
    "ray Target@4.50 | all Target@4.50 Ball@9.50 Load@14.50 | near Target | box Load";

struct ChangeCase {
    const char* name;
    std::function<void(SyncWorld&)> change;
    const char* expect;
};

TEST(PhysicsQuerySync, AChangeInTheFrameIsSeenByTheNextQuery) {
    const ChangeCase cases[] = {
        {"moved",
         [](SyncWorld& w) {
             w.at("Target").setPosition({0, 3, 5});
         },
         "ray Ball@9.50 | all Ball@9.50 Load@14.50 | near | box Load"},
        {"parent moved",
         [](SyncWorld& w) {
             w.at("Holder").setPosition({0, 0, -2});
         },
         "ray Target@2.50 | all Target@2.50 Ball@9.50 Load@14.50 | near | box Load"},
        {"scaled",
         [](SyncWorld& w) {
             w.at("Target").setLocalScale({1, 1, 3});
         },
         "ray Target@3.50 | all Target@3.50 Ball@9.50 Load@14.50 | near Target | box Load"},
        {"resized", [](SyncWorld& w) { w.find("Target")->get<BoxCollider>()->size = Vec3(1, 1, 5); },
         "ray Target@2.50 | all Target@2.50 Ball@9.50 Load@14.50 | near Target | box Load"},
        {"centre moved", [](SyncWorld& w) { w.find("Target")->get<BoxCollider>()->center = Vec3(0, 0, 2); },
         "ray Target@6.50 | all Target@6.50 Ball@9.50 Load@14.50 | near | box Load"},
        {"radius grown", [](SyncWorld& w) { w.find("Ball")->get<SphereCollider>()->radius = 2.0f; },
         "ray Target@4.50 | all Target@4.50 Ball@8.00 Load@14.50 | near Target | box Load"},
        {"made a trigger", [](SyncWorld& w) { w.find("Target")->get<BoxCollider>()->isTrigger = true; },
         "ray Ball@9.50 | all Ball@9.50 Load@14.50 | near | box Load"},
        {"disabled", [](SyncWorld& w) { w.find("Target")->get<BoxCollider>()->setEnabled(false); },
         "ray Ball@9.50 | all Ball@9.50 Load@14.50 | near | box Load"},
        {"deactivated", [](SyncWorld& w) { w.find("Holder")->setActive(false); },
         "ray Ball@9.50 | all Ball@9.50 Load@14.50 | near | box Load"},
        {"enabled", [](SyncWorld& w) { w.find("Spare")->get<BoxCollider>()->setEnabled(true); },
         "ray Target@4.50 | all Target@4.50 Spare@6.50 Ball@9.50 Load@14.50 | near Target | box Load"},
        {"added",
         [](SyncWorld& w) {
             auto o = w.engine.createObject("Fresh");
             o->transform().setPosition({0, 0, 2});
             o->add<BoxCollider>();
         },
         "ray Fresh@1.50 | all Fresh@1.50 Target@4.50 Ball@9.50 Load@14.50 | near Target | box Load"},
        {"re-parented", [](SyncWorld& w) { w.at("Target").setParent(&w.at("Aside"), false); },
         "ray Ball@9.50 | all Ball@9.50 Load@14.50 | near | box Load"},
        {"re-parented, then the new parent moved",
         [](SyncWorld& w) {
             w.at("Target").setParent(&w.at("Aside"));
             w.seen();
             w.at("Aside").setPosition({0, 3, -2});
         },
         "ray Target@2.50 | all Target@2.50 Ball@9.50 Load@14.50 | near | box Load"},
        {"moved, queried, moved back",
         [](SyncWorld& w) {
             w.at("Holder").setPosition({0, 0, -2});
             w.seen();
             w.at("Holder").setPosition({0, 0, 0});
             w.seen();
             w.at("Target").setPosition({0, 3, 5});
         },
         "ray Ball@9.50 | all Ball@9.50 Load@14.50 | near | box Load"},
        {"enabled under a parent moved the same frame",
         [](SyncWorld& w) {
             auto spare = w.find("Spare");
             spare->transform().setParent(&w.at("Holder"));
             spare->get<BoxCollider>()->setEnabled(true);
             w.at("Holder").setPosition({0, 0, -2});
         },
         "ray Target@2.50 | all Target@2.50 Spare@4.50 Ball@9.50 Load@14.50 | near Spare | box Load"},
        {"body moved",
         [](SyncWorld& w) {
             w.at("Cart").setPosition({0, 0, 20});
         },
         "ray Target@4.50 | all Target@4.50 Ball@9.50 Load@19.50 | near Target | box"},
        {"body's child moved",
         [](SyncWorld& w) {
             w.at("Load").setLocalPosition({0, 0, -3});
         },
         "ray Target@4.50 | all Target@4.50 Ball@9.50 Load@11.50 | near Target | box"},
        {"moved, queried, moved on",
         [](SyncWorld& w) {
             w.at("Ball").setPosition({0, 0, 20});
             w.seen();
             w.at("Ball").setPosition({0, 0, 3});
         },
         "ray Ball@2.50 | all Ball@2.50 Target@4.50 Load@14.50 | near Target | box Load"},
        {"resized after a query",
         [](SyncWorld& w) {
             w.seen();
             w.find("Target")->get<BoxCollider>()->size = Vec3(1, 1, 5);
         },
         "ray Target@2.50 | all Target@2.50 Ball@9.50 Load@14.50 | near Target | box Load"},
        // Moving step after step, they stand in the broadphase with a margin around them, and a
        // nudge between steps stays inside it.
        {"nudged after moving",
         [](SyncWorld& w) {
             for (float z : {10.01f, 10.0f}) {
                 w.at("Ball").setPosition({0, 0, z});
                 w.runFrames(1);
             }
             w.at("Ball").setPosition({0, 0, 9.98f});
         },
         "ray Target@4.50 | all Target@4.50 Ball@9.48 Load@14.50 | near Target | box Load"},
        {"body nudged after moving",
         [](SyncWorld& w) {
             for (float z : {15.01f, 15.0f}) {
                 w.at("Cart").setPosition({0, 0, z});
                 w.runFrames(1);
             }
             w.at("Cart").setPosition({0, 0, 14.97f});
         },
         "ray Target@4.50 | all Target@4.50 Ball@9.50 Load@14.47 | near Target | box Load"},
        {"body switched off",
         [](SyncWorld& w) {
             // The box stays where it is, now a collider of its own.
             w.find("Cart")->get<Rigidbody>()->setEnabled(false);
             w.at("Load").setLocalPosition({0, 0, -3});
         },
         "ray Target@4.50 | all Target@4.50 Ball@9.50 Load@11.50 | near Target | box"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SyncWorld w;
        EXPECT_EQ(w.seen(), kUntouched);
        c.change(w);
        EXPECT_EQ(w.seen(), c.expect);
        // What a full sync, as the next step does it, makes of the same scene.
        w.world->sync();
        EXPECT_EQ(w.seen(), c.expect);
    }
}

// A collider on a static object only moves when something writes it, and queries see that from
// the next step on, as they always have.
TEST(PhysicsQuerySync, AStaticColliderWrittenIsSeenFromTheNextStep) {
    fixture::World w;
    w.load(R"({ "objects": [
        { "name": "Wall", "static": true, "position": [0, 0, 5], "components": [ { "type": "BoxCollider" } ] },
        { "name": "Far", "position": [0, 0, 10], "components": [ { "type": "BoxCollider" } ] } ] })");
    w.runFrames(2);  // a step: until the first, every collider counts as movable
    auto nearest = [&] {
        auto hit = physics::raycast({0, 0, 0}, {0, 0, 1});
        return hit ? hit->gameObject->name : std::string("nothing");
    };
    EXPECT_EQ(nearest(), "Wall");
    w.find("Wall")->transform().setPosition({0, 5, 5});
    w.find("Far")->transform().setPosition({0, 0, 8});  // a movable write in the same frame
    EXPECT_EQ(nearest(), "Wall");
    w.engine.module<PhysicsWorld>()->sync();
    EXPECT_EQ(nearest(), "Far");
}

TEST(PhysicsQuerySync, QueriesWithNothingChangedAgree) {
    SyncWorld w;
    EXPECT_EQ(w.seen(), kUntouched);
    EXPECT_EQ(w.seen(), kUntouched);
    // A write elsewhere, to an object without a collider, changes none of it.
    w.at("Aside").setPosition({5, 5, 5});
    EXPECT_EQ(w.seen(), kUntouched);
    // Nor does a frame, nor a write that puts back what was there.
    w.runFrames(1);
    EXPECT_EQ(w.seen(), kUntouched);
    w.find("Ball")->get<SphereCollider>()->radius = 0.5f;
    w.at("Target").setPosition({0, 0, 5});
    EXPECT_EQ(w.seen(), kUntouched);
    // A second engine's writes leave this one's answers alone.
    SyncWorld other;
    other.at("Target").setPosition({0, 3, 5});
    other.find("Ball")->get<SphereCollider>()->radius = 2.0f;
    EXPECT_EQ(w.seen(), kUntouched);
    EXPECT_NE(other.seen(), kUntouched);
}

}  // namespace

// A child of a body moving step after step stands where the step's write-back carried it until
// game code moves it within the body: the next query, and the next step, meet it there.
TEST(PhysicsQuerySync, AChildCarriedByItsMovingBodyAndThenMovedIsMetWhereItStands) {
    fixture::World w;
    w.load(R"({ "objects": [
        { "name": "Cart", "position": [0, 0, 15], "components": [
            { "type": "Rigidbody", "useGravity": false, "velocity": [0.05, 0, 0] } ], "children": [
            { "name": "Load", "components": [ { "type": "BoxCollider" } ] } ] } ] })");
    auto* world = w.engine.module<PhysicsWorld>();
    auto nearest = [&] {
        auto hit = world->raycast({0, 0, 0}, {0, 0, 1}, 100, physics::kAllLayers, QueryTriggers::Ignore);
        return hit ? hit->distance : -1.0f;
    };
    for (int i = 0; i < 5; ++i) {
        w.engine.step(0.02f);
        EXPECT_NEAR(nearest(), 14.5f, 1e-3f);
    }
    w.find("Load")->transform().setLocalPosition({0, 0, -3});
    EXPECT_NEAR(nearest(), 11.5f, 1e-3f);
    w.engine.step(0.02f);
    EXPECT_NEAR(nearest(), 11.5f, 1e-3f);
    w.engine.step(0.02f);
    EXPECT_NEAR(nearest(), 11.5f, 1e-3f);
}

// A collider that moves because it, or an object above it, changed parents belongs to the body it
// now stands under, and to none once it leaves: the owner is found again, not kept from before.
TEST(PhysicsQuerySync, AColliderMovedUnderOrAwayFromABodyHasItsNewOwner) {
    const struct {
        const char* name;
        const char* moves;  // the object put under the cart, and back
    } rows[] = {{"the collider's own object", "Target"}, {"the object above it", "Holder"}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        SyncWorld w;
        auto owner = [&]() -> std::string {
            auto hit =
                w.world->raycast({0, 0, 0}, {0, 0, 1}, 100, physics::kAllLayers, QueryTriggers::Ignore);
            if (!hit || hit->gameObject->name != "Target") return "missed";
            return hit->rigidbody ? hit->rigidbody->gameObject().name : "none";
        };
        w.engine.step(0.02f);
        ASSERT_EQ(owner(), "none");
        Transform& moved = w.find(row.moves)->transform();
        moved.setParent(&w.find("Cart")->transform(), true);
        moved.setPosition(moved.position() + Vec3(0, 0, 0.5f));
        EXPECT_EQ(owner(), "Cart") << "at the next query";
        w.engine.step(0.02f);
        EXPECT_EQ(owner(), "Cart") << "after a step";
        moved.setParent(nullptr, true);
        moved.setPosition(moved.position() - Vec3(0, 0, 0.5f));
        EXPECT_EQ(owner(), "none") << "taken away, at the next query";
        w.engine.step(0.02f);
        EXPECT_EQ(owner(), "none") << "taken away, after a step";
    }
}

namespace {

// A registration change in the frame, with what else moved: the next query and the next steps
// meet every collider where it stands.
TEST(PhysicsQuerySync, ARegistrationChangeLeavesEveryColliderWhereItStands) {
    const ChangeCase cases[] = {
        {"moved and queried, then another enlisted",
         [](SyncWorld& w) {
             w.at("Ball").setPosition({0, 0, 3});
             w.seen();
             w.find("Spare")->get<BoxCollider>()->setEnabled(true);
         },
         "ray Ball@2.50 | all Ball@2.50 Target@4.50 Spare@6.50 Load@14.50 | near Target | box Load"},
        {"moved as another enlisted, stepped before any query",
         [](SyncWorld& w) {
             w.at("Ball").setPosition({0, 0, 3});
             w.find("Spare")->get<BoxCollider>()->setEnabled(true);
             w.world->sync();
         },
         "ray Ball@2.50 | all Ball@2.50 Target@4.50 Spare@6.50 Load@14.50 | near Target | box Load"},
        {"enlisted between two queries, then moved",
         [](SyncWorld& w) {
             w.find("Spare")->get<BoxCollider>()->setEnabled(true);
             w.seen();
             w.at("Spare").setPosition({0, 0, 2});
         },
         "ray Spare@1.50 | all Spare@1.50 Target@4.50 Ball@9.50 Load@14.50 | near Target | box Load"},
        {"moved and queried, then another delisted",
         [](SyncWorld& w) {
             w.at("Ball").setPosition({0, 0, 3});
             w.seen();
             w.find("Target")->get<BoxCollider>()->setEnabled(false);
         },
         "ray Ball@2.50 | all Ball@2.50 Load@14.50 | near | box Load"},
        {"delisted after a step, another moved",
         [](SyncWorld& w) {
             w.find("Target")->get<BoxCollider>()->setEnabled(false);
             w.world->sync();
             w.seen();
             w.at("Ball").setPosition({0, 0, 3});
         },
         "ray Ball@2.50 | all Ball@2.50 Load@14.50 | near | box Load"},
        {"a body's child delisted, the body moved",
         [](SyncWorld& w) {
             auto o = w.engine.createObject("Second");
             o->transform().setParent(&w.at("Cart"));
             o->transform().setLocalPosition({0, 0, 2});
             o->add<BoxCollider>();
             w.seen();
             w.find("Load")->get<BoxCollider>()->setEnabled(false);
             w.at("Cart").setPosition({0, 0, 20});
         },
         "ray Target@4.50 | all Target@4.50 Ball@9.50 Second@21.50 | near Target | box"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SyncWorld w;
        w.world->sync();  // every setting the load wrote is taken: what changes now is the registrations
        EXPECT_EQ(w.seen(), kUntouched);
        c.change(w);
        EXPECT_EQ(w.seen(), c.expect);
        for (int i = 0; i < 2; ++i) {
            w.world->sync();
            EXPECT_EQ(w.seen(), c.expect);
        }
    }
}

// Static objects along +z: Wall (under Frame) at z 5, Post switched off at z 7; Far at z 10 moves.
constexpr const char* kStaticScene = R"({ "objects": [
    { "name": "Frame", "static": true, "children": [
        { "name": "Wall", "static": true, "position": [0, 0, 5], "components": [ { "type": "BoxCollider" } ] } ] },
    { "name": "Post", "static": true, "position": [0, 0, 7],
      "components": [ { "type": "BoxCollider", "enabled": false } ] },
    { "name": "Far", "position": [0, 0, 10], "components": [ { "type": "BoxCollider" } ] }
] })";

struct StaticCase {
    const char* name;
    std::function<void(fixture::World&)> change;
    const char* query;  // what the next query meets
    const char* step;   // and the next steps
};

TEST(PhysicsQuerySync, AStaticOrMovableChangeIsMetWhereItStands) {
    auto enablePost = [](fixture::World& w) { w.find("Post")->get<BoxCollider>()->setEnabled(true); };
    const StaticCase cases[] = {
        // Till the step looks at it, a collider just enlisted counts as movable.
        {"enlisted on a static object, then moved",
         [&](fixture::World& w) {
             enablePost(w);
             w.find("Post")->transform().setPosition({0, 0, 2});
         },
         "Post@1.50 Wall@4.50 Far@9.50", "Post@1.50 Wall@4.50 Far@9.50"},
        {"a body added above a static collider, then moved",
         [](fixture::World& w) {
             auto rb = w.find("Frame")->add<Rigidbody>();
             rb->isKinematic = true;
             rb->useGravity = false;
             w.find("Frame")->transform().setPosition({0, 0, -2});
         },
         "Wall@2.50 Far@9.50", "Wall@2.50 Far@9.50"},
        {"a body added above a static collider, moved after a step",
         [](fixture::World& w) {
             auto rb = w.find("Frame")->add<Rigidbody>();
             rb->isKinematic = true;
             rb->useGravity = false;
             w.engine.module<PhysicsWorld>()->sync();
             w.find("Frame")->transform().setPosition({0, 0, -2});
         },
         "Wall@2.50 Far@9.50", "Wall@2.50 Far@9.50"},
        // Which objects are static is looked at again when the registrations change.
        {"made static, then moved",
         [&](fixture::World& w) {
             w.find("Far")->isStatic = true;
             enablePost(w);
             w.engine.module<PhysicsWorld>()->sync();
             w.find("Far")->transform().setPosition({0, 0, 3});
         },
         "Wall@4.50 Post@6.50 Far@9.50", "Far@2.50 Wall@4.50 Post@6.50"},
        {"made movable, then moved",
         [&](fixture::World& w) {
             w.find("Wall")->isStatic = false;
             enablePost(w);
             w.engine.module<PhysicsWorld>()->sync();
             w.find("Wall")->transform().setPosition({0, 0, 8});
         },
         "Post@6.50 Wall@7.50 Far@9.50", "Post@6.50 Wall@7.50 Far@9.50"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fixture::World w;
        w.load(kStaticScene);
        w.runFrames(2);
        auto* world = w.engine.module<PhysicsWorld>();
        auto all = [&] {
            std::string out;
            char buf[64];
            for (const auto& hit :
                 world->raycastAll({0, 0, 0}, {0, 0, 1}, 100, physics::kAllLayers, QueryTriggers::Ignore)) {
                std::snprintf(buf, sizeof buf, "%s%s@%.2f", out.empty() ? "" : " ",
                              hit.gameObject->name.c_str(), hit.distance);
                out += buf;
            }
            return out;
        };
        EXPECT_EQ(all(), "Wall@4.50 Far@9.50");
        c.change(w);
        EXPECT_EQ(all(), c.query);
        for (int i = 0; i < 2; ++i) {
            world->sync();
            EXPECT_EQ(all(), c.step);
        }
    }
}

}  // namespace
