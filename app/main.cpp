// hexhouse: plays the bundled game headless and prints what a player would see and hear.
#include <CLI/CLI.hpp>
#include <chrono>
#include <fstream>
#include <iostream>
#include <set>
#include <sstream>
#include <thread>

#include "engine/Modules.h"
#include "engine/content/Content.h"
#include "engine/engine.h"
#include "engine/input/InputScript.h"
#include "game/registerTypes.h"

#ifndef HEXHOUSE_CONTENT_DIR
#define HEXHOUSE_CONTENT_DIR "content"
#endif

int main(int argc, char** argv) {
    CLI::App app{
        "hexhouse: runs the game headless from the first scene of the build list and prints its trace"};
    std::string contentDir = HEXHOUSE_CONTENT_DIR;
    std::string settingsFile = engine::defaultSettingsPath().string();
    uint64_t seed = 1;
    double stopAt = 30.0;
    float fps = 60.0f;
    bool realtime = false;
    bool json = false;
    std::string filter;
    std::string script;
    std::string startScene;
    app.add_option("--content", contentDir, "content folder (project.json, scenes/, templates/, assets.json)")
        ->capture_default_str();
    app.add_option("--settings", settingsFile, "settings file (key=value lines), created when missing")
        ->capture_default_str();
    app.add_option("--seed", seed, "seed of the random source")->capture_default_str();
    app.add_option("--stop", stopAt, "stop after this many seconds of run time")
        ->capture_default_str()
        ->check(CLI::PositiveNumber);
    app.add_option("--fps", fps, "frames per second of simulated time")
        ->capture_default_str()
        ->check(CLI::Range(1.0f, 1000.0f));
    app.add_flag("--realtime", realtime, "pace the frames to the wall clock instead of running flat out");
    app.add_option(
        "--filter", filter,
        "comma-separated event kinds to print (scene,show,hide,text,sound,timescale,setting,ad,link,log)");
    app.add_flag("--json", json, "print events as JSON lines");
    app.add_option("--scene", startScene, "start this scene instead of the first of the build list");
    app.add_option("--script", script,
                   "input script: timed presses, holds, joystick deflections, swipes, touches")
        ->check(CLI::ExistingFile);
    CLI11_PARSE(app, argc, argv);

    engine::Engine e;
    engine::installModules(e);
    game::registerTypes(e);
    e.trace().setKeepEvents(false);
    e.trace().setOutput(&std::cout, json);
    if (!filter.empty()) {
        std::set<std::string> kinds;
        std::stringstream ss(filter);
        for (std::string k; std::getline(ss, k, ',');)
            if (!k.empty()) kinds.insert(k);
        e.trace().setFilter(std::move(kinds));
    }
    e.random().setSeed(seed);
    e.settings().setFile(settingsFile);
    e.settings().load();

    if (!std::filesystem::is_directory(contentDir)) {
        std::cerr << "hexhouse: no content folder " << contentDir << "\n";
        return 2;
    }
    e.setContent(std::make_unique<engine::FolderContent>(contentDir));
    const auto scenes = e.buildList();
    if (scenes.empty()) {
        std::cerr << "hexhouse: " << contentDir << "/project.json lists no scenes\n";
        return 2;
    }
    if (!script.empty()) {
        std::ifstream in(script, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        if (auto err = engine::startInputScript(e, text.str(), script)) {
            std::cerr << "hexhouse: " << *err << "\n";
            return 2;
        }
    }
    if (auto err = e.loadSceneNow(startScene.empty() ? scenes.front() : startScene)) {
        std::cerr << "hexhouse: " << err->message << "\n";
        return 2;
    }

    const float frame = 1.0f / fps;
    const auto started = std::chrono::steady_clock::now();
    while (e.time().unscaledTime() + 1e-9 < stopAt && !e.quitRequested()) {
        e.step(frame);
        if (realtime)
            std::this_thread::sleep_until(started + std::chrono::duration<double>(e.time().unscaledTime()));
    }
    return 0;
}
