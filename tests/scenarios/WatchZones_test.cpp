// The zones that only watch for the player know him however he comes in, out of every watcher's way:
// the ground floor's band over his head, the night sound's and the ambience swaps' slabs round his
// feet.
#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/math/Math.h"
#include "game/hunters/CrowControl.h"
#include "game/hunters/hexinaRestartReal.h"
#include "game/player/FPSControllerNEW.h"
#include "game/player/checkMapFloor.h"
#include "game/shared/SettingsKeys.h"
#include "scenarios/BundledGame.h"
#include "scenarios/Steer.h"
#include "scenarios/WayOut.h"
#include "support/Bundled.h"

namespace watchzones {

using engine::Vec3;

// Out of the start room as every route begins, so his controls are his; the ghost off.
struct OutOfTheRoom : scenario::BundledGame {
    OutOfTheRoom() {
        engine.settings().setInt(game::keys::kDuskmaidOnOff, 1);
        ok = toFirstMorning(0.2) && scenario::leaveTheStartRoom(*this);
    }
    bool ok = false;
};

struct WayIn {
    const char* what;
    Vec3 from;  // where he stands outside the ground floor's zone, facing `yaw`
    float yaw;
    bool crouched;
};

// Out of the cellar first, so the ground floor is news to both recoveries.
TEST(WatchZones, TheGroundFloorsBandKnowsHimHoweverHeComesIn) {
    const WayIn ways[] = {
        {"in from the gravel yard, standing", {8, 0.88f, -12}, 270, false},
        {"in from the gravel yard, crouched", {8, 0.88f, -12}, 270, true},
        {"in from the south yard, crouched", {3, 0.88f, -24}, 0, true},
    };
    for (const WayIn& w : ways) {
        SCOPED_TRACE(w.what);
        OutOfTheRoom g;
        ASSERT_TRUE(g.ok);
        auto recovery = g.controller()->get<hexinaRestartReal>();
        auto map = g.controller()->get<checkMapFloor>();
        g.find("Player")->transform().setPosition(Vec3(-3, -5 + 0.88f, -13));
        g.runSeconds(1.0);
        ASSERT_TRUE(recovery->playerOnCellarFloor);
        g.find("Player")->transform().setPosition(w.from);
        g.find("Player")->transform().setRotation(engine::math::euler({0.0f, w.yaw, 0.0f}));
        g.runSeconds(1.0);
        EXPECT_TRUE(recovery->playerOnCellarFloor) << "outside the house he is still where he was";
        if (w.crouched) {
            fixture::press(g, "Canvas/PlayerHukarSigButton");
            g.runSeconds(0.6);
            ASSERT_TRUE(g.find("Player")->get<FPSControllerNEW>()->playerCrouch);
        }
        ASSERT_TRUE(g.walk("0 1", w.crouched ? 3.0 : 1.2));
        EXPECT_LT(g.find("Player")->transform().position().x, 5.0f);
        EXPECT_GT(g.find("Player")->transform().position().z, -20.0f);
        EXPECT_TRUE(recovery->playerOnFirstFloor && !recovery->playerOnCellarFloor);
        EXPECT_TRUE(map->playerFloor1);
    }
}

// Across the gravel past x 8 the night sound drops to its low level, and past x 17 it rises again.
TEST(WatchZones, TheNightSoundDropsWhereHeCrossesItsLine) {
    OutOfTheRoom g;
    ASSERT_TRUE(g.ok);
    auto night = g.find("NightAmbience")->get<engine::AudioSource>();
    g.find("Player")->transform().setPosition(Vec3(11, 0.88f, -10));
    g.find("Player")->transform().setRotation(engine::math::euler({0.0f, 270.0f, 0.0f}));
    g.runSeconds(4.0);
    EXPECT_NEAR(night->volume, 0.4f, 0.01f);
    ASSERT_TRUE(g.walk("0 1", 0.8));
    g.runSeconds(4.0);
    EXPECT_LT(g.find("Player")->transform().position().x, 7.5f);
    EXPECT_NEAR(night->volume, 0.15f, 0.01f);
    // Back east past x 17 it swells again.
    g.find("Player")->transform().setRotation(engine::math::euler({0.0f, 90.0f, 0.0f}));
    ASSERT_TRUE(g.walk("0 1", 2.2));
    g.runSeconds(4.0);
    EXPECT_GT(g.find("Player")->transform().position().x, 17.5f);
    EXPECT_NEAR(night->volume, 0.4f, 0.01f);
}

// Out through the house's open east side onto the gravel the outdoor layer comes up, and back in
// the indoor one, from the slabs round his feet along x 6 and x 4.5.
TEST(WatchZones, TheAmbienceSwapsAsHeWalksOutOntoTheGravelAndBackIn) {
    OutOfTheRoom g;
    ASSERT_TRUE(g.ok);
    auto outside = g.find("AmbienceOutside")->get<engine::AudioSource>();
    auto inside = g.find("AmbienceInside")->get<engine::AudioSource>();
    struct Leg {
        const char* where;
        scenario::StepTo to;
        float in, out;
    };
    const Leg legs[] = {
        {"on the house floor by the east side", {3.5f, -10}, 0.35f, 0.0f},
        {"out on the gravel", {7.5f, -10}, 0.0f, 0.35f},
        {"back in the house", {3.5f, -10}, 0.35f, 0.0f},
    };
    for (const Leg& leg : legs) {
        SCOPED_TRACE(leg.where);
        ASSERT_TRUE(scenario::walkTo(g, leg.to));
        g.runSeconds(1.5);
        EXPECT_NEAR(inside->volume, leg.in, 0.01f);
        EXPECT_NEAR(outside->volume, leg.out, 0.01f);
    }
    g.expectNoLogs();
}

// In the kitchen the cupboards open as he walks up to them and shut as he goes to the doorway.
TEST(WatchZones, TheKitchenCupboardsOpenAsHeWalksUpAndShutAtTheDoorway) {
    OutOfTheRoom g;
    ASSERT_TRUE(g.ok);
    auto low = g.find("NorthWing/KitchenCupboardLow");
    auto high = g.find("NorthWing/KitchenCupboardHigh");
    g.find("Player")->transform().setPosition(Vec3(-9.4f, 0.88f, 27.5f));
    g.runSeconds(1.0);
    EXPECT_EQ(high->tag, "kitchendoorclosed");
    ASSERT_TRUE(scenario::walkTo(g, {-11.0f, 29.6f}));
    g.runSeconds(1.5);
    EXPECT_EQ(low->tag, "kitchendoornereopen");
    EXPECT_EQ(high->tag, "kitchendooropen");
    ASSERT_TRUE(scenario::walkTo(g, {-10.15f, 25.1f}));
    g.runSeconds(1.5);
    EXPECT_EQ(low->tag, "kitchendoornereclosed");
    EXPECT_EQ(high->tag, "kitchendoorclosed");
}

// The crow knows him near once he walks within 8 m of its nest, and so no more when he walks off.
TEST(WatchZones, TheCrowKnowsHimNearWithinEightMetresOfItsNest) {
    OutOfTheRoom g;
    ASSERT_TRUE(g.ok);
    auto crow = g.find("CrowParent")->get<CrowControl>();
    g.find("Player")->transform().setPosition(Vec3(-55, 0.88f, 1));
    g.runSeconds(1.0);
    ASSERT_TRUE(scenario::walkTo(g, {-55, 2.7f}));
    g.runSeconds(0.5);
    EXPECT_FALSE(crow->playerNear) << "at 9.3 m";
    ASSERT_TRUE(scenario::walkTo(g, {-55, 4.6f}));
    g.runSeconds(0.5);
    EXPECT_TRUE(crow->playerNear) << "at 7.4 m";
    ASSERT_TRUE(scenario::walkTo(g, {-55, 1.5f}));
    g.runSeconds(0.5);
    EXPECT_FALSE(crow->playerNear) << "back at 10.5 m";
}

}  // namespace watchzones
