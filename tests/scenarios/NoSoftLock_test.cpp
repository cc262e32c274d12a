// No press and no missing piece of the bundled game leaves it stuck: a hide button tapped while a
// capture plays, or the extra plank taken on Hard before a capture, and still the day ends and the
// next morning comes.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "BundledGame.h"
#include "engine/navigation/Navigation.h"
#include "game/days/playerCaught.h"
#include "game/items/InventorySystem.h"
#include "game/shared/SettingsKeys.h"
#include "support/Bundled.h"

namespace {

using engine::Vec3;
using scenario::BundledGame;

using scenario::kHer;
using scenario::kHerEye;
using scenario::kHim;

// A fresh install at `difficulty` with the intro off, run to the first morning's controls.
void firstMorning(BundledGame& g, int difficulty) {
    g.engine.settings().setInt(game::keys::kIntroOnOff, 1);
    g.engine.settings().setInt(game::keys::kDifficulty, difficulty);
    ASSERT_TRUE(g.start("Scene"));
    ASSERT_TRUE(g.runUntil([&] { return g.mornings() == 1; }, 30.0));
    g.runSeconds(0.5);
}

// She stands on the floor south of the house, looking south, the player 5 m before her eye; the
// old man waits it out far away, looking away.
void herAheadOfHim(BundledGame& g) {
    ASSERT_TRUE(g.find(kHim)->get<engine::NavMeshAgent>()->warp({15, 0, -15}));
    g.find(kHim)->transform().setRotation(engine::math::euler({0.0f, 180.0f, 0.0f}));
    ASSERT_TRUE(g.find(kHer)->get<engine::NavMeshAgent>()->warp({6, 0, -38}));
    g.find(kHer)->transform().setRotation(engine::math::euler({0.0f, 180.0f, 0.0f}));
    const auto& eye = g.find(kHerEye)->transform();
    Vec3 spot = eye.position() + engine::math::normalized(eye.forward() * Vec3(1, 0, 1)) * 5.0f;
    spot.y = 1.4f;
    g.find("Player")->transform().setPosition(spot);
}

// A tap on a control `after` seconds from now, from the input script.
void tapIn(BundledGame& g, double after, const std::string& control) {
    char at[32];
    std::snprintf(at, sizeof at, "%.3f ", g.now() + after);
    g.script(at + std::string("press ") + control + "\n");
}

// The capture, the day's end and the second morning, with the player on his feet.
void expectTheNextMorning(BundledGame& g) {
    ASSERT_TRUE(g.runUntil([&] { return g.count("capture") > 0; }, 15.0)) << "no capture";
    EXPECT_TRUE(g.runUntil([&] { return g.mornings() == 2; }, 40.0)) << "the day never ended";
    g.runSeconds(1.0);
    EXPECT_EQ(g.day()->DayCounter, 2.0f);
    EXPECT_TRUE(g.controlsShown());
    ASSERT_TRUE(g.find("Player"));
    EXPECT_FALSE(g.find("Player")->get<playerCaught>()->playerLostLife);
    EXPECT_EQ(g.summary(),
              "2 days played, 1 capture (hexinaTakePlayer), still playing (stopped in \"Scene\")");
}

}  // namespace

// Every hide button goes with the rest of the controls while a capture plays: a tap on one finds
// nothing to press, the player is not switched off and the capture sequence on him plays out.
TEST(NoSoftLock, AHideButtonTappedDuringACaptureDoesNotStopTheDaysEnd) {
    BundledGame g;
    firstMorning(g, 1);
    // He stands at the backyard coffin, where its button shows, and she comes from the north.
    ASSERT_TRUE(g.find(kHim)->get<engine::NavMeshAgent>()->warp({15, 0, -15}));
    g.find(kHim)->transform().setRotation(engine::math::euler({0.0f, 180.0f, 0.0f}));
    fixture::standAndLook(g, 14.5f, -52.0f, {14.5f, 1.4f, -40.0f});
    g.runSeconds(0.2);
    ASSERT_TRUE(fixture::shown(g, "BackyardCoffinButton")) << "on screen before the catch";
    ASSERT_TRUE(g.find(kHer)->get<engine::NavMeshAgent>()->warp({14.5f, 0, -47.0f}));
    g.find(kHer)->transform().setRotation(engine::math::euler({0.0f, 180.0f, 0.0f}));
    ASSERT_TRUE(g.runUntil([&] { return g.count("capture") > 0; }, 15.0)) << "no capture";
    EXPECT_FALSE(fixture::shown(g, "BackyardCoffinButton"));
    tapIn(g, 0.3, "BackyardCoffinButton");
    g.runSeconds(0.5);
    EXPECT_TRUE(g.find("Player")) << "the tap hid him";
    EXPECT_FALSE(g.find("InBackyardCoffin"));
    EXPECT_EQ(g.count("sound", "coffinIn"), 0u);
    expectTheNextMorning(g);
    // Woken where he sleeps, away from the coffin; back at it, its button is there again.
    EXPECT_FALSE(fixture::shown(g, "BackyardCoffinButton"));
    fixture::standAndLook(g, 14.5f, -52.0f, {14.5f, 1.4f, -40.0f});
    g.runSeconds(0.2);
    EXPECT_TRUE(fixture::shown(g, "BackyardCoffinButton")) << "the morning gives it back";
}

// On Hard the extra plank lies in the house: the hand takes it, and a capture then drops it where he
// was caught and ends the day.
TEST(NoSoftLock, TheExtraPlankOnHardThenACaptureEndsTheDay) {
    BundledGame g;
    firstMorning(g, 2);
    auto plank = g.find("ExtraCrowbarPlank");
    ASSERT_TRUE(plank);
    // Crouched, or from near enough to reach it his view falls onto his own body.
    tapIn(g, 0.0, "PlayerHukarSigButton");
    g.runSeconds(1.0);
    fixture::standAndLook(g, -18.0f, -1.0f, plank->transform().position());
    ASSERT_TRUE(fixture::shown(g, "ItemCanvas/Labels/plankaText"));
    tapIn(g, 0.0, "PickUpButton");
    g.runFrames(3);
    auto hand = g.controller()->get<InventorySystem>();
    EXPECT_TRUE(hand->handplanka);
    EXPECT_TRUE(fixture::shown(g, "HandHolder/PlankaHand"));
    EXPECT_FALSE(g.find("ExtraCrowbarPlank"));
    g.expectNoLogs();

    g.find("Player/Head/Main Camera")->get<CameraFollowExample>()->setEnabled(true);
    herAheadOfHim(g);
    expectTheNextMorning(g);
    EXPECT_FALSE(hand->handplanka);
    EXPECT_TRUE(g.find("Planka(Clone)")) << "the capture dropped it";
    g.expectNoLogs();
}
