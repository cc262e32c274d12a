// hexhouse: plays the bundled game headless and prints what a player would see and hear.
#include <CLI/CLI.hpp>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <set>
#include <sstream>
#include <thread>

#include "app/Check.h"
#include "app/Setup.h"
#include "app/Summary.h"
#include "engine/Modules.h"
#include "engine/engine.h"
#include "engine/input/InputScript.h"
#include "engine/navigation/NavigationWorld.h"
#include "game/registerTypes.h"

namespace {

// The script's last moment: its last event, or the end of its longest held gesture.
double scriptEnd(const engine::InputScript& s) {
    double end = 0.0;
    for (const auto& ev : s.events) end = std::max(end, ev.time + ev.duration);
    return end;
}

// A finite number in [low, high] (or (0, high] when low is 0), so that nan, inf, zero and negative
// values are refused by name rather than running for ever or not at all.
CLI::Validator numberIn(double low, double high, const std::string& what) {
    return CLI::Validator(
        [=](std::string& text) -> std::string {
            char* end = nullptr;
            const double v = std::strtod(text.c_str(), &end);
            const bool parsed = !text.empty() && end && *end == '\0';
            const bool fits = parsed && std::isfinite(v) && (low > 0 ? v >= low : v > 0) && v <= high;
            if (fits) return {};
            return what + ", got \"" + text + "\"";
        },
        "", "");
}

// An option given with an empty value is refused, not taken as if it were not given.
CLI::Validator nonEmpty(const std::string& what) {
    return CLI::Validator(
        [=](std::string& text) -> std::string { return text.empty() ? what + ", got \"\"" : std::string(); },
        "", "");
}

// The seed is a 64-bit unsigned number: a sign or a number beyond it is refused, never wrapped.
CLI::Validator seedNumber() {
    return CLI::Validator(
        [](std::string& text) -> std::string {
            uint64_t v = 0;
            const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
            if (!text.empty() && ec == std::errc() && end == text.data() + text.size()) return {};
            return "--seed must be a whole number from 0 to 18446744073709551615, got \"" + text + "\"";
        },
        "", "");
}

const std::set<std::string>& traceKinds() {
    static const std::set<std::string> kinds = {"scene", "show",  "hide",      "image",   "sight",   "area",
                                                "text",  "sound", "timescale", "setting", "ad",      "link",
                                                "log",   "debug", "capture",   "ending",  "position"};
    return kinds;
}

// Each scene's mesh as its load builds it, written beside the content; a scene without one leaves no
// file behind. Written whole and renamed, so a run never reads half a bake.
int bakeNavigation(engine::Engine& e, const std::string& contentDir, const std::vector<std::string>& scenes) {
    e.trace().setOutput(nullptr, false);
    auto* nav = e.module<engine::NavigationWorld>();
    const auto folder = std::filesystem::path(contentDir);
    for (const auto& scene : scenes) {
        if (auto err = e.loadSceneNow(scene)) {
            std::cerr << "hexhouse: " << err->message << "\n";
            return 2;
        }
        const auto path = folder / engine::NavigationWorld::bakePath(scene);
        std::error_code ec;
        const auto bytes = nav ? nav->bake() : std::nullopt;
        if (!bytes) {
            if (std::filesystem::remove(path, ec)) std::cerr << "hexhouse: removed " << path.string() << "\n";
            continue;
        }
        std::filesystem::create_directories(path.parent_path(), ec);
        const auto part = path.string() + ".part";
        {
            std::ofstream out(part, std::ios::binary | std::ios::trunc);
            out.write(bytes->data(), static_cast<std::streamsize>(bytes->size()));
            out.flush();
            if (!out) {
                std::cerr << "hexhouse: cannot write " << part << "\n";
                return 1;
            }
        }
        std::filesystem::rename(part, path, ec);
        if (ec) {
            std::cerr << "hexhouse: cannot write " << path.string() << " (" << ec.message() << ")\n";
            return 1;
        }
        std::cerr << "hexhouse: baked " << path.string() << " (" << bytes->size() << " bytes)\n";
    }
    return 0;
}

}  // namespace

#ifndef HEXHOUSE_CONTENT_DIR
#define HEXHOUSE_CONTENT_DIR "content"
#endif

int main(int argc, char** argv) {
    CLI::App app{
        "hexhouse: runs the game headless from the first scene of the build list and prints its trace"};
    std::string contentDir = HEXHOUSE_CONTENT_DIR;
    std::string settingsFile;
    uint64_t seed = 1;
    double stopAt = 30.0;
    float fps = 60.0f;
    bool realtime = false;
    bool json = false;
    std::string filter;
    std::string script;
    std::string startScene;
    app.add_option("--content", contentDir, "content folder (project.json, scenes/, templates/, assets.json)")
        ->capture_default_str()
        ->check(nonEmpty("--content must name a folder"));
    app.add_option("--settings", settingsFile,
                   "settings file (key=value lines), created when missing; without it a fresh one in the "
                   "temp folder, removed afterwards")
        ->check(nonEmpty("--settings must name a file"));
    app.add_option("--seed", seed, "seed of the random source")->capture_default_str()->check(seedNumber());
    auto* stopOption = app.add_option("--stop", stopAt,
                                      "stop after this many seconds of run time (default: 30, or 5 s after "
                                      "the script's last event when that is later)")
                           ->check(numberIn(0, engine::kMaxScriptSeconds,
                                            "--stop must be more than 0 and at most 1000000 seconds"));
    app.add_option("--fps", fps, "frames per second of simulated time")
        ->capture_default_str()
        ->check(numberIn(1, 1000, "--fps must be a number of frames a second from 1 to 1000"));
    app.add_flag("--realtime", realtime, "pace the frames to the wall clock instead of running flat out");
    app.add_option(
        "--filter", filter,
        "comma-separated event kinds to print "
        "(scene,show,hide,image,sight,area,text,sound,timescale,setting,ad,link,log,debug,capture,ending; "
        "position, his position and heading once a second, only when named)");
    app.add_flag("--json", json, "print events as JSON lines");
    app.add_option("--scene", startScene, "start this scene instead of the first of the build list")
        ->check(nonEmpty("--scene must name a scene"));
    app.add_option("--script", script,
                   "input script: timed presses, holds, joystick deflections, swipes, touches (default: "
                   "the content's scripts/main-road.txt, unless --scene is given)")
        ->check(nonEmpty("--script must name a file"));
    bool noScript = false;
    app.add_flag("--no-script", noScript, "play no input script");
    bool bakeNav = false;
    app.add_flag("--bake-nav", bakeNav,
                 "load every scene of the build list and write its navigation mesh to "
                 "<content>/navigation/<scene>.nav, then exit");
    bool strict = false;
    app.add_flag("--strict", strict, "end the run with exit code 1 at the first logged error");
    bool check = false;
    app.add_flag("--check", check,
                 "play nothing: load every scene and template and report what the content leaves out");
    // Every refusal before the run exits 2, the command line's included (--help is no refusal).
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& err) {
        return app.exit(err) == 0 ? 0 : 2;
    }

    // Made before the engine, which may still trace while it goes.
    app::RunSummary summary;
    engine::Engine e;
    engine::installModules(e);
    game::registerTypes(e);
    e.trace().setOutput(&std::cout, json);
    summary.follow(e.trace());
    if (!filter.empty()) {
        std::set<std::string> kinds;
        std::stringstream ss(filter);
        for (std::string k; std::getline(ss, k, ',');) {
            if (k.empty()) continue;
            if (!traceKinds().count(k)) {
                std::string known;
                for (const auto& n : traceKinds()) known += (known.empty() ? "" : ",") + n;
                std::cerr << "hexhouse: --filter: unknown event kind \"" << k << "\" (the kinds are " << known
                          << ")\n";
                return 2;
            }
            kinds.insert(k);
        }
        e.trace().setFilter(std::move(kinds));
    }
    e.random().setSeed(seed);

    // Without a settings file every run starts as a fresh install would, so it plays the same road.
    std::optional<app::FreshSettings> fresh;
    if (settingsFile.empty()) settingsFile = fresh.emplace().path();
    if (auto refused = app::loadContentAndSettings(e, contentDir, settingsFile, std::cerr)) return *refused;
    const auto scenes = e.buildList();
    if (check) {
        e.trace().setOutput(nullptr, false);
        return app::checkContent(e, (std::filesystem::path(contentDir) / "HOUSE.md").string(), std::cout);
    }
    // Every scene and template builds, so that a broken one later in the game is refused now, not
    // at its hand-over minutes into the run.
    const std::string& first = startScene.empty() ? scenes.front() : startScene;
    if (auto refused = app::checkScenesAndTemplates(e, first, std::cerr)) return *refused;
    if (bakeNav) return bakeNavigation(e, contentDir, scenes);
    // The main road through the game plays unless another start or another script is asked for.
    if (script.empty() && startScene.empty() && !noScript) {
        const auto road = std::filesystem::path(contentDir) / "scripts" / "main-road.txt";
        if (std::filesystem::is_regular_file(road)) script = road.string();
    }
    if (noScript) script.clear();
    if (!script.empty()) {
        std::string text;
        engine::InputScript parsed;
        auto err = engine::readInputScriptFile(script, text);
        if (!err) err = engine::parseInputScript(text, parsed, script);
        if (err) {
            std::cerr << "hexhouse: " << *err << "\n";
            return 2;
        }
        if (stopOption->count() == 0) stopAt = std::max(stopAt, scriptEnd(parsed) + 5.0);
        engine::startInputScript(e, text, script);
    }
    if (auto err = e.loadSceneNow(first)) {
        std::cerr << "hexhouse: " << err->message << "\n";
        return 2;
    }

    const float frame = 1.0f / fps;
    const auto started = std::chrono::steady_clock::now();
    // A failure in the run ends it: the trace so far and the summary, then the reason.
    std::string failure;
    if (strict && e.firstError()) failure = "strict: " + *e.firstError();
    while (failure.empty() && e.time().unscaledTime() + 1e-9 < stopAt && !e.quitRequested()) {
        e.step(frame);
        if (e.failedLoad())
            failure = e.failedLoad()->message;
        else if (!e.settings().writeError().empty())
            failure = e.settings().writeError();
        else if (strict && e.firstError())
            failure = "strict: " + *e.firstError();
        if (!failure.empty()) break;
        if (realtime)
            std::this_thread::sleep_until(started + std::chrono::duration<double>(e.time().unscaledTime()));
    }
    if (failure.empty() && !e.settings().flush()) failure = e.settings().writeError();
    const std::chrono::duration<double> wall = std::chrono::steady_clock::now() - started;
    // The wall time goes to stderr, so that stdout is the same for every run of a seed and script.
    const std::string line = summary.line(e.time().unscaledTime());
    if (json)
        std::cout << "{\"kind\":\"summary\",\"text\":" << engine::Trace::quote(line) << "}" << std::endl;
    else
        std::cout << line << std::endl;
    char wallText[48];
    std::snprintf(wallText, sizeof wallText, "%.3f s wall", wall.count());
    std::cerr << "hexhouse: " << wallText << "\n";
    if (!failure.empty()) {
        std::cerr << "hexhouse: " << failure << "\n";
        return 1;
    }
    return 0;
}
