// The runner's summary line: what a run's trace says of the days, the captures by kind and how the
// game ended; then the bundled game played to each ending, whose trace the summary reads.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "BundledGame.h"
#include "app/Summary.h"
#include "engine/input/InputScript.h"
#include "game/days/CheckExitDoors.h"
#include "game/days/StartNewDay.h"
#include "game/days/playerCaught.h"
#include "game/days/playerCaughtUnderBed.h"
#include "game/days/playerDead.h"
#include "game/hunters/HunterBlackboard.h"
#include "game/shared/SettingsKeys.h"

namespace {

// Checks the text of a run's summary in two ways. First, hand-made traces go straight into
// app::describeRun and app::summaryLine, and the whole string that comes back is compared. Then
// the bundled game is started, pushed to a capture or an ending through its own components, and
// g.summary() is compared along with the capture and ending events in the engine's trace. The game
// tests mostly read the trace before the run to the menu and the summary after it, because a run
// still in the game scene carries a "stopped in" note that the menu takes away.
engine::TraceEvent ev(const char* kind, const char* name) {
    return {0.0, kind, name, {}};
}
// The events the cases share. A morning is the show event of exactly this name: a case below shows
// a longer path under it and hides the picture itself, and both must count as no day.
const engine::TraceEvent kSplash = ev("scene", "Splash"), kMenu = ev("scene", "Menu"),
                         kGame = ev("scene", "Scene"), kMorning = ev("show", "DayCanvas/DayPicture"),
                         kSummaryHer = ev("capture", "hexinaTakePlayer"),
                         kSummaryHim = ev("capture", "granpaTakePlayer");

// One trace, oldest event first, and the whole text expected for it; `what` only labels a failure.
struct RunCase {
    const char* what;
    std::vector<engine::TraceEvent> trace;
    const char* summary;
};

// Example: in "the most frequent kind first" the captures come as him, her, her, him, her, so the
// text lists 3 of hers before 2 of his although his came first. Kinds with equal counts keep the
// order of their first appearance.
TEST(Summary, ReadsTheDaysTheCapturesByKindAndTheEndingOffTheTrace) {
    // Every event has time 0, so the order in the list alone tells the story. A "Scene" event
    // opens a new game: the last game's outcome is told first and the earlier ones follow in
    // order. Days add up over all games, so one morning on each side of a return to the menu gives
    // 2.
    const RunCase cases[] = {
        {"nothing", {}, "0 days played, 0 captures, never reached the game"},
        {"the menu only",
         {kSplash, kMenu},
         "0 days played, 0 captures, never reached the game (stopped in \"Menu\")"},
        {"the main road",
         {kSplash, kMenu, kGame, kMorning, kSummaryHer, kMorning},
         "2 days played, 1 capture (hexinaTakePlayer), still playing (stopped in \"Scene\")"},
        {"other days' pictures are not mornings",
         {kGame, ev("show", "DayCanvas/DayPicture/Day2"), ev("hide", "DayCanvas/DayPicture")},
         "0 days played, 0 captures, still playing (stopped in \"Scene\")"},
        {"the most frequent kind first",
         {kGame, kMorning, kSummaryHim, kMorning, kSummaryHer, kMorning, kSummaryHer, kMorning, kSummaryHim,
          kMorning, kSummaryHer, ev("ending", "gameOverSubway"), kMenu},
         "5 days played, 5 captures (3 hexinaTakePlayer, 2 granpaTakePlayer), game over (subway scene)"},
        {"as frequent: as they came",
         {kGame, ev("capture", "playerFallDead"), ev("capture", "hexinaUnderBed"),
          ev("capture", "playerIsShot")},
         "0 days played, 3 captures (1 playerFallDead, 1 hexinaUnderBed, 1 playerIsShot), still playing "
         "(stopped in \"Scene\")"},
        {"one kind, several times",
         {kGame, kSummaryHim, kSummaryHim},
         "0 days played, 2 captures (2 granpaTakePlayer), still playing (stopped in \"Scene\")"},
        {"each game-over scene",
         {kGame, ev("ending", "gameOverCar"), kMenu, kGame, ev("ending", "gameOverRoof"), kMenu, kGame,
          ev("ending", "gameOverPractice"), kMenu},
         "0 days played, 0 captures, game over (practice scene), after 2 earlier games: game over (car "
         "scene); game over (roof scene)"},
        {"the gate",
         {kGame, ev("ending", "gateEscape"), kMenu},
         "0 days played, 0 captures, escaped by the gate"},
        {"the train",
         {kGame, ev("ending", "trainEscape"), kMenu},
         "0 days played, 0 captures, escaped by train"},
        {"the car", {kGame, ev("ending", "carEscape"), kMenu}, "0 days played, 0 captures, escaped by car"},
        {"stopped during the ending",
         {kGame, ev("ending", "gateEscape")},
         "0 days played, 0 captures, escaped by the gate (stopped in \"Scene\")"},
        {"only the first ending of a game counts",
         {kGame, ev("ending", "trainEscape"), ev("ending", "gateEscape"), kMenu},
         "0 days played, 0 captures, escaped by train"},
        {"an ending outside the game is not the game's",
         {ev("ending", "carEscape"), kMenu, kGame, kMenu},
         "0 days played, 0 captures, left to the menu"},
        {"left to the menu, then playing again",
         {kGame, kMorning, kMenu, kGame, kMorning},
         "2 days played, 0 captures, still playing (stopped in \"Scene\"), after 1 earlier game: left to "
         "the menu"},
        {"the scene loaded again",
         {kGame, kGame},
         "0 days played, 0 captures, still playing (stopped in \"Scene\"), after 1 earlier game: started "
         "again"},
        {"left for another scene",
         {kGame, ev("scene", "EndScene")},
         "0 days played, 0 captures, left for \"EndScene\""},
        {"an ending of an unknown kind",
         {kGame, ev("ending", "boat"), kMenu},
         "0 days played, 0 captures, ended (boat)"},
    };
    // A mismatch is reported and the loop goes on, so one run shows each case that fails.
    for (const auto& c : cases) EXPECT_EQ(app::describeRun(c.trace), c.summary) << c.what;
}

// Both times are written with three decimals: 81.0 becomes 81.000 and 0.9044 is rounded to 0.904.
// The single morning also checks the singular "1 day".
TEST(Summary, TheLineEndsWithTheTimes) {
    EXPECT_EQ(app::summaryLine({kGame, kMorning}, 81.0, 0.9044),
              "summary: 1 day played, 0 captures, still playing (stopped in \"Scene\"), 81.000 s simulated, "
              "0.904 s wall");
}

// --- the bundled game --------------------------------------------------------------------------------

// The bundled game from a fresh install, the intro off unless the main road plays.
struct SummaryBundled : scenario::BundledGame {
    // Runs before start(), so a test that needs other values overwrites them between building the
    // game and starting it.
    explicit SummaryBundled(int difficulty = 1) {
        engine.settings().setInt(game::keys::kIntroOnOff, 1);
        engine.settings().setInt(game::keys::kDifficulty, difficulty);
    }
};

TEST(BundledSummary, TheMainRoadEndsStillPlayingAfterOneCaptureByTheOldWoman) {
    SummaryBundled g;
    // Puts back what the constructor changed: with 0 the intro plays, as the main road expects.
    g.engine.settings().setInt(game::keys::kIntroOnOff, 0);
    g.engine.settings().setInt(game::keys::kDifficulty, 0);
    const auto road = scenario::bundledFile("scripts/main-road.txt");
    // The script is set before the first scene starts; a result that tests true here is a failure
    // to start it.
    ASSERT_FALSE(engine::startInputScript(g.engine, road, "main-road.txt"));
    ASSERT_TRUE(g.start("Splash"));
    // As the runner plays it: 5 s after the script's last event.
    g.runSeconds(95.0);
    EXPECT_EQ(g.summary(),
              "2 days played, 1 capture (hexinaTakePlayer), still playing (stopped in \"Scene\")");
    g.expectNoLogs();
}

// Plays five whole days. Each lap waits for its morning, sets a capture flag and waits for the
// capture to reach the trace, so no flag is set while the last capture is still running.
TEST(BundledSummary, FiveCapturesByBothHuntersEndInAGameOverSceneAndTheMenu) {
    SummaryBundled g;
    ASSERT_TRUE(g.start("Scene"));
    auto caught = g.find("Player")->get<playerCaught>();
    auto day = g.controller()->get<StartNewDay>();
    // Odd laps (1, 3, 5) are hers and even laps (2, 4) his, which gives the 3 and 2 in the
    // summary.
    for (int capture = 1; capture <= 5; ++capture) {
        ASSERT_TRUE(g.runUntil(
            [&] {
                // The day number alone is not enough: the controls must also have been shown once
                // for each morning so far. The test is for equality, so an extra show would make
                // the wait run out instead of passing unnoticed.
                return day->DayCounter == capture &&
                       g.count("show", "Canvas/JoystickParent") == static_cast<size_t>(capture);
            },
            60.0))
            << "morning " << capture;
        (capture % 2 ? caught->hexinaTakePlayer : caught->granpaTakePlayer) = true;
        // Waits for the event, not for a fixed time; the next lap then waits for the following
        // morning.
        ASSERT_TRUE(g.runUntil([&] { return g.count("capture") == static_cast<size_t>(capture); }, 30.0))
            << "capture " << capture;
    }
    // No sixth morning is awaited: the fifth capture must lead through the game over to the menu.
    ASSERT_TRUE(g.runToMenu(90.0));
    EXPECT_EQ(g.count("ending"), 1u);
    EXPECT_EQ(g.summary(),
              "5 days played, 5 captures (3 hexinaTakePlayer, 2 granpaTakePlayer), game over (car scene)");
    g.expectNoLogs();
}

// `ending` is the event's name in the trace, and `summary` only the part of the text that differs
// between cases; the test adds the counts before it. `name` becomes part of the test's name, so it
// must be unique and made of letters and digits.
struct GameOverCase {
    const char* name;
    int difficulty;
    int stored;  // the game-over cycle
    const char* ending;
    const char* summary;
};

class GameOverEndings : public testing::TestWithParam<GameOverCase> {};

// Starts the game over directly, without captures, and reads the summary twice: during the ending,
// with the "stopped in" note, and again at the menu, without it.
TEST_P(GameOverEndings, EachSceneNamesItselfInTheTraceAndTheSummary) {
    const GameOverCase& c = GetParam();
    SummaryBundled g(c.difficulty);
    g.engine.settings().setInt(game::keys::kGameOverScene, c.stored);
    ASSERT_TRUE(g.start("Scene"));
    g.runFrames(2);
    // Nothing but the game over runs: no morning comes.
    auto day = g.controller()->get<StartNewDay>();
    // The component is switched off and its routines are stopped as well, so that no morning is
    // counted; the expected text says 0 days.
    day->setEnabled(false);
    day->stopAllRoutines();
    // The trace is read right after this call with no frame in between, so the ending must be
    // recorded within the call itself.
    g.controller()->get<playerDead>()->randomGameOverScene();
    const auto endings = g.engine.trace().of("ending");
    // Must stop the test on a mismatch, since the next line reads the first element.
    ASSERT_EQ(endings.size(), 1u);
    EXPECT_EQ(endings[0].name, c.ending);
    EXPECT_EQ(g.summary(),
              std::string("0 days played, 0 captures, ") + c.summary + " (stopped in \"Scene\")");
    ASSERT_TRUE(g.runToMenu(60.0));
    EXPECT_EQ(g.summary(), std::string("0 days played, 0 captures, ") + c.summary);
}

// At difficulty 1 the stored cycle picks the scene: 0 car, 1 roof, 2 subway. The last case keeps
// the 2 but has difficulty 4 and gets the practice scene, so there the difficulty decides and not
// the cycle.
INSTANTIATE_TEST_SUITE_P(
    Bundled, GameOverEndings,
    testing::Values(GameOverCase{"Car", 1, 0, "gameOverCar", "game over (car scene)"},
                    GameOverCase{"Roof", 1, 1, "gameOverRoof", "game over (roof scene)"},
                    GameOverCase{"Subway", 1, 2, "gameOverSubway", "game over (subway scene)"},
                    GameOverCase{"Practice", 4, 2, "gameOverPractice", "game over (practice scene)"}),
    [](const testing::TestParamInfo<GameOverCase>& info) { return std::string(info.param.name); });

// `escape` does only the last step of getting away, on a game that is already running; the test
// does the waiting before and after it.
struct EscapeCase {
    const char* name;
    std::function<void(SummaryBundled&)> escape;
    const char* ending;
    const char* summary;
};

class EscapeEndings : public testing::TestWithParam<EscapeCase> {};

// Unlike the game-over cases, the day routine is left running, so one morning is on the trace and
// the text begins with "1 day played".
TEST_P(EscapeEndings, EachEscapeNamesItselfInTheTraceAndTheSummary) {
    const EscapeCase& c = GetParam();
    SummaryBundled g;
    ASSERT_TRUE(g.start("Scene"));
    g.runSeconds(17.0);  // the first morning is over
    c.escape(g);
    // Gives the escape two frames to put its ending on the trace.
    g.runFrames(2);
    const auto endings = g.engine.trace().of("ending");
    ASSERT_EQ(endings.size(), 1u);
    EXPECT_EQ(endings[0].name, c.ending);
    ASSERT_TRUE(g.runToMenu(60.0));
    // Counted again at the menu, because the rest of the ending sequence must not record a second
    // one.
    EXPECT_EQ(g.count("ending"), 1u);
    EXPECT_EQ(g.summary(), std::string("1 day played, 0 captures, ") + c.summary);
    g.expectNoLogs();
}

INSTANTIATE_TEST_SUITE_P(
    Bundled, EscapeEndings,
    testing::Values(
        // He walks out through the gate.
        EscapeCase{"Gate",
                   [](SummaryBundled& g) { g.controller()->get<CheckExitDoors>()->CheckGateEscape(); },
                   "gateEscape", "escaped by the gate"},
        EscapeCase{"Train",
                   [](SummaryBundled& g) {
                       // Both messages go out before the check, with a second of game time after
                       // them, so that whatever they set going has run by the time the check is
                       // made.
                       auto& controller = *g.controller();
                       controller.sendMessage("ElectricTrainON");
                       controller.sendMessage("TrainKeyOK");
                       g.runSeconds(1.0);
                       controller.get<CheckExitDoors>()->CheckTrainEscape();
                   },
                   "trainEscape", "escaped by train"},
        // The wall's break shows the escape camera, which runs the car escape's end.
        EscapeCase{"Car", [](SummaryBundled& g) { g.at("CarEscapeCam")->setActive(true); }, "carEscape",
                   "escaped by car"}),
    [](const testing::TestParamInfo<EscapeCase>& info) { return std::string(info.param.name); });

// Starts the under-bed capture by hand after two frames, before any morning, hence the 0 days. An
// empty `looking` leaves both hunters' flags alone and expects the plain name "underBed".
TEST(BundledSummary, AnUnderBedCaptureIsNamedAfterTheHunterWhoLooksUnderTheBed) {
    struct {
        const char* looking;  // the hunter who looks under the bed; none when empty
        const char* capture;
    } const cases[] = {{"HexinaParent/Hexina", "hexinaUnderBed"},
                       {"GranpaParent/Granpa", "granpaUnderBed"},
                       {"", "underBed"}};
    for (const auto& c : cases) {
        // A new game for each case, so a flag set for one hunter cannot carry over to the next.
        SummaryBundled g;
        ASSERT_TRUE(g.start("Scene"));
        g.runFrames(2);
        // The old man's blackboard has the same field, whatever its name suggests: the object it
        // is set on tells the hunters apart.
        if (*c.looking) g.at(c.looking)->get<game::HunterBlackboard>()->hexinaLookUnderBed = true;
        auto underBed = g.controller()->get<playerCaughtUnderBed>();
        // No frame runs between this and reading the trace, so the routine must record its capture
        // before its first wait. A wait put ahead of that would leave the list empty here.
        underBed->startRoutine(underBed->EndDayUnderBed());
        const auto captures = g.engine.trace().of("capture");
        ASSERT_EQ(captures.size(), 1u) << c.capture;
        EXPECT_EQ(captures[0].name, c.capture);
        EXPECT_EQ(g.summary(), std::string("0 days played, 1 capture (") + c.capture +
                                   "), still playing (stopped in \"Scene\")");
    }
}

}  // namespace
