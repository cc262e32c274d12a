// The bundled game itself: one frame of the game scene while the old woman chases the player (the
// old man's components present too, physics and navigation on), and the main road played headless
// from the splash to the second morning, as the runner plays it with no arguments.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>

#include "engine/Modules.h"
#include "engine/content/Content.h"
#include "engine/engine.h"
#include "engine/input/InputScript.h"
#include "game/hunters/EnemyAIHexina.h"
#include "game/registerTypes.h"

#ifndef HEXHOUSE_CONTENT_DIR
#define HEXHOUSE_CONTENT_DIR "content"
#endif

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr const char* kHer = "HexinaParent/Hexina";
constexpr const char* kEye = "HexinaParent/Hexina/HexinaModel/HexinaHead/HexinaEye";

std::unique_ptr<engine::Engine> freshGame(uint64_t seed = 1) {
    auto e = std::make_unique<engine::Engine>();
    engine::installModules(*e);
    game::registerTypes(*e);
    e->trace().setKeepEvents(false);
    e->random().setSeed(seed);
    e->setContent(std::make_unique<engine::FolderContent>(HEXHOUSE_CONTENT_DIR));
    return e;
}

// The game scene with the intro off, the first day begun, and the player put five metres before
// her eye; stepped until she follows him.
std::unique_ptr<engine::Engine> chase() {
    auto e = freshGame();
    e->settings().setInt("introOnOff", 1);
    if (auto err = e->loadSceneNow("Scene")) throw std::runtime_error(err->message);
    e->runSeconds(17, kFrame);
    const auto& eye = e->find(kEye)->transform();
    auto player = e->find("Player");
    engine::Vec3 spot =
        eye.position() + engine::math::normalized(eye.forward() * engine::Vec3(1, 0, 1)) * 5.0f;
    spot.y = player->transform().position().y;
    player->transform().setPosition(spot);
    auto her = e->find(kHer)->get<EnemyAIHexina>();
    for (int i = 0; i < 600 && !her->hexinaIsFollow; ++i) e->step(kFrame);
    if (!her->hexinaIsFollow) throw std::runtime_error("she never follows the player");
    return e;
}

void BM_BundledChaseFrame(benchmark::State& state) {
    auto e = chase();
    for (auto _ : state) {
        e->step(kFrame);
        // A chase ends in a capture within seconds; begin another one off the clock.
        if (e->find(kHer)->get<EnemyAIHexina>()->playerGetCaught) {
            state.PauseTiming();
            e = chase();
            state.ResumeTiming();
        }
    }
}
BENCHMARK(BM_BundledChaseFrame)->Unit(benchmark::kMicrosecond);

std::string road() {
    std::ifstream in(std::string(HEXHOUSE_CONTENT_DIR) + "/scripts/main-road.txt", std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

void BM_MainRoadHeadless(benchmark::State& state) {
    const std::string script = road();
    // 5 s after the road's last event has ended, where the runner stops.
    engine::InputScript parsed;
    if (auto err = engine::parseInputScript(script, parsed, "main-road.txt")) throw std::runtime_error(*err);
    double end = 0.0;
    for (const auto& ev : parsed.events) end = std::max(end, ev.time + ev.duration);
    end += 5.0;
    int64_t frames = 0;
    for (auto _ : state) {
        auto e = freshGame();
        if (auto err = engine::startInputScript(*e, script, "main-road.txt")) throw std::runtime_error(*err);
        if (auto err = e->loadSceneNow("Splash")) throw std::runtime_error(err->message);
        while (e->time().unscaledTime() + 1e-9 < end) {
            e->step(kFrame);
            ++frames;
        }
    }
    state.counters["frames"] =
        benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kAvgIterations);
    // Seconds a frame, on the wall clock.
    state.counters["frame"] = benchmark::Counter(static_cast<double>(frames),
                                                 benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_MainRoadHeadless)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
