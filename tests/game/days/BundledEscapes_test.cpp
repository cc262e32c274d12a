// The escapes as the bundled game scene has them: the gate escape that the main gate's trigger starts, the
// train leaving through the subway gate once the power lever and the key have done their part, and
// the house's difficulty set-up.
#include <gtest/gtest.h>

#include <string>

#include "engine/animation/Animation.h"
#include "engine/render/Renderer.h"
#include "game/days/CheckExitDoors.h"
#include "game/shared/SettingsKeys.h"
#include "support/Bundled.h"
#include "support/Fixture.h"

namespace {

constexpr double kBundledEscapesFrame = 1.0 / 60;

struct BundledEscapesGame : fixture::World {
    explicit BundledEscapesGame(int difficulty = 1) {
        engine.settings().setInt(game::keys::kIntroOnOff, 1);
        engine.settings().setInt(game::keys::kDifficulty, difficulty);
        loaded = fixture::loadBundled(*this, "Scene");
        if (loaded) exits = find("GameController")->get<CheckExitDoors>();
    }
    bool loaded = false;
    engine::Ref<CheckExitDoors> exits;
    double now() { return engine.time().unscaledTime(); }
    double runToMenu(double limit) {
        const double end = now() + limit;
        while (engine.sceneName() != "Menu" && now() < end) runFrames(1);
        return fixture::first(*this, "scene", "Menu");
    }
};

// What the gate's trigger calls when he walks into it (the chain that shows the trigger is played in
// tests/scenarios/GateRoute_test.cpp).
TEST(BundledEscapes, TheGateEscapeWinsAndReturnsToTheMenu) {
    BundledEscapesGame w;
    ASSERT_TRUE(w.loaded);
    w.runSeconds(17.0);  // the first morning is over
    ASSERT_FALSE(w.exits->playerWon);
    EXPECT_FALSE(fixture::found(w, "EscapeGateTrigger")) << "the locked gate's trigger is not there";
    const double t0 = w.now();
    w.exits->CheckGateEscape();
    w.runSeconds(0.1);
    ASSERT_TRUE(w.exits->playerWon);
    EXPECT_FALSE(fixture::found(w, "Player"));
    EXPECT_TRUE(fixture::found(w, "GateEscapeScene"));
    EXPECT_EQ(w.engine.trace().of("sound", "escapeMusic").size(), 1u);
    const double menu = w.runToMenu(25.0);
    EXPECT_NEAR(w.engine.trace().of("show", "EscapeCanvas/CongratulationsText").front().t - t0, 12.4, 0.1);
    EXPECT_NEAR(menu - t0, 20.4, 0.1);
    fixture::expectNoLogs(w);
}

TEST(BundledEscapes, TheTrainGetsPowerAndKeyThenBreaksOutThroughTheSubwayGate) {
    BundledEscapesGame w;
    ASSERT_TRUE(w.loaded);
    w.runSeconds(17.0);
    auto& controller = *w.find("GameController");
    ASSERT_TRUE(controller.sendMessage("ElectricTrainON"));  // what the third lever calls
    ASSERT_TRUE(controller.sendMessage("TrainKeyOK"));
    w.runSeconds(0.8 + kBundledEscapesFrame);
    EXPECT_TRUE(fixture::found(w, "ElectricSparkle"));
    EXPECT_EQ(w.engine.trace().of("sound", "electricHum").size(), 1u);
    EXPECT_EQ(w.find("TrainControlLamp")->get<engine::Renderer>()->material.color(),
              (engine::Color{0, 1, 0, 1}));

    const double t0 = w.now();
    w.exits->CheckTrainEscape();
    EXPECT_TRUE(fixture::found(w, "TrainRideView"));
    w.runSeconds(1.0);
    EXPECT_TRUE(w.find("SubwayGate")->get<engine::Animation>()->isPlaying("SubwayGatesOpen"));
    EXPECT_TRUE(fixture::found(w, "SubwayGateSparks"));
    w.runSeconds(13.5);  // 14.5
    EXPECT_TRUE(fixture::found(w, "EndCam"));
    EXPECT_FALSE(fixture::found(w, "TrainRideView"));
    const double menu = w.runToMenu(20.0);
    EXPECT_NEAR(menu - t0, 32.5, 0.1);
    fixture::expectNoLogs(w);
}

TEST(BundledEscapes, TheHouseIsPreparedForTheDifficulty) {
    for (const int difficulty : {0, 2}) {
        BundledEscapesGame w(difficulty);
        ASSERT_TRUE(w.loaded);
        w.runFrames(2);
        EXPECT_EQ(fixture::found(w, "KnarrGolv"), difficulty != 0);
        EXPECT_EQ(fixture::found(w, "ExtraCrowbarPlank"), difficulty == 2);
        EXPECT_TRUE(fixture::found(w, "SpareShell2"));
        EXPECT_EQ(fixture::found(w, "SpareShell3"), difficulty == 0);
        fixture::expectNoLogs(w);
    }
}

}  // namespace
