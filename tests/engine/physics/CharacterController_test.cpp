// The character capsule: walking, walls, sliding, steps, slopes, large moves, grounding, hits,
// triggers, ignored colliders and refused moves.
#include <gtest/gtest.h>

#include "PhysicsProbe.h"
#include "support/Fixture.h"

using namespace engine;
using physics_test::ContactProbe;

namespace {

// Walks at `velocity` each fixed step with gravity, as a first-person controller does.
class Walker : public Behaviour {
public:
    Vec3 velocity{0.0f};
    float fall = 0.0f;
    int flags = 0;

protected:
    void fixedUpdate() override {
        auto cc = get<CharacterController>();
        const float dt = time().deltaTime();
        fall = cc->isGrounded() ? -1.0f : fall - 9.81f * dt;
        flags = cc->move((velocity + Vec3(0, fall, 0)) * dt);
    }
};

// Floor top at y 0; the player's capsule (radius 0.5, height 2) has its bottom at the object's
// position.
std::string scene(const std::string& extra) {
    return R"({ "objects": [
        { "name": "Floor", "static": true, "position": [0, -0.5, 0], "components": [
            { "type": "BoxCollider", "size": [60, 1, 60] } ] },
        { "name": "Player", "tag": "Player", "position": [0, 0.05, 0], "components": [
            { "type": "CharacterController", "center": [0, 1, 0], "height": 2, "radius": 0.5,
              "stepOffset": 0.3, "slopeLimit": 45, "skinWidth": 0.05 },
            { "type": "Walker" }, { "type": "ContactProbe" } ] })" +
           extra + "] }";
}

struct CcWorld : fixture::World {
    explicit CcWorld(const std::string& extra = "") {
        physics_test::registerProbe(engine);
        engine.registry().add<Walker>("Walker");
        load(scene(extra.empty() ? "" : "," + extra));
        player = find("Player");
        walker = player->get<Walker>().get();
        cc = player->get<CharacterController>().get();
        runSeconds(0.3);
    }
    void walk(const Vec3& v, double seconds) {
        walker->velocity = v;
        runSeconds(seconds);
        walker->velocity = Vec3(0.0f);
    }
    Vec3 pos() const { return player->transform().position(); }
    Ref<GameObject> player;
    Walker* walker = nullptr;
    CharacterController* cc = nullptr;
};

TEST(CharacterController, WalksOnTheFloorAndIsGrounded) {
    CcWorld w;
    EXPECT_TRUE(w.cc->isGrounded());
    EXPECT_NEAR(w.pos().y, 0.05f, 0.03f);  // the skin width above the floor
    w.walk({3, 0, 0}, 1.0);
    EXPECT_NEAR(w.pos().x, 3.0f, 0.1f);
    EXPECT_NEAR(w.pos().y, 0.05f, 0.03f);
    EXPECT_TRUE(w.cc->isGrounded());
    EXPECT_TRUE(w.walker->flags & kCollidedBelow);
    EXPECT_FALSE(w.walker->flags & kCollidedSides);
}

TEST(CharacterController, SlimTallCapsuleWithAWideSkinWalksGrounded) {
    CcWorld w;
    w.cc->radius = 0.2f;
    w.cc->height = 2.55f;
    w.cc->center = {0, 1.3f, 0};
    w.cc->stepOffset = 0.09f;
    w.cc->skinWidth = 0.1f;
    w.cc->slopeLimit = 50.0f;
    w.runSeconds(0.5);
    ASSERT_TRUE(w.cc->isGrounded());
    int airborne = 0;
    w.walker->velocity = {6, 0, 0};
    for (int i = 0; i < 50; ++i) {
        w.engine.step(0.02f);
        airborne += !w.cc->isGrounded();
    }
    EXPECT_EQ(airborne, 0);
    EXPECT_NEAR(w.pos().x, 6.0f, 0.2f);
    EXPECT_NEAR(w.pos().y, 0.1f - (1.3f - 1.275f), 0.03f);  // the bottom a skin width up
}

TEST(CharacterController, StopsAtAWallAndSlidesAlongIt) {
    CcWorld w(R"({ "name": "Wall", "static": true, "position": [3, 1, 0], "components": [
        { "type": "BoxCollider", "size": [1, 2, 20] } ] })");
    w.walk({4, 0, 0}, 1.5);
    EXPECT_LT(w.pos().x, 2.0f);
    EXPECT_GT(w.pos().x, 1.85f);
    EXPECT_NEAR(w.pos().z, 0.0f, 1e-3f);
    EXPECT_TRUE(w.walker->flags & kCollidedSides);
    auto& probe = *w.player->get<ContactProbe>().get();
    ASSERT_GT(probe.count("hit Wall"), 0);
    for (auto& h : probe.hits)
        if (h.gameObject->name == "Wall") {
            EXPECT_NEAR(h.normal.x, -1.0f, 1e-2f);
            EXPECT_NEAR(h.moveDirection.x, 1.0f, 1e-3f);
            EXPECT_EQ(h.collider->gameObject().name, "Wall");
            EXPECT_FALSE(h.rigidbody);
        }
    // Into the wall at 45 degrees: x stays, z goes on at the speed along the wall.
    w.walk({2, 0, 2}, 1.0);
    EXPECT_LT(w.pos().x, 2.0f);
    EXPECT_NEAR(w.pos().z, 2.0f, 0.15f);
}

TEST(CharacterController, ClimbsStepsUpToTheStepOffsetOnly) {
    struct Case {
        float height;
        bool climbs;
    };
    for (const Case c : {Case{0.2f, true}, Case{0.28f, true}, Case{0.45f, false}, Case{0.7f, false}}) {
        SCOPED_TRACE(c.height);
        CcWorld w(R"({ "name": "Step", "static": true, "position": [7, )" + std::to_string(c.height / 2) +
                  R"(, 0], "components": [ { "type": "BoxCollider", "size": [10, )" +
                  std::to_string(c.height) + R"(, 10] } ] })");
        w.walk({3, 0, 0}, 1.5);
        if (c.climbs) {
            EXPECT_GT(w.pos().x, 3.0f);
            EXPECT_NEAR(w.pos().y, c.height + 0.05f, 0.04f);
            EXPECT_TRUE(w.cc->isGrounded());
        } else {
            EXPECT_LT(w.pos().x, 1.5f);
            EXPECT_LT(w.pos().y, 0.1f);
        }
    }
}

TEST(CharacterController, WalksUpSlopesWithinTheLimitOnly) {
    for (const float angle : {25.0f, 60.0f}) {
        SCOPED_TRACE(angle);
        // A wide slab turned about z, its lower edge under the player's path.
        const float rad = angle * math::kDeg2Rad;
        const float cx = 2.0f + 5.0f * std::cos(rad);
        const float cy = 5.0f * std::sin(rad) - 0.5f * std::cos(rad);
        CcWorld w(R"({ "name": "Ramp", "static": true, "position": [)" + std::to_string(cx) + ", " +
                  std::to_string(cy) + R"(, 0], "rotation": [0, 0, )" + std::to_string(angle) +
                  R"(], "components": [ { "type": "BoxCollider", "size": [10, 1, 10] } ] })");
        w.walk({3, 0, 0}, 2.0);
        if (angle < 45.0f) {
            EXPECT_GT(w.pos().y, 1.0f);
            EXPECT_GT(w.pos().x, 4.0f);
        } else {
            EXPECT_LT(w.pos().y, 0.35f);
            EXPECT_LT(w.pos().x, 2.5f);
        }
    }
}

TEST(CharacterController, CollidedAboveOnlyWhenAnUpwardMoveMeetsACeiling) {
    // The ceiling's underside at 2.2, 0.15 above the standing capsule's top; open sky from x 10.
    CcWorld w(R"({ "name": "Ceiling", "static": true, "position": [0, 2.7, 0], "components": [
        { "type": "BoxCollider", "size": [20, 1, 20] } ] })");
    w.walker->setEnabled(false);
    // Walking: the step lift meets the ceiling, which is not the move's own doing.
    int flags = w.cc->move({0.2f, 0, 0});
    EXPECT_FALSE(flags & kCollidedAbove);
    flags = w.cc->move({0.2f, -0.1f, 0});
    EXPECT_FALSE(flags & kCollidedAbove);
    EXPECT_TRUE(flags & kCollidedBelow);
    // A jump into it.
    flags = w.cc->move({0, 1, 0});
    EXPECT_TRUE(flags & kCollidedAbove);
    EXPECT_EQ(w.cc->collisionFlags(), flags);
    EXPECT_NEAR(w.pos().y, 2.2f - 2.0f - 0.05f, 0.03f);
    EXPECT_FALSE(w.cc->isGrounded());
    // The same jump in the open.
    w.player->transform().setPosition({15, 0.05f, 0});
    flags = w.cc->move({0, 1, 0});
    EXPECT_FALSE(flags & kCollidedAbove);
    EXPECT_NEAR(w.pos().y, 1.05f, 1e-3f);
}

TEST(CharacterController, HugeMoveDownDoesNotTunnel) {
    CcWorld w;
    w.player->transform().setPosition({0, 5, 0});
    const int flags = w.cc->move({0, -1000, 0});
    EXPECT_TRUE(flags & kCollidedBelow);
    EXPECT_TRUE(w.cc->isGrounded());
    EXPECT_NEAR(w.pos().y, 0.05f, 0.03f);
    // Sideways through a thin wall in one move, too.
    auto wall = w.engine.createObject("Thin");
    wall->transform().setPosition({5, 1, 0});
    wall->add<BoxCollider>()->size = {0.05f, 2, 10};
    w.cc->move({500, 0, 0});
    EXPECT_LT(w.pos().x, 4.5f);
}

TEST(CharacterController, GroundedAfterLandingAndSimpleMoveFalls) {
    CcWorld w;
    w.walker->setEnabled(false);
    w.player->transform().setPosition({0, 4, 0});
    w.cc->move({0, 0, 0});
    EXPECT_FALSE(w.cc->isGrounded());
    int frames = 0;
    while (!w.cc->simpleMove({0, 0, 0}) && frames < 200) {
        w.runFrames(1);
        ++frames;
    }
    EXPECT_TRUE(w.cc->isGrounded());
    EXPECT_GT(frames, 20);  // a 4 m fall takes most of a second
    EXPECT_NEAR(w.pos().y, 0.05f, 0.03f);
    w.cc->simpleMove({2, 5, 0});  // the vertical part of a simple move is ignored
    EXPECT_NEAR(w.cc->velocity().x, 2.0f, 0.05f);
    EXPECT_LE(w.cc->velocity().y, 0.0f);
}

TEST(CharacterController, PassesThroughTriggersWhichSeeIt) {
    CcWorld w(R"({ "name": "Zone", "static": true, "position": [3, 1, 0], "components": [
        { "type": "BoxCollider", "isTrigger": true, "size": [1, 2, 10] }, { "type": "ContactProbe" } ] })");
    w.walk({4, 0, 0}, 1.5);
    EXPECT_GT(w.pos().x, 5.0f);
    auto& zone = *w.find("Zone")->get<ContactProbe>().get();
    EXPECT_EQ(zone.count("enter Player"), 1);
    EXPECT_EQ(zone.count("exit Player"), 1);
    EXPECT_EQ(w.player->get<ContactProbe>()->count("enter Zone"), 1);
}

TEST(CharacterController, IgnoredColliderIsWalkedThroughUntilRestored) {
    CcWorld w(R"({ "name": "Door", "static": true, "position": [3, 1, 0], "components": [
        { "type": "BoxCollider", "size": [0.2, 2, 10] } ] })");
    auto& world = *w.engine.module<PhysicsWorld>();
    auto door = w.find("Door")->get<BoxCollider>();
    world.ignoreCollision(*door, *w.cc);
    w.walk({4, 0, 0}, 1.5);
    EXPECT_GT(w.pos().x, 4.0f);
    world.ignoreCollision(*door, *w.cc, false);
    w.walk({-4, 0, 0}, 1.5);
    EXPECT_GT(w.pos().x, 3.0f);
}

TEST(CharacterController, HitReportsCarryTheBodyAndCanPushIt) {
    CcWorld w(R"({ "name": "Crate", "position": [3, 0.5, 0], "components": [
        { "type": "BoxCollider" }, { "type": "Rigidbody", "mass": 1 } ] })");
    w.walk({3, 0, 0}, 1.0);
    auto& probe = *w.player->get<ContactProbe>().get();
    const ControllerColliderHit* found = nullptr;
    for (auto& h : probe.hits)
        if (h.gameObject->name == "Crate") found = &h;
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->rigidbody.get(), w.find("Crate")->get<Rigidbody>().get());
    EXPECT_EQ(found->controller.get(), w.cc);
    EXPECT_GT(found->moveDirection.x, 0.9f);
    EXPECT_GE(found->moveLength, 0.0f);
}

// It moves only by its own moves: a loose body thrown at it or left inside it does not shift it (the
// step puts the body out of the capsule instead), while what does not give way, a kinematic body
// swung into it as a door closes, still puts it out.
TEST(CharacterController, LooseBodiesNeverMoveItWhatDoesNotGiveWayPutsItOut) {
    struct Case {
        const char* what;
        const char* body;
        bool movesIt;
    };
    const Case cases[] = {
        {"a crate thrown at it",
         R"({ "type": "Rigidbody", "mass": 5, "useGravity": false, "velocity": [-20, 0, 0] })", false},
        {"a crate left inside it", R"({ "type": "Rigidbody", "mass": 5, "useGravity": false })", false},
        {"a kinematic leaf inside it", R"({ "type": "Rigidbody", "isKinematic": true })", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const bool thrown = std::string(c.what).find("thrown") != std::string::npos;
        CcWorld w(std::string(R"({ "name": "Crate", "position": [)") + (thrown ? "3" : "0.6") +
                  R"(, 1, 0], "components": [ { "type": "BoxCollider", "size": [0.6, 0.6, 0.6] }, )" +
                  c.body + " ] }");
        const Vec3 before(0.0f, 0.05f, 0.0f);  // where the scene puts it
        w.runSeconds(1.0);                     // standing still, moved by nothing but its own (empty) moves
        const float shifted = glm::length(Vec3(w.pos().x - before.x, 0.0f, w.pos().z - before.z));
        if (c.movesIt) {
            EXPECT_GT(shifted, 0.1f);
        } else {
            EXPECT_LT(shifted, 1e-3f);
            EXPECT_GT(w.find("Crate")->transform().position().x, 0.8f) << "the body gives way";
        }
    }
}

TEST(CharacterController, WritableShapeAndTeleport) {
    CcWorld w(R"({ "name": "Wall", "static": true, "position": [3, 1, 0], "components": [
        { "type": "BoxCollider", "size": [1, 2, 20] } ] })");
    w.cc->radius = 1.0f;
    w.walk({4, 0, 0}, 1.5);
    EXPECT_LT(w.pos().x, 1.5f);
    // Teleported: a ray sees the capsule in its new place at once.
    w.player->transform().setPosition({-10, 0.05f, 0});
    auto hit = w.engine.module<PhysicsWorld>()->raycast({-10, 5, 0}, {0, -1, 0});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->gameObject->name, "Player");
    EXPECT_NEAR(hit->point.y, 2.05f, 0.01f);
    // Lower and shorter: still stands on the floor with its new bottom.
    w.cc->height = 1.0f;
    w.cc->radius = 0.3f;
    w.cc->center = {0, 0.5f, 0};
    w.runSeconds(0.3);
    EXPECT_NEAR(w.pos().y, 0.05f, 0.03f);
    EXPECT_TRUE(w.cc->isGrounded());
}

TEST(CharacterController, NonFiniteMoveIsRefused) {
    CcWorld w;
    const Vec3 before = w.pos();
    EXPECT_EQ(w.cc->move({std::nanf(""), 0, 0}), kCollidedNone);
    EXPECT_EQ(w.cc->move({0, std::numeric_limits<float>::infinity(), 0}), kCollidedNone);
    EXPECT_EQ(w.pos(), before);
    EXPECT_TRUE(w.logged("non-finite move refused"));
}

}  // namespace
