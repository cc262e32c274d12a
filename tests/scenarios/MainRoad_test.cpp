// The bundled game played end to end, headless, the way the runner plays it: from the splash
// through the menu into the game, the main road's noise, hunt and capture, the next morning; five
// captures ending a game; the start without the intro; and the same run twice giving one trace.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BundledGame.h"
#include "game/days/StartNewDay.h"
#include "game/days/playerCaught.h"
#include "game/hunters/EnemyAIHexina.h"
#include "game/shared/SettingsKeys.h"

namespace {

using scenario::kHer;
constexpr const char* kMarker = "HexinaGranpaHearObj(Clone)";

// A fresh install: settings held in memory, the runner's seed and frame rate, the bundled content.
using Game = scenario::BundledGame;

TEST(MainRoad, FromTheSplashToTheNextMorningThroughOneCapture) {
    Game g;
    ASSERT_TRUE(g.playRoad());
    g.runTo(18.5);
    EXPECT_EQ(g.first("scene", "Splash"), 0.0);
    EXPECT_NEAR(g.first("scene", "Menu"), 14.5, 0.05);
    // The consent, then the play, start, mission and tip screens.
    EXPECT_NEAR(g.first("scene", "Scene"), 18.0, 0.05);

    // The intro begins and is skipped; the first morning hands over the controls.
    ASSERT_TRUE(g.runUntil([&] { return g.mornings() == 1; }, 30.0));
    EXPECT_GE(g.count("sound", "introMusic"), 1u);
    EXPECT_GE(g.count("hide", "DayCanvas/SkipIntroButton"), 1u);
    EXPECT_EQ(g.day()->DayCounter, 1.0f);
    EXPECT_EQ(g.count("show", "DayCanvas/DayPicture"), 1u);

    // Out of the locked room he wakes in with the lockpick; then the key is taken and dropped; its fall on
    // the floor calls her to the spot, where she sees the player and takes him.
    bool heard = false, toMarker = false, seen = false;
    auto her = g.find(kHer)->get<EnemyAIHexina>();
    const auto watch = [&] {
        if (!her) return;
        heard = heard || her->hexinaHearObject;
        toMarker = toMarker || (her->target && her->target->name == kMarker);
        seen = seen || her->seePlayer;
    };
    ASSERT_TRUE(g.runUntil([&] { return g.count("capture") > 0; }, 40.0, watch));
    EXPECT_GE(g.count("sound", "itemPickUp"), 1u);
    const double drop = g.first("sound", "itemDropFloor");
    ASSERT_GT(drop, 0.0);
    EXPECT_TRUE(heard);
    EXPECT_TRUE(toMarker);
    EXPECT_TRUE(seen);
    const auto captures = g.engine.trace().of("capture");
    ASSERT_EQ(captures.size(), 1u);
    EXPECT_EQ(captures[0].name, "hexinaTakePlayer");
    EXPECT_GT(captures[0].t, drop);
    EXPECT_FALSE(g.controlsShown());

    // The day ends and the second morning gives the controls back.
    ASSERT_TRUE(g.runUntil([&] { return g.mornings() == 2; }, 30.0));
    EXPECT_TRUE(g.controlsShown());
    EXPECT_EQ(g.day()->DayCounter, 2.0f);
    EXPECT_EQ(g.count("show", "DayCanvas/DayPicture"), 2u);
    EXPECT_EQ(g.count("hide", "DayCanvas/DayPicture/Day2"), 1u);
    g.runTo(95.0);
    EXPECT_EQ(g.engine.sceneName(), "Scene");
    EXPECT_EQ(g.count("capture"), 1u);
    g.expectNoLogs();
}

TEST(MainRoad, FiveCapturesInARowEndTheGameAndReturnToTheMenu) {
    Game g;
    // Into the game as the main road goes, the intro skipped.
    ASSERT_TRUE(
        g.play("16 press AcceptGdprButton\n16.5 press PlayButton\n17 press StartGameButton\n"
               "17.5 press MissionContinueButton\n18 press TipContinueButton\n25 press SkipIntroButton\n"));
    // Each morning, as soon as the controls are his, she has him.
    for (int capture = 1; capture <= 5; ++capture) {
        ASSERT_TRUE(g.runUntil([&] { return g.mornings() == static_cast<size_t>(capture); }, 60.0))
            << "morning " << capture;
        EXPECT_EQ(g.day()->DayCounter, static_cast<float>(capture));
        if (g.count("capture") < static_cast<size_t>(capture))
            g.find("Player")->get<playerCaught>()->hexinaTakePlayer = true;
        ASSERT_TRUE(g.runUntil([&] { return g.count("capture") == static_cast<size_t>(capture); }, 30.0))
            << "capture " << capture;
    }
    EXPECT_EQ(g.count("show", "DayCanvas/DayPicture"), 5u);
    // No sixth morning: a game-over scene, then the menu.
    bool gameOverSet = false;
    ASSERT_TRUE(g.runUntil([&] { return g.engine.sceneName() == "Menu"; }, 90.0,
                           [&] {
                               for (const char* set : {"GameOverSceneCarScene", "GameOverSceneRoofScene",
                                                       "GameOverSceneSubwayScene"})
                                   gameOverSet = gameOverSet || g.find(set);
                           }));
    EXPECT_TRUE(gameOverSet);
    EXPECT_GE(g.count("show", "GameOverCanvas/GameOverText"), 1u);
    EXPECT_EQ(g.count("show", "DayCanvas/DayPicture"), 5u);
    EXPECT_EQ(g.count("capture"), 5u);
    EXPECT_EQ(g.engine.time().timeScale(), 1.0f);
    EXPECT_EQ(g.engine.settings().getInt(game::keys::kGameOverScene), 1);
    g.expectNoLogs();
}

TEST(MainRoad, WithTheIntroOffTheFirstMorningComesAtOnce) {
    Game g;
    g.engine.settings().setInt(game::keys::kIntroOnOff, 1);
    ASSERT_TRUE(g.start("Scene"));
    // The day is counted 2 s after the start, its picture fades in and out, then the controls come.
    ASSERT_TRUE(g.runUntil([&] { return g.day()->DayCounter == 1.0f; }, 10.0));
    EXPECT_NEAR(g.now(), 2.0, 0.1);
    ASSERT_TRUE(g.runUntil([&] { return g.mornings() == 1; }, 30.0));
    EXPECT_LT(g.now(), 20.0);
    EXPECT_EQ(g.count("show", "DayCanvas/DayPicture"), 1u);
    EXPECT_EQ(g.count("sound", "introMusic"), 0u);
    EXPECT_EQ(g.count("show", "DayCanvas/SkipIntroButton"), 0u);
    EXPECT_EQ(g.day()->DayCounter, 1.0f);
    g.expectNoLogs();
}

TEST(MainRoad, TheSameSeedAndScriptGiveTheSameTrace) {
    std::vector<std::string> runs[2];
    for (auto& run : runs) {
        Game g(7);
        ASSERT_TRUE(g.playRoad());
        g.runTo(95.0);
        run = g.lines();
    }
    ASSERT_EQ(runs[0].size(), runs[1].size());
    for (size_t i = 0; i < runs[0].size(); ++i) ASSERT_EQ(runs[0][i], runs[1][i]) << "line " << i;
    EXPECT_GT(runs[0].size(), 100u);
}

}  // namespace
