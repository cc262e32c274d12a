// The bundled game played end to end, headless, the way the runner plays it: from the splash
// through the menu into the game, the main road's noise, hunt and capture, the next morning; five
// captures ending a game; the start without the intro; and the same run twice giving one trace.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/content/Content.h"
#include "engine/input/InputScript.h"
#include "game/days/StartNewDay.h"
#include "game/days/playerCaught.h"
#include "game/hunters/EnemyAIHexina.h"
#include "game/shared/SettingsKeys.h"
#include "support/Fixture.h"

namespace {

constexpr const char* kHer = "HexinaParent/Hexina";
constexpr const char* kMarker = "HexinaGranpaHearObj(Clone)";

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// A fresh install: settings held in memory, the runner's seed and frame rate, the bundled content.
struct Game : fixture::World {
    explicit Game(uint64_t seed = 1) {
        engine.random().setSeed(seed);
        engine.setContent(std::make_unique<engine::FolderContent>(HEXHOUSE_CONTENT_DIR));
    }
    bool start(const std::string& scene = "Splash") {
        const auto err = engine.loadSceneNow(scene);
        if (err) ADD_FAILURE() << err->message;
        return !err;
    }
    bool playRoad() { return play(readFile(std::string(HEXHOUSE_CONTENT_DIR) + "/scripts/main-road.txt")); }
    bool play(const std::string& script) {
        const auto err = engine::startInputScript(engine, script, "script");
        if (err) ADD_FAILURE() << *err;
        return !err && start();
    }
    double now() { return engine.time().unscaledTime(); }
    // Steps frames until `done` holds, calling `each` after every frame; false when `seconds` pass.
    bool runUntil(const std::function<bool()>& done, double seconds, const std::function<void()>& each = {}) {
        const double end = now() + seconds;
        while (!done()) {
            if (now() > end) return false;
            runFrames(1);
            if (each) each();
        }
        return true;
    }
    void runTo(double t, const std::function<void()>& each = {}) {
        runUntil([&] { return now() + 1e-9 >= t; }, t - now() + 1.0, each);
    }
    // The first event of `kind` about `name`; -1 when none.
    double first(const std::string& kind, const std::string& name) const {
        const auto events = engine.trace().of(kind, name);
        return events.empty() ? -1.0 : events.front().t;
    }
    size_t count(const std::string& kind, const std::string& name = {}) const {
        return engine.trace().of(kind, name).size();
    }
    std::vector<std::string> lines() const {
        std::vector<std::string> out;
        for (const auto& e : engine.trace().events()) out.push_back(engine::Trace::formatText(e));
        return out;
    }
    engine::Ref<StartNewDay> day() const { return find("GameController")->get<StartNewDay>(); }
    // The mornings that have handed the player his controls so far.
    size_t mornings() const { return count("show", "Canvas/JoystickParent"); }
    bool controlsShown() const {
        auto pad = find("Canvas/JoystickParent");
        return pad && pad->activeInHierarchy();
    }
    void expectNoLogs() const {
        for (const auto& l : logs()) ADD_FAILURE() << l;
    }
};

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

    // The key is taken and dropped; its fall on the floor calls her to the spot, where she sees
    // the player and takes him.
    bool heard = false, toMarker = false, seen = false;
    auto her = g.find(kHer)->get<EnemyAIHexina>();
    const auto watch = [&] {
        if (!her) return;
        heard = heard || her->hexinaHearObject;
        toMarker = toMarker || (her->target && her->target->name == kMarker);
        seen = seen || her->seePlayer;
    };
    ASSERT_TRUE(g.runUntil([&] { return g.count("capture") > 0; }, 20.0, watch));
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
    g.runTo(78.0);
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
        g.runTo(78.0);
        run = g.lines();
    }
    ASSERT_EQ(runs[0].size(), runs[1].size());
    for (size_t i = 0; i < runs[0].size(); ++i) ASSERT_EQ(runs[0][i], runs[1][i]) << "line " << i;
    EXPECT_GT(runs[0].size(), 100u);
}

}  // namespace
