// Up the loft's ladder and down again, as a player takes it: content/scripts/ladder.txt up, then
// back to the ladder's landing, the gap in the loft's south rail, and off it down to the floor.
// And what he lets go round the ladders (on the loft's southern half, at a ladder's foot) he takes
// again: the ladders' zones stand in no look's way.
#include <gtest/gtest.h>

#include <string>

#include "RouteScript.h"
#include "Steer.h"
#include "WayOut.h"
#include "game/player/FPSControllerNEW.h"
#include "game/shared/SettingsKeys.h"

namespace {

namespace keys = game::keys;
using engine::Vec3;

// The ladder only climbs: the way down is the landing's edge, a 3 m drop to the floor beside the
// ladder's foot, an ordinary landing.
TEST(LoftLadder, UpByTheLadderAndDownOffItsLandingOntoTheFloor) {
    scenario::BundledGame g;
    const std::string down =
        "40.0  swipe    SwipeArea 720 0 over 0.5\n"
        "41.0  joystick Joystick 0 1 for 1.2\n";
    scenario::playRoute(g, scenario::bundledFile("scripts/ladder.txt") + down,
                        {{keys::kDifficulty, 4}, {keys::kIntroOnOff, 1}});
    g.runTo(40.0);
    auto player = g.find("Player");
    ASSERT_GT(player->transform().position().y, 3.5f) << "up on the loft";
    EXPECT_GT(g.first("area", "Loft"), 0.0);
    g.runTo(45.0);
    const engine::Vec3 at = player->transform().position();
    EXPECT_LT(at.y, 2.0f) << "still up at " << at.x << ", " << at.y << ", " << at.z;
    EXPECT_LT(at.z, 2.9f) << "south of the ladder, on the floor";
    EXPECT_EQ(g.count("capture"), 0u);
    EXPECT_TRUE(player->get<FPSControllerNEW>()->enabled()) << "walking again";
    EXPECT_EQ(player->get<FPSControllerNEW>()->forwardSpeed, 6.0f);
    EXPECT_TRUE(g.onScreen("Canvas/PlayerHukarSigButton"));
    EXPECT_FALSE(g.onScreen("Canvas/ClimbButton"));
    g.expectNoErrors();
}

// Walking straight at each flight of the ledge's ladder, the pad held full ahead, he stops at its
// rungs, and the climb button shows from the moment he steps up to them until he presses it, still
// pushing on and standing there after; the press takes him up onto the level above. Without what
// stops him he walks through the rungs: off the floor the button shows for a step and goes, and off
// a landing he walks over its edge and falls. The thud at the ledge's foot is for a fall from above:
// walked across on the floor it stays silent, and off the ledge's east edge he comes down through it
// with the thud as he lands.
TEST(LoftLadder, AtEachFlightOfTheLedgesLadderHeStopsWithTheClimbButtonAndOnlyAFallThudsAtItsFoot) {
    scenario::BundledGame g;
    g.engine.settings().setInt(keys::kDuskmaidOnOff, 1);
    ASSERT_TRUE(g.toFirstMorning(0.2));
    ASSERT_TRUE(scenario::leaveTheStartRoom(g));
    auto player = g.find("Player");
    const auto at = [&] { return player->transform().position(); };
    // Across the floor at the ledge's foot (x -12..-9, z -3..3), then round the ladder's east side.
    ASSERT_TRUE(scenario::walkAlong(g, {{0.0f, -5.0f},
                                        {-6.0f, -3.0f},
                                        {-10.5f, -1.5f},
                                        {-10.5f, 2.0f},
                                        {-11.8f, -1.0f},
                                        {-11.8f, -5.2f},
                                        {-12.0f, -9.5f}}));
    ASSERT_TRUE(scenario::walkTo(g, {-13.0f, -9.5f}, 0.1f));
    EXPECT_EQ(g.count("sound", "playerLandBR"), 0u) << "a thud on the flat floor";
    struct Flight {
        float rungsZ;  // the rungs' middle; their front 0.1 m south of it
        float from;    // the top of the level he walks on
        float to;      // the top of the level above
    };
    for (const Flight f : {Flight{-7.1f, 0, 6}, Flight{-5.1f, 6, 10}, Flight{-3.1f, 10, 24}}) {
        SCOPED_TRACE("the flight at z " + std::to_string(f.rungsZ));
        // Due north, as the ladder's landings face.
        ASSERT_TRUE(scenario::lookAt(g, Vec3(at().x, at().y + 0.5f, f.rungsZ)));
        ASSERT_FALSE(g.onScreen("Canvas/ClimbButton")) << "a climb button short of the rungs";
        bool shown = false, lost = false;
        const auto watch = [&] {
            const bool now = g.onScreen("Canvas/ClimbButton");
            lost = lost || (shown && !now);
            shown = shown || now;
        };
        ASSERT_TRUE(g.input("joystick Joystick 0 1 for 1.5", 2.0, watch));
        EXPECT_TRUE(shown) << "no climb button on the way";
        EXPECT_FALSE(lost) << "the climb button went as he pushed on";
        EXPECT_NEAR(at().y, f.from + 0.855f, 0.05f) << "not standing on the level he walked on";
        EXPECT_LT(at().z, f.rungsZ - 0.1f) << "into the rungs";
        EXPECT_GT(at().z, f.rungsZ - 0.45f) << "short of the rungs";
        ASSERT_TRUE(g.onScreen("Canvas/ClimbButton"))
            << "standing at the rungs at " << at().x << ", " << at().y << ", " << at().z;
        ASSERT_TRUE(g.press("ClimbButton", 0.2));
        ASSERT_TRUE(g.runUntil(
            [&] { return at().y > f.to + 0.5f && player->get<FPSControllerNEW>()->enabled(); }, 30.0))
            << "the climb ended at " << at().x << ", " << at().y << ", " << at().z;
    }
    ASSERT_GT(at().y, 24.0f) << "not on the ledge's top";
    ASSERT_EQ(g.count("capture"), 0u);
    EXPECT_EQ(g.count("sound", "playerLandBR"), 0u) << "a thud on the way up";
    // Facing north as the climb left him: east, off the edge a metre away.
    ASSERT_TRUE(g.input("joystick Joystick 1 0 for 1", 1.2));
    ASSERT_TRUE(g.runUntil([&] { return g.count("capture") > 0; }, 6.0))
        << "no fatal landing, at " << at().x << ", " << at().y << ", " << at().z;
    EXPECT_LT(at().y, 2.0f) << "not down on the floor";
    ASSERT_EQ(g.count("sound", "playerLandBR"), 1u) << "the fall's thud";
    EXPECT_NEAR(g.first("sound", "playerLandBR"), g.first("capture", "playerFallDead"), 0.2)
        << "the thud not as he lands";
    g.expectNoErrors();
}

constexpr const char* kKey = "ShedKey(Clone)";
constexpr const char* kDrop = "ItemCanvas/DropButtonHolder/DropButton";

// The practice morning, out of the start room with the shed key off its board in his hand.
struct KeyInHand : scenario::BundledGame {
    KeyInHand() {
        engine.settings().setInt(keys::kDuskmaidOnOff, 1);
        if (!toFirstMorning(0.2) || !scenario::leaveTheStartRoom(*this)) return;
        if (!script(fixture::roundToTheShedKey(now()))) return;
        runSeconds(fixture::kRoundToTheShedKey + 0.5);
        if (!scenario::lookAt(*this, find("ShedKey")->transform().position())) return;
        press("PickUpButton", 0.4);
        ok = onScreen(kDrop);
    }
    Vec3 player() const { return find("Player")->transform().position(); }
    Vec3 eye() const { return find("Player/Head/Main Camera")->transform().position(); }
    // Looking level towards (x, z), he lets the key go; where it comes to rest.
    Vec3 dropTowards(float x, float z) {
        scenario::lookAt(*this, Vec3(x, eye().y, z));
        press(kDrop, 2.5);
        auto copy = find(kKey);
        return copy ? copy->transform().position() : Vec3(0, -100, 0);
    }
    // From where he stands he looks at it, and takes it when it is offered.
    bool takeAgain() {
        auto copy = find(kKey);
        if (!copy || !scenario::lookAt(*this, copy->transform().position())) return false;
        if (!onScreen("ItemCanvas/PickUpButton")) return false;
        press("PickUpButton", 0.4);
        return onScreen(kDrop);
    }
    // Stepped up to a flight's rungs at (x, rungsZ), facing them and on against their face, up by the climb
    // button until he walks again above `top`.
    bool climb(float x, float rungsZ, float top) {
        if (!scenario::walkTo(*this, {x, rungsZ - 0.45f}, 0.1f, 20.0) ||
            !scenario::lookAt(*this, Vec3(x, player().y + 0.5f, rungsZ)) || !walk("0 1", 0.3) ||
            !onScreen("Canvas/ClimbButton")) {
            ADD_FAILURE() << "no climb button at " << player().x << ", " << player().y << ", " << player().z;
            return false;
        }
        press("ClimbButton", 0.2);
        const bool up = runUntil(
            [&] { return player().y > top + 0.5f && find("Player")->get<FPSControllerNEW>()->enabled(); },
            20.0);
        if (!up)
            ADD_FAILURE() << "the climb ended at " << player().x << ", " << player().y << ", " << player().z;
        return up;
    }
    bool ok = false;
};

// Up the loft's ladder with the key: let go on the loft's southern half, it is taken again from
// the loft's north end; let go at the ladder's foot, from a couple of steps south of it; and the same
// at the foot of the ledge's ladder.
TEST(LoftLadder, AThingLetGoOnTheLoftsSouthernHalfOrAtALaddersFootIsTakenAgain) {
    KeyInHand g;
    ASSERT_TRUE(g.ok) << "no shed key in hand";
    // Round the start room's east side and along its south to the ladder's foot.
    ASSERT_TRUE(scenario::walkAlong(g, {{4.0f, 4.4f}, {4.0f, -3.6f}, {-3.0f, -3.6f}}))
        << "stuck at " << g.player().x << ", " << g.player().z;
    ASSERT_TRUE(g.climb(-3.0f, 2.9f, 3.0f)) << "not up the loft's ladder";

    ASSERT_TRUE(scenario::walkTo(g, {-3.0f, 5.8f}, 0.2f));
    Vec3 lies = g.dropTowards(-1.6f, 3.6f);
    EXPECT_GT(lies.y, 2.9f) << "off the loft";
    EXPECT_LT(lies.z, 5.0f) << "not on the loft's southern half";
    EXPECT_TRUE(g.takeAgain()) << "let go on the loft's southern half at " << lies.x << ", " << lies.y << ", "
                               << lies.z << ": not offered from its north end";
    // Standing on the southern half, by the ladder's head.
    ASSERT_TRUE(scenario::walkTo(g, {-3.0f, 3.8f}, 0.2f));
    lies = g.dropTowards(-4.4f, 4.2f);
    EXPECT_GT(lies.y, 2.9f) << "off the loft";
    EXPECT_TRUE(g.takeAgain()) << "let go by the ladder's head at " << lies.x << ", " << lies.y << ", "
                               << lies.z;

    // Down off the landing to the floor, then let go towards the ladder's foot.
    ASSERT_TRUE(scenario::walkTo(g, {-3.0f, 1.0f}, 0.3f));
    ASSERT_LT(g.player().y, 1.5f) << "still up on the loft";
    ASSERT_TRUE(scenario::walkTo(g, {-3.0f, 0.2f}, 0.2f));
    lies = g.dropTowards(-3.0f, 2.8f);
    EXPECT_GT(lies.z, 1.2f) << "short of the ladder's foot";
    ASSERT_TRUE(scenario::walkTo(g, {-3.0f, -0.6f}, 0.2f));
    EXPECT_TRUE(g.takeAgain()) << "let go at the loft ladder's foot at " << lies.x << ", " << lies.y << ", "
                               << lies.z;

    // West along the house's south half to the ledge's ladder.
    ASSERT_TRUE(scenario::walkAlong(g, {{-3.0f, -3.0f}, {-6.0f, -5.2f}, {-12.0f, -5.2f}, {-13.0f, -9.6f}}));
    lies = g.dropTowards(-13.0f, -7.0f);
    EXPECT_GT(lies.z, -8.9f) << "short of the ledge ladder's foot";
    ASSERT_TRUE(scenario::walkTo(g, {-13.0f, -10.4f}, 0.2f));
    EXPECT_TRUE(g.takeAgain()) << "let go at the ledge ladder's foot at " << lies.x << ", " << lies.y << ", "
                               << lies.z;

    // Facing the flight's rungs from under a metre off, short of them, shows no climb button;
    // stepped up to them it does.
    ASSERT_TRUE(scenario::walkTo(g, {-13.0f, -8.0f}, 0.1f));
    ASSERT_TRUE(scenario::lookAt(g, Vec3(-13.0f, g.player().y + 0.5f, -7.1f)));
    EXPECT_FALSE(g.onScreen("Canvas/ClimbButton")) << "a climb button short of the rungs";
    ASSERT_TRUE(scenario::walkTo(g, {-13.0f, -7.55f}, 0.1f));
    EXPECT_TRUE(g.onScreen("Canvas/ClimbButton")) << "no climb button stepped up to the rungs";
    EXPECT_EQ(g.count("capture"), 0u);
    g.expectNoErrors();
}

}  // namespace
