// A trigger box and a sphere touch when their bounds meet and they are 1 cm apart or closer, the box
// seen with its corners and edges rounded by its margin (4 cm here), whichever side is the trigger
// and wherever the sphere sits in a body of several shapes.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

#include "PhysicsProbe.h"
#include "support/Fixture.h"

using namespace engine;
using physics_test::ContactProbe;

namespace {

std::string vec(const Vec3& v) {
    std::ostringstream s;
    s.precision(9);
    s << "[" << v.x << ", " << v.y << ", " << v.z << "]";
    return s.str();
}

// A 2 m trigger box ("Zone", turned `yaw` degrees) and a kinematic ball of radius 0.5 at `ball`;
// or, swapped, a trigger sphere of radius 1 and a kinematic 1 m box.
struct OverlapWorld : fixture::World {
    OverlapWorld(const Vec3& ball, float yaw = 0.0f, bool sphereIsTrigger = false) {
        physics_test::registerProbe(engine);
        const std::string zone = sphereIsTrigger
                                     ? R"({ "type": "SphereCollider", "isTrigger": true, "radius": 1 })"
                                     : R"({ "type": "BoxCollider", "isTrigger": true, "size": [2, 2, 2] })";
        const std::string ballShape = sphereIsTrigger ? R"({ "type": "BoxCollider", "size": [1, 1, 1] })"
                                                      : R"({ "type": "SphereCollider", "radius": 0.5 })";
        load(R"({ "objects": [
            { "name": "Zone", "position": [0, 0, 0], "rotation": [0, )" +
             std::to_string(yaw) + R"(, 0], "components": [ )" + zone + R"(, { "type": "ContactProbe" } ] },
            { "name": "Ball", "position": )" +
             vec(ball) + R"(, "components": [ )" + ballShape + R"(,
                { "type": "Rigidbody", "isKinematic": true } ] } ] })");
    }
    ContactProbe& zone() { return *find("Zone")->get<ContactProbe>().get(); }
    void stepFrames(int n) {
        for (int i = 0; i < n; ++i) engine.step(0.02f);
    }
};

TEST(PhysicsTriggerOverlap, ABoxAndASphereTouchWithinACentimetreOfTheRoundedBox) {
    struct Case {
        const char* what;
        Vec3 ball;
        float yaw;
        bool sphereIsTrigger;
        bool touching;
    };
    const float diag = 1.0f / std::sqrt(3.0f);
    // The box's core is 0.96 on each side; its margin rounds it out to 1.
    const Case cases[] = {
        // Apart along an axis, their bounds are apart too: nothing nearer than touching counts.
        {"sunk 1 mm into a face", {1.499f, 0, 0}, 0, false, true},
        {"1 mm off a face", {1.501f, 0, 0}, 0, false, false},
        {"1 mm off a face, below", {0, -1.501f, 0}, 0, false, false},
        {"sunk 20 cm into a face", {1.3f, 0, 0}, 0, false, true},
        {"the centre within the box", {0.3f, 0.1f, -0.2f}, 0, false, true},
        {"the centre at the box's centre", {0, 0, 0}, 0, false, true},
        // Past a corner the bounds overlap, and the narrow phase answers.
        {"0.5 cm from a sharp corner, 3.4 cm from the rounded one", Vec3(1.0f + 0.505f * diag), 0, false,
         false},
        {"0.9 cm off a rounded corner", Vec3(0.96f + 0.549f * diag), 0, false, true},
        {"1.1 cm off a rounded corner", Vec3(0.96f + 0.551f * diag), 0, false, false},
        // Turned 45 degrees: an edge faces the ball, rounded out to 1.3977.
        {"0.5 cm off a turned edge", {1.3977f + 0.505f, 0, 0}, 45, false, true},
        {"1.5 cm off a turned edge", {1.3977f + 0.515f, 0, 0}, 45, false, false},
        // The sphere is the trigger: a 1 m box's corner (core 0.46 a side) near it.
        {"a box's corner 0.9 cm off a trigger sphere", Vec3((1.049f + 0.46f * std::sqrt(3.0f)) * diag), 0,
         true, true},
        {"a box's corner 1.1 cm off a trigger sphere", Vec3((1.051f + 0.46f * std::sqrt(3.0f)) * diag), 0,
         true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        OverlapWorld w(c.ball, c.yaw, c.sphereIsTrigger);
        w.stepFrames(2);
        if (c.touching)
            EXPECT_EQ(w.zone().events, (std::vector<std::string>{"enter Ball", "stay Ball", "stay Ball"}));
        else
            EXPECT_TRUE(w.zone().events.empty());
    }
}

TEST(PhysicsTriggerOverlap, ABallPassingThroughATriggerBoxEntersStaysAndLeavesOnce) {
    OverlapWorld w({-2.0f, 0, 0});
    std::vector<int> touchingSteps;
    for (int k = 0; k <= 16; ++k) {
        w.find("Ball")->transform().setPosition({-2.0f + 0.25f * static_cast<float>(k), 0, 0});
        const size_t before = w.zone().events.size();
        w.stepFrames(1);
        if (w.zone().count("stay Ball") > 0 && w.zone().events.size() > before &&
            w.zone().events.back() == "stay Ball")
            touchingSteps.push_back(k);
    }
    // Touching from x = -1.5 to x = 1.5: steps 2 to 14.
    ASSERT_EQ(touchingSteps.size(), 13u);
    EXPECT_EQ(touchingSteps.front(), 2);
    EXPECT_EQ(touchingSteps.back(), 14);
    EXPECT_EQ(w.zone().count("enter Ball"), 1);
    EXPECT_EQ(w.zone().count("exit Ball"), 1);
    EXPECT_EQ(w.zone().events.front(), "enter Ball");
    EXPECT_EQ(w.zone().events.back(), "exit Ball");
}

// A ball and a box in one kinematic body: the zone names the shape that reaches it.
TEST(PhysicsTriggerOverlap, TheSphereOfABodyOfSeveralShapesIsNamedWhenItTouches) {
    const float diag = 1.0f / std::sqrt(3.0f);
    const Vec3 lift(0, 0.5f, 0);  // the ball's place in the cart
    fixture::World w;
    physics_test::registerProbe(w.engine);
    w.load(R"({ "objects": [
        { "name": "Zone", "position": [0, 0, 0], "components": [
            { "type": "BoxCollider", "isTrigger": true, "size": [2, 2, 2] }, { "type": "ContactProbe" } ] },
        { "name": "Cart", "position": )" +
           vec(Vec3(0.96f + 0.545f * diag) - lift) +
           R"(, "components": [ { "type": "Rigidbody", "isKinematic": true } ],
          "children": [
            { "name": "CartBall", "position": [0, 0.5, 0], "components": [ { "type": "SphereCollider", "radius": 0.5 } ] },
            { "name": "CartBox", "position": [3, 0, 0], "components": [ { "type": "BoxCollider", "size": [1, 1, 1] } ] }
          ] } ] })");
    auto& zone = *w.find("Zone")->get<ContactProbe>().get();
    const auto stepFrames = [&](int n) {
        for (int i = 0; i < n; ++i) w.engine.step(0.02f);
    };
    stepFrames(1);
    EXPECT_EQ(zone.events, (std::vector<std::string>{"enter CartBall", "stay CartBall"}));
    zone.clear();
    // 1.5 cm off the rounded corner: the ball leaves, the box child is still far.
    w.find("Cart")->transform().setPosition(Vec3(0.96f + 0.555f * diag) - lift);
    stepFrames(1);
    EXPECT_EQ(zone.events, (std::vector<std::string>{"exit CartBall"}));
    zone.clear();
    // The box child inside the zone, the ball 1.5 m off.
    w.find("Cart")->transform().setPosition({-3.0f, 0, 0});
    stepFrames(1);
    EXPECT_EQ(zone.events, (std::vector<std::string>{"enter CartBox", "stay CartBox"}));
}

}  // namespace
