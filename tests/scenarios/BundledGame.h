#pragma once
// The bundled game from a fresh install, as the runner plays it: settings held in memory, the seed
// and frame rate, the content folder; with the waits and trace reads the scenarios share.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/Summary.h"
#include "engine/content/Content.h"
#include "engine/input/InputScript.h"
#include "game/days/StartNewDay.h"
#include "support/Bundled.h"
#include "support/Fixture.h"

namespace scenario {

// The hunters and their eyes in the bundled scene.
inline constexpr const char* kHer = "HexinaParent/Hexina";
inline constexpr const char* kHim = "GranpaParent/Granpa";
inline constexpr const char* kHerEye = "HexinaParent/Hexina/HexinaModel/HexinaHead/HexinaEye";
inline constexpr const char* kHisEye = "GranpaParent/Granpa/GranpaModel/GranpaEye";

inline std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

inline std::string bundledFile(const std::string& relative) {
    return readFile(std::string(HEXHOUSE_CONTENT_DIR) + "/" + relative);
}

struct BundledGame : fixture::World {
    explicit BundledGame(uint64_t seed = 1) {
        engine.random().setSeed(seed);
        engine.setContent(std::make_unique<engine::FolderContent>(HEXHOUSE_CONTENT_DIR));
    }
    // A game that played an input script plays it as `hexhouse --strict` does: a logged error fails it.
    ~BundledGame() override {
        if (strict && engine.firstError()) ADD_FAILURE() << "a strict run logged: " << *engine.firstError();
    }
    bool strict = false;
    bool start(const std::string& scene = "Splash") {
        const auto err = engine.loadSceneNow(scene);
        if (err) ADD_FAILURE() << err->message;
        return !err;
    }
    // Queues an input script (the runner's format) on the run's clock.
    bool script(const std::string& text, const std::string& name = "script") {
        strict = true;
        const auto err = engine::startInputScript(engine, text, name);
        if (err) ADD_FAILURE() << *err;
        return !err;
    }
    // The script from the splash on.
    bool play(const std::string& text) { return script(text) && start(); }
    bool playRoad() { return play(bundledFile("scripts/main-road.txt")); }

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
    bool runToScene(const std::string& name, double seconds) {
        return runUntil([&] { return engine.sceneName() == name; }, seconds);
    }
    bool runToMenu(double seconds) { return runToScene("Menu", seconds); }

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
    std::string summary() const { return app::describeRun(engine.trace().events()); }

    engine::Ref<engine::GameObject> controller() const { return find("GameController"); }
    engine::Ref<StartNewDay> day() const { return controller()->get<StartNewDay>(); }
    // By full path, active or not.
    engine::Ref<engine::GameObject> at(const std::string& path) const {
        for (const auto& o : engine.objects())
            if (o->path() == path) return engine::Ref<engine::GameObject>(o.get());
        return {};
    }
    // The mornings that have handed the player his controls so far.
    size_t mornings() const { return count("show", "Canvas/JoystickParent"); }
    bool controlsShown() const {
        auto pad = find("Canvas/JoystickParent");
        return pad && pad->activeInHierarchy();
    }
    void expectNoLogs() const {
        for (const auto& l : logs()) ADD_FAILURE() << l;
    }
    // No error (a missing reference is one), and no scripted press that met a hidden or dead
    // control; the game's own info lines may come.
    void expectNoErrors() const {
        for (const auto& l : logs())
            if (l.rfind("error: ", 0) == 0 || l.find("; nothing happens") != std::string::npos)
                ADD_FAILURE() << l;
    }
    // Active in the hierarchy, found by full path.
    bool onScreen(const std::string& path) const {
        auto o = at(path);
        return o && o->activeInHierarchy();
    }

    // Practice with the intro off, up to the first morning's controls, then `settle` seconds more.
    bool toFirstMorning(double settle = 0.5) {
        fixture::practiceWithoutIntro(*this);
        if (!start("Scene")) return false;
        if (!runUntil([&] { return mornings() == 1; }, 30.0)) return false;
        if (settle > 0) runSeconds(settle);
        return true;
    }

    // One input-script line a few frames from now, then `run` seconds played out; with `each`, it is
    // called after every frame of them. False (and a failure) when the line does not parse.
    bool input(const std::string& line, double run, const std::function<void()>& each = {}) {
        char at[32];
        std::snprintf(at, sizeof at, "%.3f ", now() + 0.05);
        if (!script(at + line + "\n")) return false;
        if (each)
            runUntil([] { return false; }, run, each);
        else
            runSeconds(run);
        return true;
    }
    // A line that lasts ("... for 0.73"), played out for as long and `settle` seconds more.
    bool timed(const std::string& line, double settle, const std::function<void()>& each = {}) {
        return input(line, std::stod(line.substr(line.rfind(' ') + 1)) + settle, each);
    }
    bool press(const std::string& control, double run) { return input("press " + control, run); }
    // A short swipe across the view by `by` ("0 -20": pixels right, up).
    bool swipe(const std::string& by, double run = 0.2) {
        return input("swipe SwipeArea " + by + " over 0.1", run);
    }
    // The pad pushed along `pad` ("0 1": ahead) for `seconds`, and 0.2 s more.
    bool walk(const std::string& pad, double seconds) {
        char line[64];
        std::snprintf(line, sizeof line, "joystick Joystick %s for %.3f", pad.c_str(), seconds);
        return input(line, seconds + 0.2);
    }
};

// The first practice morning with the intro off, played up to on construction: no hunter about, the
// controls at 16 s. `started` when it came.
struct PracticeMorning : BundledGame {
    explicit PracticeMorning(uint64_t seed = 1) : BundledGame(seed) { started = toFirstMorning(); }
    bool started = false;
};

// One way through the game from a fresh install: `play` sets it up, scripts it and runs it to its end;
// `check` asserts on the trace and the state it left.
struct Road {
    std::string name;
    std::function<void(BundledGame&)> play;
    std::function<void(BundledGame&)> check;
};
// Plays the road and checks what it left, then plays it again from a fresh install with its seed and
// script: the second play writes the same trace byte for byte. The first play serves both.
inline void playCheckedAndTwice(const Road& road) {
    std::vector<std::string> first;
    {
        BundledGame g;
        road.play(g);
        first = g.lines();
        road.check(g);
    }
    BundledGame again;
    road.play(again);
    const std::vector<std::string> second = again.lines();
    ASSERT_EQ(first.size(), second.size());
    for (size_t i = 0; i < first.size(); ++i) ASSERT_EQ(first[i], second[i]) << "line " << i;
    EXPECT_GT(first.size(), 1u);
}
inline void PrintTo(const Road& road, std::ostream* os) {
    *os << road.name;
}
std::vector<Road> captureRoads();
// A road's name as a test name: its words run together, each capitalised ("game over: car" is
// "GameOverCar").
inline std::string testName(const std::string& roadName) {
    std::string out;
    bool upper = true;
    for (const char c : roadName) {
        if (!std::isalnum(static_cast<unsigned char>(c))) {
            upper = true;
            continue;
        }
        out += upper ? static_cast<char>(std::toupper(static_cast<unsigned char>(c))) : c;
        upper = false;
    }
    return out;
}
std::vector<Road> endingRoads();

}  // namespace scenario
