// Shallow water: the wading flag its volumes keep, what the steps sound like in and after it, and
// the surface the player walks through.
#include <gtest/gtest.h>

#include <string>

#include "PlayerRig.h"
#include "support/Fixture.h"

namespace {

using namespace playerrig;

// A wading volume over x from `x0` to `x1`, on the layer rays skip.
std::string waterVolume(const std::string& name, float x0, float x1) {
    const float mid = (x0 + x1) / 2, size = x1 - x0;
    return R"({ "name": ")" + name + R"(", "layer": 2, "position": [)" + std::to_string(mid) +
           R"(, 1, 0], "components": [
      { "type": "BoxCollider", "isTrigger": true, "size": [)" +
           std::to_string(size) + R"(, 2, 10] },
      { "type": "playerWalkingWater", "player": "@Player" } ] },)";
}

// Floor west of x = 0, gravel east of it; the player walks east along the x axis.
std::string floorThenGravel() {
    return box("Floor", "floor", "[-10, -0.5, 0]", "[20, 1, 20]") +
           box("Gravel", "grus", "[10, -0.5, 0]", "[20, 1, 20]");
}

struct Water : World {
    explicit Water(const std::string& ground, const std::string& position = "[-4, 1.1, 0]")
        : World(rig(floorThenGravel() + ground, position)) {}
    // Walks east to x, sideways at full speed.
    void walkTo(float x) {
        input(1, 0);
        for (int i = 0; i < 600 && position().x < x; ++i) w.runFrames(1);
        input(0, 0);
    }
};

}  // namespace

TEST(playerWalkingWater, LeavingEitherOfTwoOverlappingVolumesEndsTheWading) {
    Water w{waterVolume("PondA", -2, 3) + waterVolume("PondB", 1, 6)};
    w.settle();
    w.walkTo(-1);
    EXPECT_TRUE(w.c->walkingWater);
    w.walkTo(2);  // in both
    EXPECT_TRUE(w.c->walkingWater);
    w.walkTo(4);  // out of A, still in B
    EXPECT_FALSE(w.c->walkingWater);
    w.walkTo(8);  // out of B
    EXPECT_FALSE(w.c->walkingWater);
}

TEST(playerWalkingWater, InTheWaterTheStepsKeepTheirSurfaceAndGravelComesBackAfter) {
    Water w{waterVolume("Pond", -2, 4)};
    w.settle();
    w.walkTo(-3);
    ASSERT_TRUE(w.steps().walkConcrete);
    w.walkTo(2);  // wading over the gravel
    EXPECT_TRUE(w.c->walkingWater);
    EXPECT_TRUE(w.steps().walkConcrete);
    EXPECT_FALSE(w.steps().walkGrus);
    w.walkTo(5);  // out on the gravel
    EXPECT_FALSE(w.c->walkingWater);
    w.input(1, 0);
    w.w.runFrames(3);
    EXPECT_TRUE(w.steps().walkGrus);
    EXPECT_FALSE(w.steps().walkConcrete);
}

TEST(playerWalkingWater, OnlyThePlayerWades) {
    Water w{waterVolume("Pond", -2, 4) + R"(
  { "name": "Crate", "position": [0, 1.1, 0], "components": [
      { "type": "CharacterController", "height": 2, "radius": 0.4 } ] },)"};
    w.w.runFrames(5);
    EXPECT_FALSE(w.c->walkingWater);
}

namespace {

// A thin water surface knee high across the player's way, on the water layer; its collider is
// named as the head-room ray expects.
std::string surface(bool withTrigger) {
    std::string s = R"({ "name": "WaterTrigger", "layer": 4, "position": [2, 0.6, 0], "components": [
      { "type": "BoxCollider", "size": [2, 0.1, 10] })";
    if (withTrigger) s += R"(, { "type": "WaterTrigger", "water": "@WaterTrigger", "player": "@Player" })";
    return s + " ] },";
}

}  // namespace

TEST(WaterTrigger, ThePlayerWalksThroughTheSurfaceOnAnyLayer) {
    struct Case {
        bool withTrigger;
        int playerLayer;
        bool through;
    };
    for (const Case& k : {Case{false, 0, false}, Case{true, 0, true}, Case{true, 9, true}}) {
        SCOPED_TRACE(::testing::Message()
                     << "trigger " << k.withTrigger << ", player layer " << k.playerLayer);
        Water w{surface(k.withTrigger), "[-1, 1.1, 0]"};
        w.w.find("Player")->layer = k.playerLayer;
        w.settle();
        w.input(1, 0);
        w.w.runSeconds(1.0);
        if (k.through)
            EXPECT_GT(w.position().x, 3.5f);
        else
            EXPECT_LT(w.position().x, 1.0f);
        EXPECT_NEAR(w.position().y, 1.08f, 0.05f) << "walks on the ground, not on the surface";
    }
}

TEST(WaterTrigger, OtherThingsOnTheDefaultLayerFallThroughTheWaterToo) {
    for (const bool withTrigger : {false, true}) {
        SCOPED_TRACE(withTrigger ? "with" : "without");
        Water w{surface(withTrigger) + R"(
  { "name": "Stone", "position": [2, 2, 0], "components": [
      { "type": "SphereCollider", "radius": 0.2 }, { "type": "Rigidbody" } ] },)"};
        w.w.runSeconds(1.5);
        const float y = w.w.find("Stone")->transform().position().y;
        if (withTrigger)
            EXPECT_NEAR(y, 0.2f, 0.05f) << "on the gravel under the water";
        else
            EXPECT_NEAR(y, 0.85f, 0.05f) << "on the surface";
    }
}
