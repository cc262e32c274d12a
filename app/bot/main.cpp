// hexbot: plays the bundled game by input from a seed, checks the game's promises on every frame, and
// plays its run again with the runner to see the same trace.
#include <CLI/CLI.hpp>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>

#include "app/Child.h"
#include "app/Setup.h"
#include "app/Summary.h"
#include "app/bot/Bot.h"
#include "app/bot/Promises.h"
#include "engine/Modules.h"
#include "game/registerTypes.h"

#ifndef HEXHOUSE_CONTENT_DIR
#define HEXHOUSE_CONTENT_DIR "content"
#endif
#ifndef HEXHOUSE_RUNNER
#define HEXHOUSE_RUNNER "hexhouse"
#endif

namespace {

namespace fs = std::filesystem;

// The first line where two traces part, with its number; none when they are the same.
std::optional<std::string> firstDifference(const fs::path& a, const fs::path& b) {
    std::ifstream x(a), y(b);
    std::string lx, ly;
    // Counts lines from 1 and reads both files in step until they part or both run out. A file
    // that cannot be opened reads as one with no lines.
    for (size_t n = 1;; ++n) {
        const bool gx = static_cast<bool>(std::getline(x, lx)), gy = static_cast<bool>(std::getline(y, ly));
        if (!gx && !gy) return std::nullopt;
        // The read results are compared as well as the text, because a file that has ended can
        // leave an empty string that would equal a blank line in the other.
        if (gx != gy || lx != ly)
            return "line " + std::to_string(n) + ": \"" + (gx ? lx : "(end)") + "\" played, \"" +
                   (gy ? ly : "(end)") + "\" replayed";
    }
}

// Nine decimals keep the stop time far finer than a frame, so the replay ends on the same one: 600
// becomes "600.000000000".
std::string seconds(double t) {
    char s[40];
    std::snprintf(s, sizeof s, "%.9f", t);
    return s;
}

}  // namespace

// Exit codes: 0 when every promise held, 2 for bad arguments, an unwritable trace or a first scene
// that fails to load, 3 for a broken promise. A refusal from the setup checks returns its own
// code.
int main(int argc, char** argv) {
    CLI::App app{
        "hexbot: plays the bundled game by input from a seed and checks its promises on every frame"};
    std::string contentDir = HEXHOUSE_CONTENT_DIR;
    std::string runner = HEXHOUSE_RUNNER;
    std::string outDir = (fs::temp_directory_path() / "hexbot").string();
    uint64_t seed = 1;
    double minutes = 10;
    bool replay = true;
    app.add_option("--content", contentDir, "content folder")->capture_default_str();
    app.add_option("--seed", seed, "seed of the bot's choices and of the game's random source")
        ->capture_default_str();
    app.add_option("--minutes", minutes, "simulated minutes to play")
        ->capture_default_str()
        ->check(CLI::Range(0.01, 10000.0));
    app.add_option("--out", outDir, "folder for the run's script and traces")->capture_default_str();
    app.add_option("--runner", runner, "the runner that replays the script")->capture_default_str();
    // The leading "!" makes the flag store false, so replay stays true unless --no-replay is
    // given.
    app.add_flag("!--no-replay", replay, "do not play the run again with the runner");
    std::string errand, difficulty, hunters;
    app.add_option("--errand", errand, "the ending every game goes after, instead of the seed's choice")
        ->check(CLI::IsMember({"car", "gate", "train", "none"}));
    app.add_option("--difficulty", difficulty, "the difficulty the bot ticks on the menu")
        ->check(CLI::IsMember({"easy", "normal", "hard", "extreme", "practice"}));
    app.add_option("--hunters", hunters, "the hunters the bot chooses on the menu")
        ->check(CLI::IsMember({"both", "woman", "man"}));
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& err) {
        // A request for help also arrives as a ParseError, with exit code 0; real mistakes all
        // become 2.
        return app.exit(err) == 0 ? 0 : 2;
    }
    std::error_code ec;
    // A failure here is left in ec and shows up below, when the trace cannot be opened.
    fs::create_directories(outDir, ec);
    const std::string name = "seed-" + std::to_string(seed);
    // Absolute, so the printed replay command finds the script from whatever folder it is run in.
    const fs::path scriptPath = fs::absolute(fs::path(outDir) / (name + ".txt"));
    const fs::path tracePath = fs::path(outDir) / (name + ".trace");
    const fs::path replayPath = fs::path(outDir) / (name + ".replay");
    std::ofstream trace(tracePath, std::ios::trunc);
    if (!trace) {
        std::cerr << "hexbot: cannot write " << tracePath.string() << "\n";
        return 2;
    }

    // The run as the runner makes it, so that its trace is the runner's byte for byte.
    app::RunSummary summary;
    // Declared after the trace stream and the summary, so it is destroyed before them while its
    // trace still refers to both.
    engine::Engine e;
    engine::installModules(e);
    game::registerTypes(e);
    e.trace().setOutput(&trace, false);
    summary.follow(e.trace());
    // Seeded before any content or scene loads, so that draws made during loading repeat in the
    // replay, which gets the same seed.
    e.random().setSeed(seed);
    app::FreshSettings fresh;
    if (auto refused = app::loadContentAndSettings(e, contentDir, fresh.path(), std::cerr)) return *refused;
    const std::string first = e.buildList().front();
    if (auto refused = app::checkScenesAndTemplates(e, first, std::cerr)) return *refused;

    bot::Watch watch(e, bot::bundledRules());
    // A game is over when the game scene hands over to another: the menu after a game over or a
    // leave, the end of an escape.
    size_t games = 0;
    std::string scene;
    // Added before the first scene loads, so `scene` is right from the start. The first load finds
    // it empty and counts nothing; leaving the game scene for another adds one, reloading it adds
    // none.
    e.trace().addReader({"scene"}, [&](const engine::TraceEvent& ev) {
        if (scene == watch.rules().gameScene && ev.name != scene) ++games;
        scene = ev.name;
    });
    // An option left empty leaves its choice unset. "none" is not empty, so it still goes through
    // bundledEnding.
    bot::Choices fixed;
    if (!errand.empty()) fixed.ending = bot::bundledEnding(errand);
    if (!difficulty.empty()) fixed.difficulty = bot::bundledDifficulty(difficulty);
    if (!hunters.empty()) fixed.hunters = bot::bundledHunters(hunters);
    bot::Bot player(e, watch, seed, scriptPath.string(), fixed);
    if (auto err = e.loadSceneNow(first)) {
        std::cerr << "hexbot: " << err->message << "\n";
        return 2;
    }
    const auto started = std::chrono::steady_clock::now();
    const double stopAt = minutes * 60.0;
    const float frame = 1.0f / 60.0f;
    std::optional<bot::Broken> broken;
    // Unscaled time runs on while the game's own time is stopped, so a pause cannot hold the run
    // open. The tiny slack avoids an extra frame when the summed steps land a hair below the
    // limit; 10 minutes is about 36000 steps.
    while (e.time().unscaledTime() + 1e-9 < stopAt && !e.quitRequested()) {
        e.step(frame);
        // A failed load is reported ahead of any promise, and the watch is then not asked about
        // that frame.
        if (e.failedLoad())
            broken = bot::Broken{"no-error", e.time().unscaledTime(), e.failedLoad()->message};
        if (!broken) broken = watch.frame();
        // Leaves before the bot thinks again, so the script gains no action after the frame that
        // broke.
        if (broken) break;
        player.think();
    }
    // One end time serves the summary, the script and the replay's stop, so both runs cover the
    // same span.
    const double end = e.time().unscaledTime();
    trace << summary.line(end) << std::endl;
    // Closed so that everything is on disk before the comparison reads the file back.
    trace.close();
    {
        // Written for a broken run too, since its printed command needs it. The block closes the
        // file before the runner opens it.
        std::ofstream script(scriptPath, std::ios::trunc);
        script << player.script(runner, seconds(end));
    }
    const std::string replayCommand = runner + " --seed " + std::to_string(seed) + " --script " +
                                      scriptPath.string() + " --stop " + seconds(end);
    // A promise already broken stands as the result, so the replay is skipped.
    if (!broken && replay) {
        const int code =
            app::waitChild(app::startChild({runner, "--content", contentDir, "--seed", std::to_string(seed),
                                            "--script", scriptPath.string(), "--stop", seconds(end)},
                                           replayPath, "/dev/null"));
        // Tested before the traces are compared, since a runner that failed may have left its
        // trace cut short.
        if (code != 0)
            broken =
                bot::Broken{"same-replay", end, "the runner's replay exited with " + std::to_string(code)};
        else if (auto diff = firstDifference(tracePath, replayPath))
            broken = bot::Broken{"same-replay", end, *diff};
    }
    // Wall time includes the replay but not the loading done before the clock started.
    const std::chrono::duration<double> wall = std::chrono::steady_clock::now() - started;
    char head[200];
    // The cast matches %llu on platforms where uint64_t is a different type; snprintf cuts the
    // text to fit the buffer.
    std::snprintf(head, sizeof head,
                  "seed %llu: %.1f s simulated in %.1f s wall, %zu actions, %zu games finished, ",
                  static_cast<unsigned long long>(seed), end, wall.count(), player.actions(), games);
    if (broken) {
        std::printf("%sbroken %s at %.3f: %s\n  replay: %s\n", head, broken->promise.c_str(), broken->time,
                    broken->what.c_str(), replayCommand.c_str());
        return 3;
    }
    std::printf("%sheld; %s\n", head, summary.describe().c_str());
    return 0;
}
