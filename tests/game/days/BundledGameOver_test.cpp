// The game over in the bundled game: from the end of the fifth day, each game-over scene plays on
// its set and returns to the menu at its time with the time scale back at 1; the stored cycle moves
// on from game to game, and the menu's play button starts the next game at day 1 again.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "MenuToGame.h"
#include "engine/content/Content.h"
#include "engine/input/InputScript.h"
#include "engine/ui/Image.h"
#include "game/days/EndDay.h"
#include "game/days/StartNewDay.h"
#include "game/days/playerDead.h"
#include "game/house/fadeUpDownHexinaHunt.h"
#include "game/hunters/HunterBlackboard.h"
#include "game/shared/SettingsKeys.h"
#include "support/Bundled.h"
#include "support/Fixture.h"

namespace {

struct BundledGame : fixture::World {
    explicit BundledGame(std::vector<std::pair<const char*, int>> settings = {}) {
        // The intro off: a game that starts here reaches its first morning quickly.
        engine.settings().setInt(game::keys::kIntroOnOff, 1);
        for (auto& [key, value] : settings) engine.settings().setInt(key, value);
        engine.setContent(std::make_unique<engine::FolderContent>(HEXHOUSE_CONTENT_DIR));
    }

    bool load(const char* scene) {
        const auto err = engine.loadSceneNow(scene);
        if (err) ADD_FAILURE() << err->message;
        return !err;
    }

    // The end of the fifth day as the end-of-day routine leaves it for the game over: the day
    // counter at 5, the screen black, both hunters' brains off, the music's game-over flag set; then
    // it starts the game over on EndDay. The morning's routine is switched off so that nothing but
    // the game over runs.
    void fifthDayEnds() {
        auto controller = find("GameController");
        controller->get<StartNewDay>()->setEnabled(false);
        controller->get<StartNewDay>()->stopAllRoutines();
        controller->get<StartNewDay>()->DayCounter = 5.0f;
        fixture::byFullPath(*this, "DayCanvas/BlackScreen")->get<engine::Image>()->setAlpha(1.0f);
        for (const char* hunter : {"HexinaParent/Hexina", "GranpaParent/Granpa"})
            fixture::byFullPath(*this, hunter)->get<game::HunterBlackboard>()->setEnabled(false);
        fixture::byFullPath(*this, "Player/HuntMusic")->get<fadeUpDownHexinaHunt>()->playerGameOver = true;
        auto endDay = controller->get<EndDay>();
        endDay->startRoutine(endDay->GameOver());
        gameOverAt = now();
    }

    double now() { return engine.time().unscaledTime(); }
    // Steps until the menu is loaded; false when it is not within `seconds`.
    bool runToMenu(double seconds) {
        const double end = now() + seconds;
        while (engine.sceneName() != "Menu") {
            if (now() > end) return false;
            runFrames(1);
        }
        return true;
    }
    int stored() { return engine.settings().getInt(game::keys::kGameOverScene); }

    double gameOverAt = 0.0;
};

struct SceneCase {
    const char* name;
    std::vector<std::pair<const char*, int>> settings;
    const char* set;  // the set that is shown; empty for the practice scene
    double textAt;    // the game-over text, from the scene's start
    double menuAt;    // the menu, from the scene's start, in real time
    int storedAfter;
};

class GameOverScenes : public testing::TestWithParam<SceneCase> {};

TEST_P(GameOverScenes, ReachTheMenuAtTheirTimeWithTheTimeScaleAtOne) {
    const SceneCase& c = GetParam();
    BundledGame w(c.settings);
    ASSERT_TRUE(w.load("Scene"));
    w.runFrames(2);
    w.fifthDayEnds();
    // The scene itself starts 1.1 s after the end of the day hands over.
    const double sceneAt = w.gameOverAt + 1.1;
    w.runSeconds(1.2);
    EXPECT_EQ(w.stored(), c.storedAfter) << "stored before the scene plays";
    if (*c.set) {
        EXPECT_TRUE(w.find(c.set)) << c.set;
    }
    ASSERT_TRUE(w.runToMenu(60.0));
    EXPECT_NEAR(fixture::first(w, "scene", "Menu") - sceneAt, c.menuAt, 0.05);
    EXPECT_NEAR(fixture::first(w, "show", "GameOverCanvas/GameOverText") - sceneAt, c.textAt, 0.05);
    EXPECT_EQ(w.engine.time().timeScale(), 1.0f);
    EXPECT_EQ(w.stored(), c.storedAfter);
    fixture::expectNoLogs(w);
}

INSTANTIATE_TEST_SUITE_P(
    Bundled, GameOverScenes,
    testing::Values(
        SceneCase{"Car", {}, "GameOverSceneCarScene", 30.4, 40.4, 1},
        SceneCase{"Roof", {{game::keys::kGameOverScene, 1}}, "GameOverSceneRoofScene", 16.38, 27.38, 2},
        SceneCase{"Subway", {{game::keys::kGameOverScene, 2}}, "GameOverSceneSubwayScene", 20.1, 31.1, 0},
        // Practice leaves the counter where it stood.
        SceneCase{
            "Practice", {{game::keys::kDifficulty, 4}, {game::keys::kGameOverScene, 2}}, "", 3.7, 13.7, 2}),
    [](const testing::TestParamInfo<SceneCase>& info) { return std::string(info.param.name); });

TEST(BundledGameOver, TheCarSceneRunsItsMiddleStepsAtHalfSpeed) {
    BundledGame w;
    ASSERT_TRUE(w.load("Scene"));
    w.runFrames(2);
    w.fifthDayEnds();
    const double sceneAt = w.gameOverAt + 1.1;
    ASSERT_TRUE(w.runToMenu(60.0));
    const auto scales = w.engine.trace().of("timescale");
    ASSERT_GE(scales.size(), 2u);
    EXPECT_EQ(scales[0].name, "0.5");
    EXPECT_EQ(scales[1].name, "1");
    EXPECT_NEAR(scales[0].t - sceneAt, 16.4, 0.05);
    EXPECT_NEAR(scales[1].t - sceneAt, 30.4, 0.05);
    fixture::expectNoLogs(w);
}

// Three games lost in a row, each begun again from the menu's play button: the car, the roof and the
// subway, the counter stored after each; every new game counts its days from 1 again.
TEST(BundledGameOver, ThreeGamesLostInARowPlayTheScenesInTurnAndEachNewGameStartsAtDayOne) {
    BundledGame w;
    ASSERT_TRUE(w.load("Scene"));
    const char* sets[] = {"GameOverSceneCarScene", "GameOverSceneRoofScene", "GameOverSceneSubwayScene"};
    const int storedAfter[] = {1, 2, 0};
    for (int game = 0; game < 3; ++game) {
        w.runFrames(2);
        w.fifthDayEnds();
        w.runSeconds(1.2);
        EXPECT_TRUE(w.find(sets[game])) << "game " << game + 1;
        for (const char* other : sets)
            if (other != sets[game]) {
                EXPECT_FALSE(w.find(other)) << "game " << game + 1 << ": " << other;
            }
        EXPECT_EQ(w.stored(), storedAfter[game]) << "game " << game + 1;
        ASSERT_TRUE(w.runToMenu(60.0)) << "game " << game + 1;

        const double menuAt = w.now();
        const double inGameAt = days_test::pressIntoTheGame(w.engine, menuAt, "play");
        ASSERT_GT(inGameAt, 0.0);
        w.runSeconds(inGameAt - menuAt);
        ASSERT_EQ(w.engine.sceneName(), "Scene") << "game " << game + 2;
        auto day = w.find("GameController")->get<StartNewDay>();
        EXPECT_EQ(day->DayCounter, 0.0f);
        // With the intro off the first morning counts its day 2 s after the start.
        w.runSeconds(2.5);
        EXPECT_EQ(day->DayCounter, 1.0f) << "game " << game + 2;
    }
    EXPECT_EQ(w.stored(), 0);
    fixture::expectNoLogs(w);
}

}  // namespace
