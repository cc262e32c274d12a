// Step-up walls: the short ray ahead of the player, the capsule's slope and step it writes, and the
// crouch button it hides in front of a wall and gives back only when it hid it.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>

#include "PlayerRig.h"
#include "game/player/climbRay.h"
#include "support/Fixture.h"

namespace {

using namespace playerrig;

// A wall 1 high whose face stands 0.3 ahead of the ray's origin, on the ray's layer.
std::string wall(const std::string& tag, int layer = 8) {
    return R"({ "name": "Wall", "tag": ")" + tag + R"(", "layer": )" + std::to_string(layer) +
           R"(, "static": true, "position": [0, 0.5, 1.25],
    "components": [ { "type": "BoxCollider", "size": [4, 1, 1] } ] },)";
}

Rig wallRig(const std::string& ground, const std::string& position = "[0, 1.1, 0]") {
    Rig r = rig(groundOf("floor") + ground, position);
    r.components = R"(,
      { "type": "climbRay", "SeeRay": "@Player/SeeRay", "player": "@Player", "crouchButton": "@Canvas/CrouchButton" })";
    r.children = R"(, { "name": "SeeRay", "position": [0, -0.5, 0.45] })";
    return r;
}

struct Wall : World {
    explicit Wall(const std::string& ground, const std::string& position = "[0, 1.1, 0]")
        : World(wallRig(ground, position)) {}
    engine::CharacterController& capsule() { return *c->character; }
    engine::GameObject& button() { return control("CrouchButton"); }
};

struct RayCase {
    const char* name;
    std::string wall;  // "" for nothing ahead
    bool crouching;
    bool notStand;
    bool buttonHiddenBefore;  // hidden by something else before the ray runs
    float slope, step;        // what the capsule ends with (the rig's own 45 and 0.3 unless written)
    bool buttonShown;
};

void PrintTo(const RayCase& k, std::ostream* os) {
    *os << k.name;
}

class ClimbRayTable : public ::testing::TestWithParam<RayCase> {};

TEST_P(ClimbRayTable, SlopeStepAndCrouchButton) {
    const RayCase& k = GetParam();
    Wall w{k.wall};
    w.c->playerCrouch = k.crouching;
    w.c->NotStand = k.notStand;
    w.button().setActive(!k.buttonHiddenBefore);
    w.w.runFrames(5);
    EXPECT_FLOAT_EQ(w.capsule().slopeLimit, k.slope);
    EXPECT_FLOAT_EQ(w.capsule().stepOffset, k.step);
    EXPECT_EQ(w.button().activeSelf(), k.buttonShown);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ClimbRayTable,
    ::testing::Values(
        RayCase{"TiltwallStanding", wall("tiltwall"), false, false, false, 90, 2.54f, false},
        RayCase{"TiltwallCrouching", wall("tiltwall"), true, false, false, 45, 0.3f, true},
        RayCase{"Untagged", wall("Untagged"), false, false, false, 50, 0.09f, true},
        RayCase{"UntaggedLeavesAHiddenButton", wall("Untagged"), false, false, true, 50, 0.09f, false},
        RayCase{"OtherTag", wall("floor"), false, false, false, 45, 0.3f, true},
        RayCase{"TiltwallOffTheRaysLayer", wall("tiltwall", 0), false, false, false, 50, 0.09f, true},
        // Nothing ahead: the normal capsule, and a button hidden by someone else stays hidden, with
        // or without room to stand.
        RayCase{"NoHit", "", false, false, false, 50, 0.09f, true},
        RayCase{"NoHitLeavesAHiddenButton", "", false, false, true, 50, 0.09f, false},
        RayCase{"NoHitUnderALowCeiling", "", true, true, true, 50, 0.09f, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ClimbRay, TheButtonComesBackOnceAfterTheWall) {
    Wall w{wall("tiltwall")};
    w.w.runFrames(3);
    ASSERT_FALSE(w.button().activeSelf());

    // The wall goes: the first frame without it gives the button back.
    w.w.find("Wall")->setActive(false);
    w.w.runFrames(1);
    EXPECT_TRUE(w.button().activeSelf());
    EXPECT_FLOAT_EQ(w.capsule().stepOffset, 0.09f);

    // Hidden again by something else: the ray leaves it so.
    w.button().setActive(false);
    w.w.runFrames(5);
    EXPECT_FALSE(w.button().activeSelf());
}

TEST(ClimbRay, UnderALowCeilingTheWallsButtonStaysWithTheCeiling) {
    Wall w{wall("tiltwall")};
    w.w.runFrames(3);
    // The head-room ray now owns the button.
    w.c->NotStand = true;
    w.w.find("Wall")->setActive(false);
    w.w.runFrames(3);
    EXPECT_FALSE(w.button().activeSelf());
    // And the ray has let go of it: room to stand later does not bring it back from here.
    w.c->NotStand = false;
    w.w.runFrames(3);
    EXPECT_FALSE(w.button().activeSelf());
}

TEST(ClimbRay, InAHideZoneTheButtonStaysHidden) {
    Wall w{R"({ "name": "Hide", "layer": 2, "position": [0, 1, 0], "components": [
        { "type": "BoxCollider", "isTrigger": true, "size": [4, 3, 4] },
        { "type": "hideCrouchButton", "crouchButton": "@Canvas/CrouchButton" } ] },)"};
    for (int i = 0; i < 20; ++i) {
        w.w.runFrames(1);
        if (i > 2) {
            EXPECT_FALSE(w.button().activeSelf()) << "frame " << i;
        }
    }
}

TEST(ClimbRay, AStandingPlayerWalksUpOntoTheWallACrouchingOneDoesNot) {
    for (const bool crouching : {false, true}) {
        SCOPED_TRACE(crouching ? "crouching" : "standing");
        Wall w{wall("tiltwall"), "[0, 1.1, -2]"};
        w.settle();
        w.c->playerCrouch = crouching;
        w.input(0, 1);
        float highest = 0.0f;
        for (int i = 0; i < 60; ++i) {
            w.w.runFrames(1);
            highest = std::max(highest, w.position().y);
        }
        if (crouching) {
            EXPECT_LT(highest, 1.2f);
            EXPECT_LT(w.position().z, 0.3f) << "the wall stops him";
        } else {
            EXPECT_NEAR(highest, 2.08f, 0.02f) << "on top of the wall";
            EXPECT_GT(w.position().z, 0.8f);
        }
    }
}

TEST(ClimbRay, AnUnsetPlayerIsLoggedAndTheRayGoesOn) {
    Rig r = wallRig(wall("tiltwall"));
    r.components = R"(,
      { "type": "climbRay", "SeeRay": "@Player/SeeRay", "crouchButton": "@Canvas/CrouchButton" })";
    World w{r};
    w.quiet = false;
    w.w.runFrames(3);
    EXPECT_FALSE(w.control("CrouchButton").activeSelf()) << "the wall still hides the button";
    ASSERT_FALSE(w.w.logs().empty());
    for (const auto& line : w.w.logs()) EXPECT_NE(line.find("climbRay"), std::string::npos) << line;
}

}  // namespace
