// Rigid bodies: force modes, forces held at time scale 0, explosions, kinematic switch and motion,
// velocity writes, frozen rotation, child colliders and refused values.
#include <gtest/gtest.h>

#include "PhysicsProbe.h"
#include "support/Fixture.h"

using namespace engine;

namespace {

// The tests check how a Rigidbody turns forces, velocity writes and moves into motion. Each one
// builds a small scene from JSON, acts on a body, advances the engine and compares the resulting
// velocity or position with a value worked out by hand. BodyWorld registers the contact probe
// before loading, since a scene may name it as a component, and wraps the given objects in the
// scene's outer braces. Where exact timing matters a test calls engine.step(0.02f) for a single
// step; longer motion goes through runFrames or runSeconds. The ramp test measures the distance
// slid instead.
struct BodyWorld : fixture::World {
    BodyWorld(const std::string& objects) {
        physics_test::registerProbe(engine);
        load(R"({ "objects": [ )" + objects + "] }");
    }
    Rigidbody& body(const std::string& name) { return *find(name)->get<Rigidbody>().get(); }
};

constexpr const char* kFloating = R"(
    { "name": "B", "components": [ { "type": "BoxCollider" }, { "type": "Rigidbody", "mass": 2, "useGravity": false } ] })";

TEST(Rigidbody, ForceModesChangeVelocityAtTheNextStep) {
    struct Case {
        ForceMode mode;
        float expected;  // velocity after one 0.02 s step of (10, 0, 0) on a 2 kg body
    };
    // For a push of 10 on 2 kg over 0.02 s: Force gives 10 * 0.02 / 2 = 0.1, Acceleration leaves
    // out the mass for 0.2, Impulse leaves out the time for 5, and VelocityChange leaves out both
    // for 10.
    for (const Case c : {Case{ForceMode::Force, 0.1f}, Case{ForceMode::Acceleration, 0.2f},
                         Case{ForceMode::Impulse, 5.0f}, Case{ForceMode::VelocityChange, 10.0f}}) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        BodyWorld w(kFloating);
        w.runFrames(1);
        auto& b = w.body("B");
        b.addForce({10, 0, 0}, c.mode);
        EXPECT_EQ(b.velocity.x, 0.0f);  // nothing until the step
        w.engine.step(0.02f);
        EXPECT_NEAR(b.velocity.x, c.expected, 1e-3f);
        w.engine.step(0.02f);
        EXPECT_NEAR(b.velocity.x, c.expected, 1e-3f);  // applied once
    }
}

TEST(Rigidbody, RelativeForceAndForceAtPosition) {
    BodyWorld w(kFloating);
    auto& b = w.body("B");
    b.transform().setEulerAngles({0, 90, 0});  // forward is +x
    // VelocityChange ignores the 2 kg mass, so the unit push along local z must read as 1 m/s on
    // world x. The near-zero z shows that the body's rotation was applied to it.
    b.addRelativeForce({0, 0, 1}, ForceMode::VelocityChange);
    w.engine.step(0.02f);
    EXPECT_NEAR(b.velocity.x, 1.0f, 1e-3f);
    EXPECT_NEAR(b.velocity.z, 0.0f, 1e-3f);
    // The push along z acts 1 m to the side on x, which gives a torque about y. Only the spin is
    // checked, as a push through the centre would cause none.
    b.addForceAtPosition({0, 0, 1}, b.transform().position() + Vec3(1, 0, 0), ForceMode::Impulse);
    w.engine.step(0.02f);
    EXPECT_GT(glm::length(b.angularVelocity), 0.1f);
}

TEST(Rigidbody, ForcesAreHeldWhileTimeStands) {
    BodyWorld w(kFloating);
    w.runFrames(1);
    auto& b = w.body("B");
    w.engine.setTimeScale(0.0f);
    // An impulse of 4 on 2 kg is worth 2 m/s. It must survive ten frames without a trace in
    // velocity or position, then arrive whole in the first step after time runs again.
    b.addForce({0, 0, 4}, ForceMode::Impulse);
    w.runFrames(10);
    EXPECT_EQ(b.velocity.z, 0.0f);
    EXPECT_EQ(b.transform().position().z, 0.0f);
    w.engine.setTimeScale(1.0f);
    w.engine.step(0.02f);
    EXPECT_NEAR(b.velocity.z, 2.0f, 1e-3f);
}

TEST(Rigidbody, ExplosionPushesBodiesInsideTheRadiusOnly) {
    // Fall-off is measured to the collider's surface, so the radius of 0.25 comes off each
    // sphere's distance: Near is at 1.25, Mid at 3.25, Far at 7.75 and so out of reach. Twin has a
    // second collider on the same body, a little farther off than its sphere.
    BodyWorld w(R"(
        { "name": "Near", "position": [1.5, 0, 0], "components": [ { "type": "SphereCollider", "radius": 0.25 },
            { "type": "Rigidbody", "useGravity": false } ] },
        { "name": "Mid", "position": [-3.5, 0, 0], "components": [ { "type": "SphereCollider", "radius": 0.25 },
            { "type": "Rigidbody", "useGravity": false } ] },
        { "name": "Far", "position": [0, 0, 8], "components": [ { "type": "SphereCollider", "radius": 0.25 },
            { "type": "Rigidbody", "useGravity": false } ] },
        { "name": "Twin", "position": [0, 0, -2], "components": [ { "type": "SphereCollider", "radius": 0.25 },
            { "type": "BoxCollider", "center": [0, 0.3, 0], "size": [0.2, 0.2, 0.2] },
            { "type": "Rigidbody", "useGravity": false } ] } )");
    w.runFrames(1);
    // As a game explosion does it: every collider in the radius that has a body.
    for (auto& c : w.engine.module<PhysicsWorld>()->overlapSphere({0, 0, 0}, 5.0f))
        if (auto rb = c->attachedRigidbody())
            rb->addExplosionForce(10.0f, {0, 0, 0}, 5.0f, 0.0f, ForceMode::Impulse);
    w.engine.step(0.02f);
    const Vec3 nearV = w.body("Near").velocity, midV = w.body("Mid").velocity;
    EXPECT_GT(nearV.x, 0.0f);
    EXPECT_LT(midV.x, 0.0f);
    EXPECT_GT(glm::length(nearV), glm::length(midV));  // linear fall-off
    // Near keeps 1 - 1.25 / 5 = 0.75 of the push, 7.5 m/s, and Mid 0.35 of it, 3.5 m/s. An impulse
    // equals a speed here because the bodies, given no mass, count as 1 kg.
    EXPECT_NEAR(glm::length(nearV), 10.0f * (1.0f - 1.25f / 5.0f), 0.1f);
    EXPECT_EQ(w.body("Far").velocity, Vec3(0.0f));
    // Two colliders, one push.
    EXPECT_NEAR(glm::length(w.body("Twin").velocity), 10.0f * (1.0f - 1.75f / 5.0f), 0.1f);
}

TEST(Rigidbody, ExplosionUpwardsModifierLiftsThePush) {
    BodyWorld w(
        R"({ "name": "B", "position": [2, 0, 0], "components": [ { "type": "SphereCollider", "radius": 0.1 },
        { "type": "Rigidbody", "useGravity": false } ] })");
    w.runFrames(1);
    // The modifier of 2 acts as if the blast came from 2 m lower, at (0, -2, 0). The body at (2,
    // 0, 0) then lies along (2, 2, 0), so x and y get equal shares while the total stays 5.
    w.body("B").addExplosionForce(5.0f, {0, 0, 0}, 0.0f, 2.0f, ForceMode::VelocityChange);
    w.engine.step(0.02f);
    EXPECT_NEAR(w.body("B").velocity.x, w.body("B").velocity.y, 0.01f);
    EXPECT_NEAR(glm::length(w.body("B").velocity), 5.0f, 0.01f);  // no radius: no fall-off
}

TEST(Rigidbody, KinematicSwitchLetsAHangingBodyFall) {
    BodyWorld w(R"({ "name": "Painting", "position": [0, 5, 0], "components": [ { "type": "BoxCollider" },
        { "type": "Rigidbody", "isKinematic": true } ] })");
    w.runSeconds(2.0);
    auto& b = w.body("Painting");
    // Compared exactly: gravity must not move a kinematic body at all, not even by a rounding
    // error.
    EXPECT_EQ(b.transform().position().y, 5.0f);
    b.isKinematic = false;
    b.addForce({0, -1, 0}, ForceMode::Force);
    // Half a second of free fall covers about 1.2 m and reaches about 4.9 m/s, so the limits of
    // 4.0 and -3.0 leave room for step timing yet fail if the body is slow to start.
    w.runSeconds(0.5);
    EXPECT_LT(b.transform().position().y, 4.0f);
    EXPECT_LT(b.velocity.y, -3.0f);
    EXPECT_FALSE(b.isSleeping());
    // And back: it hangs where it is.
    b.isKinematic = true;
    // The switch gets two frames to take effect before the height is read. The exact comparison
    // below would otherwise catch the last of the fall.
    w.runFrames(2);
    const float y = b.transform().position().y;
    w.runSeconds(0.5);
    EXPECT_EQ(b.transform().position().y, y);
}

TEST(Rigidbody, AKinematicBodyReportsItsOwnMotion) {
    BodyWorld w(kFloating);
    w.runFrames(1);
    auto& b = w.body("B");
    b.velocity = {3, 0, 0};
    w.runFrames(2);
    b.isKinematic = true;  // frozen mid-slide: it stands, and says so
    w.runFrames(2);
    EXPECT_EQ(b.velocity, Vec3(0.0f));
    b.velocity = {0, 7, 0};  // not used by a kinematic body
    w.runFrames(1);
    EXPECT_EQ(b.velocity, Vec3(0.0f));
    // Moved by its transform (a clip, game code), its velocity is that motion.
    for (int i = 1; i <= 5; ++i) {
        // 0.1 m in each 0.02 s step is 5 m/s along z. The x check shows that the old 3 m/s slide
        // has not come back.
        b.transform().setPosition(b.transform().position() + Vec3(0, 0, 0.1f));
        w.engine.step(0.02f);
    }
    EXPECT_NEAR(b.velocity.z, 5.0f, 1e-2f);
    EXPECT_NEAR(b.velocity.x, 0.0f, 1e-4f);
    // A step without a move must bring the velocity back to zero, so the last motion does not
    // linger.
    w.engine.step(0.02f);
    EXPECT_NEAR(glm::length(b.velocity), 0.0f, 1e-4f);
}

TEST(Rigidbody, VelocityWritesAndGravitySwitch) {
    BodyWorld w(kFloating);
    w.runFrames(1);
    auto& b = w.body("B");
    b.velocity = {0, 0, 5};
    w.runSeconds(1.0);
    // The margin of 0.15 m is 0.03 s of travel at 5 m/s, enough for a step more or less. The speed
    // is held far tighter, so any damping would show.
    EXPECT_NEAR(b.transform().position().z, 5.0f, 0.15f);
    EXPECT_NEAR(b.velocity.z, 5.0f, 1e-3f);
    // The compound write reads the current velocity and puts back 5 + 1 = 6. Gravity is switched
    // on at the same moment and must change y alone.
    b.velocity += Vec3(0, 0, 1);
    b.useGravity = true;
    w.runSeconds(0.5);
    EXPECT_NEAR(b.velocity.z, 6.0f, 1e-3f);
    EXPECT_NEAR(b.velocity.y, -9.81f * 0.5f, 0.2f);
}

TEST(Rigidbody, FrozenRotationIgnoresTorques) {
    BodyWorld w(kFloating);
    w.runFrames(1);
    auto& b = w.body("B");
    b.freezeRotation = true;
    // Applied 1 m off centre, this impulse would both push and spin a free body. With rotation
    // frozen the push must remain, 10 / 2 = 5 m/s along z, while the turn is lost.
    b.addForceAtPosition({0, 0, 10}, {1, 0, 0}, ForceMode::Impulse);
    b.addTorque({0, 10, 0}, ForceMode::VelocityChange);
    w.runSeconds(0.5);
    // An exact match, so even a slight turn fails.
    EXPECT_EQ(b.transform().rotation(), math::identity());
    EXPECT_GT(b.velocity.z, 1.0f);
}

TEST(Rigidbody, ChildCollidersBelongToTheNearestBody) {
    BodyWorld w(R"(
        { "name": "Floor", "static": true, "position": [0, -0.5, 0], "components": [
            { "type": "BoxCollider", "size": [20, 1, 20] } ] },
        { "name": "Cart", "position": [0, 3, 0], "components": [ { "type": "Rigidbody" }, { "type": "ContactProbe" } ],
          "children": [ { "name": "Wheel", "position": [0, -1, 0], "components": [ { "type": "SphereCollider", "radius": 0.5 } ] } ] } )");
    w.runSeconds(3.0);
    auto cart = w.find("Cart");
    // The cart has no collider of its own and stands on its child: the floor's top is at 0, the
    // wheel's centre rests at its radius of 0.5, and the cart is 1 m above that.
    EXPECT_NEAR(cart->transform().position().y, 1.5f, 0.05f);
    EXPECT_EQ(w.find("Wheel")->get<SphereCollider>()->attachedRigidbody().get(),
              cart->get<Rigidbody>().get());
    // The contact is made by the wheel's collider but reported to the object that holds the body,
    // and just once.
    EXPECT_EQ(cart->get<physics_test::ContactProbe>()->count("center Floor"), 1);
}

TEST(Rigidbody, MovePositionAndTeleport) {
    BodyWorld w(
        R"({ "name": "Lift", "components": [ { "type": "BoxCollider" }, { "type": "Rigidbody", "isKinematic": true } ] },
                   { "name": "Ball", "components": [ { "type": "SphereCollider" }, { "type": "Rigidbody", "useGravity": false } ] })");
    w.runFrames(1);
    // The 10 m move is done in one step, however fast that is, and must land exactly on the
    // target. It also takes the lift away from the ball, which starts at the same place, before
    // the ball's velocity is set.
    w.body("Lift").movePosition({0, 2, 10});
    w.engine.step(0.02f);
    EXPECT_EQ(w.find("Lift")->transform().position(), Vec3(0, 2, 10));
    auto& ball = w.body("Ball");
    ball.velocity = {1, 0, 0};
    w.engine.step(0.02f);
    ball.transform().setPosition({0, 0, -10});
    w.engine.step(0.02f);
    EXPECT_NEAR(ball.transform().position().z, -10.0f, 1e-4f);
    EXPECT_NEAR(ball.velocity.x, 1.0f, 1e-4f);  // a teleport keeps the velocity
}

TEST(Rigidbody, NonFiniteValuesAreRefused) {
    BodyWorld w(kFloating);
    w.runFrames(1);
    auto& b = w.body("B");
    // A not-a-number let into the simulation would spread to whatever is computed from it. Both
    // calls must therefore leave velocity and position exactly as they were, and the log tells the
    // caller why nothing happened.
    b.addForce({std::nanf(""), 0, 0}, ForceMode::Impulse);
    b.movePosition({0, std::numeric_limits<float>::infinity(), 0});
    w.engine.step(0.02f);
    EXPECT_EQ(b.velocity, Vec3(0.0f));
    EXPECT_EQ(b.transform().position(), Vec3(0.0f));
    EXPECT_TRUE(w.logged("non-finite force refused"));
    EXPECT_TRUE(w.logged("non-finite position refused"));
}

}  // namespace

namespace {

// A small box laid at rest on a ramp of the given slope and grip: how far it has gone 3 s later.
float slidOnARamp(float degrees, float friction) {
    // Ramp and box share this tilt, so their faces are parallel and the box starts flat on the
    // slope.
    const std::string tilt = Json(degrees).dump();
    BodyWorld w(R"(
        { "name": "Ramp", "static": true, "rotation": [)" +
                tilt + R"(, 0, 0], "components": [
            { "type": "BoxCollider", "size": [4, 0.5, 20], "friction": )" +
                Json(friction).dump() + R"( } ] },
        { "name": "Box", "rotation": [)" +
                tilt + R"(, 0, 0], "components": [
            { "type": "BoxCollider", "size": [0.3, 0.05, 0.15] }, { "type": "Rigidbody", "mass": 0.2 } ] })");
    auto box = w.find("Box");
    // The ramp is centred on the origin, so along its up direction the two half thicknesses add to
    // 0.25 + 0.025 = 0.275. The last millimetre keeps the box from starting inside the ramp, and
    // settling through it is far below the 0.05 limit for staying put.
    box->transform().setPosition(w.find("Ramp")->transform().up() * 0.276f);
    const Vec3 start = box->transform().position();
    w.runSeconds(3.0);
    return glm::length(box->transform().position() - start);
}

}  // namespace

// A still collider's grip holds a loose thing on its slope or lets it slide.
TEST(Rigidbody, ALooseThingStaysOnASlopeThatGripsItAndSlidesDownOneThatDoesNot) {
    struct Case {
        float degrees, friction;
        bool slides;
    };
    // A slope holds while its tangent is below the combined grip: about 0.42 at 22.6 degrees and
    // 0.84 at 40. The ramp's 0.5 or 1.5 alone would hold in the rows that slide, so the expected
    // results also depend on the box's own friction bringing the grip down.
    for (const Case c :
         {Case{0, 0.5f, false}, Case{22.6f, 0.5f, true}, Case{22.6f, 1.5f, false}, Case{40, 1.5f, true}}) {
        SCOPED_TRACE(std::to_string(c.degrees) + " degrees, grip " + std::to_string(c.friction));
        const float slid = slidOnARamp(c.degrees, c.friction);
        // The two limits lie far apart on purpose: a slow creep of, say, 0.3 m fails in either
        // kind of row.
        if (c.slides)
            EXPECT_GT(slid, 1.0f);
        else
            EXPECT_LT(slid, 0.05f);
    }
}
