// The whole bundled house: one frame of a chase in which the player flees through the creatures'
// grounds with both hunters after him, the crow watching him and the nest spider hunting him, the
// ghost in play, and the same frame with the house's objects doubled;
// a default game played to its game over and back to the menu; the navigation build of the game
// scene; and the loads of the game scene and the menu.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Modules.h"
#include "engine/animation/Animation.h"
#include "engine/animation/Animator.h"
#include "engine/content/Content.h"
#include "engine/engine.h"
#include "engine/input/InputScript.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavigationWorld.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "game/days/StartNewDay.h"
#include "game/days/playerCaught.h"
#include "game/hunters/AIfollow.h"
#include "game/hunters/CrowControl.h"
#include "game/hunters/EnemyAIDuskmaid.h"
#include "game/hunters/EnemyAIGrandpa.h"
#include "game/hunters/EnemyAIHexina.h"
#include "game/hunters/TriggerMonsterSplash.h"
#include "game/hunters/spiderControll.h"
#include "game/registerTypes.h"
#include "game/shared/SettingsKeys.h"

#ifndef HEXHOUSE_CONTENT_DIR
#define HEXHOUSE_CONTENT_DIR "content"
#endif

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr float kChaseDistance = 8.0f;  // the player before the hunters at the start
constexpr const char* kEye = "HexinaParent/Hexina/HexinaModel/HexinaHead/HexinaEye";

// A fresh install: settings in memory, both hunters and the ghost in the game (every key at 0).
// The trace keeps its events, as the runner's does.
std::unique_ptr<engine::Engine> freshGame(uint64_t seed = 1) {
    auto e = std::make_unique<engine::Engine>();
    engine::installModules(*e);
    game::registerTypes(*e);
    e->random().setSeed(seed);
    e->setContent(std::make_unique<engine::FolderContent>(HEXHOUSE_CONTENT_DIR));
    return e;
}

// The first log line of the run, empty when there is none.
std::string firstLog(const engine::Engine& e) {
    for (const auto& ev : e.trace().events())
        if (ev.kind == "log") return ev.detail;
    return {};
}

void load(engine::Engine& e, const std::string& scene) {
    if (auto err = e.loadSceneNow(scene)) throw std::runtime_error(err->message);
}

// The player put on the ground at `x`, `z` (every floor the creatures and the nursery stand on lies
// at height 0), for `seconds`.
void visit(engine::Engine& e, float x, float z, double seconds) {
    auto player = e.find("Player");
    player->transform().setPosition({x, player->transform().position().y, z});
    e.runSeconds(seconds, kFrame);
}

// The player's flight, from the creature path's west end through the creatures' grounds: past the
// crow on its nest (inside its near trigger), through the nest spider's start trigger, which sets it
// hunting him, to the grounds' west end, at the hunters' own follow speed, so that they
// keep him in sight the whole way without closing in.
constexpr engine::Vec3 kHuntersStart{-49.0f, 0.0f, -0.5f};
const engine::Vec3 kFlight[] = {{-57, 0, -0.5f}, {-61, 0, 8}, {-78, 0, 7.5f}, {-86, 0, 1}};
constexpr float kFleeSpeed = 3.8f;

struct Flight {
    size_t leg = 1;  // the next point
    bool over() const { return leg >= std::size(kFlight); }
    // One frame's run along the route; the player's height is his own.
    void advance(engine::Engine& e) {
        if (over()) return;
        auto player = e.find("Player");
        engine::Vec3 at = player->transform().position();
        const float y = at.y;
        at.y = 0.0f;
        float left = kFleeSpeed * kFrame;
        while (!over() && left > 0.0f) {
            const engine::Vec3 to = kFlight[leg] - at;
            const float d = engine::math::magnitude(to);
            if (d <= left) {
                at = kFlight[leg++];
                left -= d;
            } else {
                at += to * (left / d);
                left = 0.0f;
            }
        }
        const engine::Vec3 ahead = over() ? engine::Vec3(0.0f) : kFlight[leg] - at;
        player->transform().setPosition({at.x, y, at.z});
        if (engine::math::sqrMagnitude(ahead) > 1e-6f)
            player->transform().setRotation(engine::math::lookRotation(engine::math::normalized(ahead)));
    }
};

struct Chase {
    std::unique_ptr<engine::Engine> e;
    Flight flight;
    engine::Ref<EnemyAIHexina> her;
    engine::Ref<EnemyAIGrandpa> him;
    engine::Ref<EnemyAIDuskmaid> ghost;
    engine::Ref<AIfollow> chaser;
    engine::Ref<TriggerMonsterSplash> monster;
    engine::Ref<spiderControll> spider;
    engine::Ref<CrowControl> crow;

    bool bothFollow() const { return her->hexinaIsFollow && him->hexinaIsFollow; }
    bool caught() const { return her->playerGetCaught || him->playerGetCaught || ghost->playerIsDead; }
};

// A copy of the whole house, every object with its colliders, bodies, renderers, sounds,
// animations and the rest of what the engine looks after, a kilometre below the first, where no
// query of the game reaches and nothing of it touches the first (copies in place would meet their
// twins, four pairs for each one). The copies carry none of the game's components, nor the player's
// controller and the hunters' agents, which would play a second game: twice the objects, with the
// same game.
constexpr engine::Vec3 kBeside{0.0f, -1000.0f, 0.0f};
struct Copier {
    engine::Engine engineOnly;  // knows the engine's component types and none of the game's
    Copier() { engine::installModules(engineOnly); }

    bool game(const engine::Component& c) { return !engineOnly.registry().find(typeid(c)); }
    // Clips on an object whose game components are gone would call operations nobody receives.
    bool kept(const engine::Component& c, bool gameObject) {
        if (game(c) || c.as<engine::CharacterController>() || c.as<engine::NavMeshAgent>()) return false;
        return !(gameObject && (c.as<engine::Animation>() || c.as<engine::Animator>()));
    }
};

struct Doubled {
    size_t objects = 0, colliders = 0;
};
void count(engine::GameObject& root, Doubled& d) {
    root.visit(true, [&](engine::GameObject& x) {
        ++d.objects;
        d.colliders += x.getAll<engine::Collider>().size();
        return true;
    });
}

// Returns what was copied. The copies are made under an inactive holder, so that nothing of them
// runs before what must go is gone, which takes a frame.
Doubled doubleTheHouse(engine::Engine& e) {
    static Copier copier;
    std::vector<engine::GameObject*> roots;
    for (const auto& o : e.objects())
        if (!o->transform().parent() && o->activeInHierarchy() && !o->destroyed()) roots.push_back(o.get());
    auto holder = e.createObject("TwinHolder");
    holder->setActive(false);
    std::vector<engine::Ref<engine::GameObject>> copies;
    Doubled d;
    for (engine::GameObject* o : roots) {
        auto copy = e.instantiate(*o, &holder->transform());
        copy->visit(true, [&](engine::GameObject& x) {
            const bool gameObject = std::any_of(x.components().begin(), x.components().end(),
                                                [&](const auto& c) { return copier.game(*c); });
            for (const auto& c : x.components())
                if (!copier.kept(*c, gameObject)) e.destroy(*c);
            return true;
        });
        copies.push_back(copy);
    }
    e.step(kFrame);
    for (auto& copy : copies) {
        copy->transform().setParent(nullptr, false);
        copy->transform().setPosition(copy->transform().position() + kBeside);
        count(*copy, d);
    }
    e.destroy(*holder);
    return d;
}

// The objects and colliders of the trees that doubleTheHouse copies.
Doubled houseParts(engine::Engine& e) {
    Doubled d;
    for (const auto& o : e.objects())
        if (!o->transform().parent() && o->activeInHierarchy() && !o->destroyed()) count(*o, d);
    return d;
}

// The game scene with the intro off and the first day begun. The player wakes the creatures as a
// player does, by walking into them: the chaser's bats, the nest spider's hatch, the crow's nest and
// the moat's path, where the monster surfaces. He waits out the ghost's first pause in the nursery,
// and just before her first call after it he is put before the old woman's eye, with the old man
// beside her, both facing him; stepped until both follow him. With `twice`, the house is doubled
// as the hunters come in, so that the copies' bodies have rested as long as the first house's when
// the chase begins (a body copied just before would spend the chase's first seconds settling).
// `house` and `copied` get what was there and what was copied.
Chase chase(bool twice = false, Doubled* house = nullptr, Doubled* copied = nullptr) {
    Chase c{freshGame()};
    auto& e = *c.e;
    e.settings().setInt(game::keys::kIntroOnOff, 1);
    load(e, "Scene");
    auto waitFor = [&](auto done, double seconds, const char* what) {
        const double end = e.time().unscaledTime() + seconds;
        while (!done()) {
            if (e.time().unscaledTime() > end) throw std::runtime_error(what);
            e.step(kFrame);
        }
    };
    c.her = e.find("HexinaParent/Hexina")->get<EnemyAIHexina>();
    c.him = e.find("GranpaParent/Granpa")->get<EnemyAIGrandpa>();
    c.ghost = e.find("DuskmaidParent/Duskmaid")->get<EnemyAIDuskmaid>();
    c.chaser = e.find("Chaser")->get<AIfollow>();
    c.monster = e.find("MoatSplashTrigger")->get<TriggerMonsterSplash>();
    c.spider = e.find("SpiderNestParent/NestSpider")->get<spiderControll>();
    c.crow = e.find("CrowParent")->get<CrowControl>();
    // The morning hands over the controls and brings the hunters and the ghost in (the scene's
    // first frame puts them away until then).
    e.step(kFrame);
    waitFor(
        [&] {
            return c.ghost->isActiveAndEnabled() && c.her->isActiveAndEnabled() &&
                   c.him->isActiveAndEnabled();
        },
        30.0, "the first day never brings both hunters and the ghost");
    if (twice) {
        if (house) *house = houseParts(e);
        const Doubled d = doubleTheHouse(e);
        if (copied) *copied = d;
    }
    const double ghostSince = e.time().unscaledTime();

    visit(e, -70, -17, 0.2);  // the bats
    visit(e, -55, 12, 0.2);   // the crow (the nest spider is woken by the flight)
    visit(e, 32.5, 40, 0.5);  // the moat's path
    visit(e, 63, 52, 0.0);    // the nursery
    // Her calls come `teleportStart` after her start, then 1.3 periods apart; the first after her
    // 40 s pause brings her before him.
    const double period = c.ghost->teleportRepeating * 1.3;
    double call = ghostSince + c.ghost->teleportStart;
    while (call < ghostSince + 40.0) call += period;
    waitFor([&] { return e.time().unscaledTime() + 0.5 >= call; }, 60.0, "the ghost's call never comes");
    if (c.ghost->waitToTeleport) throw std::runtime_error("the ghost's pause is not over");
    // Both hunters at the creature path's west end, facing the route's first point, 8 m on.
    auto herBody = e.find("HexinaParent/Hexina");
    herBody->get<engine::NavMeshAgent>()->warp(kHuntersStart);
    herBody->transform().setRotation(
        engine::math::lookRotation(engine::math::normalized(kFlight[0] - kHuntersStart)));
    const auto& eye = e.find(kEye)->transform();
    const engine::Vec3 ahead = engine::math::normalized(kFlight[0] - kHuntersStart);
    auto hisBody = e.find("GranpaParent/Granpa");
    const engine::Vec3 side{ahead.z, 0, -ahead.x};
    hisBody->get<engine::NavMeshAgent>()->warp(c.her->transform().position() + side * 1.5f);
    hisBody->transform().setRotation(c.her->transform().rotation());
    auto player = e.find("Player");
    engine::Vec3 spot = eye.position() + ahead * kChaseDistance;
    spot.y = player->transform().position().y;
    player->transform().setPosition(spot);
    player->transform().setRotation(engine::math::lookRotation(ahead));
    for (int i = 0; i < 600 && !c.bothFollow() && !c.caught(); ++i) e.step(kFrame);
    if (!c.bothFollow()) throw std::runtime_error("the hunters never both follow the player");
    return c;
}

// The measured frame, apart so that a profiler can collect it alone (callgrind --toggle-collect);
// the barrier after the step keeps it from ending in a jump, which the profiler would not see leave.
[[gnu::noinline, gnu::noipa]] void chaseStep(engine::Engine& e) {
    e.step(kFrame);
    benchmark::ClobberMemory();
}

void BM_WholeHouseChaseFrame(benchmark::State& state) {
    Chase c = chase();
    // Frames in which each part of the house was in play, and the chases the frames came from.
    int64_t frames = 0, chases = 1, ghostNear = 0, chaser = 0, spider = 0, crow = 0, monster = 0;
    std::string log;
    int64_t follow = 0, routeEnds = 0, captures = 0;
    for (auto _ : state) {
        c.flight.advance(*c.e);
        chaseStep(*c.e);
        ++frames;
        follow += c.bothFollow();
        ghostNear += c.ghost->duskmaidActive && c.ghost->sqrDist <= c.ghost->maximumRangeSqr;
        chaser += c.chaser->FollowPlayer;
        spider += c.spider->huntPlayer;
        crow += c.crow->playerNear;
        monster += c.monster->monsterSplash;
        // A chase ends at the route's end, in a capture, or when one hunter loses him; begin another
        // off the clock.
        if (c.flight.over() || c.caught() || !c.bothFollow()) {
            state.PauseTiming();
            routeEnds += c.flight.over();
            captures += c.caught();
            if (log.empty()) log = firstLog(*c.e);
            c = chase();
            ++chases;
            state.ResumeTiming();
        }
    }
    if (log.empty()) log = firstLog(*c.e);
    if (!log.empty()) state.SkipWithError(("the chase logged: " + log).c_str());
    // The chase this measures has the spider hunting and the crow near; without them it is another.
    if (spider == 0 || crow == 0) state.SkipWithError("the flight never met the hunting spider and the crow");
    const auto share = [&](int64_t n) { return static_cast<double>(n) / static_cast<double>(frames); };
    state.counters["chases"] = static_cast<double>(chases);
    state.counters["bothFollow"] = share(follow);
    state.counters["routeEnds"] = static_cast<double>(routeEnds);
    state.counters["captures"] = static_cast<double>(captures);
    state.counters["ghostNear"] = share(ghostNear);
    state.counters["chaser"] = share(chaser);
    state.counters["spider"] = share(spider);
    state.counters["crow"] = share(crow);
    state.counters["monster"] = share(monster);
}
// HEXHOUSE_CHASE_FRAMES measures fewer frames (or more), for a profiler's run.
int64_t chaseFrames() {
    const char* v = std::getenv("HEXHOUSE_CHASE_FRAMES");
    const long n = v ? std::strtol(v, nullptr, 10) : 0;
    return n > 0 ? n : 1200;
}
BENCHMARK(BM_WholeHouseChaseFrame)->Unit(benchmark::kMicrosecond)->Iterations(chaseFrames());

// Mean seconds of a chase frame over `frames`; a chase that ends is begun again off the clock (and
// doubled again when `twice`).
double chaseFrameSeconds(Chase& c, int64_t frames, bool twice) {
    double total = 0.0;
    for (int64_t i = 0; i < frames; ++i) {
        c.flight.advance(*c.e);
        const auto start = std::chrono::steady_clock::now();
        chaseStep(*c.e);
        total += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        if (c.flight.over() || c.caught() || !c.bothFollow()) c = chase(twice);
    }
    return total / static_cast<double>(frames);
}

// Object growth, in one run: the chase frame of the house as it is, and of the house with its
// objects doubled; `growth` is the second over the first.
void BM_WholeHouseObjectGrowth(benchmark::State& state) {
    const int64_t frames = chaseFrames();
    double once = 0.0, twice = 0.0;
    Doubled house, copied;
    for (auto _ : state) {
        Chase a = chase();
        once = chaseFrameSeconds(a, frames, false);
        Chase b = chase(true, &house, &copied);
        twice = chaseFrameSeconds(b, frames, true);
        state.SetIterationTime(once + twice);
        if (const std::string log = firstLog(*b.e); !log.empty())
            state.SkipWithError(("the doubled chase logged: " + log).c_str());
    }
    state.counters["once_us"] = once * 1e6;
    state.counters["twice_us"] = twice * 1e6;
    state.counters["growth"] = once > 0.0 ? twice / once : 0.0;
    // What the idle copy adds, and that over the live house's frame (the goal is at most 0.2).
    state.counters["idle_us"] = (twice - once) * 1e6;
    state.counters["idleShare"] = once > 0.0 ? (twice - once) / once : 0.0;
    state.counters["objects"] = static_cast<double>(house.objects);
    state.counters["colliders"] = static_cast<double>(house.colliders);
    state.counters["objectsCopied"] = static_cast<double>(copied.objects);
    state.counters["collidersCopied"] = static_cast<double>(copied.colliders);
}
BENCHMARK(BM_WholeHouseObjectGrowth)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);

// The same frame with an idle copy of the house beside the live one, apart from chaseStep so that
// one profiler's run counts both: what this costs over chaseStep is the idle copy's share.
// The compiler must not fold the two into one, which the profiler would count as one.
[[gnu::noinline, gnu::noipa]] void idleCopyStep(engine::Engine& e) {
    e.step(kFrame);
    benchmark::ClobberMemory();
}

// The chase frame of the doubled house alone, for a profiler's run beside the chase frame's.
void BM_WholeHouseDoubledChaseFrame(benchmark::State& state) {
    Chase c = chase(true);
    for (auto _ : state) {
        c.flight.advance(*c.e);
        idleCopyStep(*c.e);
        if (c.flight.over() || c.caught() || !c.bothFollow()) {
            state.PauseTiming();
            c = chase(true);
            state.ResumeTiming();
        }
    }
    if (const std::string log = firstLog(*c.e); !log.empty())
        state.SkipWithError(("the doubled chase logged: " + log).c_str());
}
BENCHMARK(BM_WholeHouseDoubledChaseFrame)->Unit(benchmark::kMicrosecond)->Iterations(chaseFrames());

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The mornings that have handed over the controls and the captures, read off the trace as it grows.
struct Progress {
    size_t seen = 0;
    int mornings = 0, captures = 0;
    void update(const engine::Trace& t) {
        const auto& events = t.events();
        for (; seen < events.size(); ++seen) {
            const auto& ev = events[seen];
            mornings += ev.kind == "show" && ev.name == "Canvas/JoystickParent";
            captures += ev.kind == "capture";
        }
    }
};

// A default game to its end: the main road from the splash (a fresh install, the intro shown and
// skipped), whose first day ends in the old woman's capture; on each of the next four mornings,
// once the road's input has played out, a capture is forced, by the old man and the old woman in
// turn, and the fifth ends the game in a game-over scene, which returns to the menu.
void BM_DefaultGameToGameOver(benchmark::State& state) {
    const std::string script = readFile(std::string(HEXHOUSE_CONTENT_DIR) + "/scripts/main-road.txt");
    engine::InputScript parsed;
    if (auto err = engine::parseInputScript(script, parsed, "main-road.txt")) throw std::runtime_error(*err);
    double roadEnd = 0.0;
    for (const auto& ev : parsed.events) roadEnd = std::max(roadEnd, ev.time + ev.duration);
    int64_t frames = 0;
    double simulated = 0.0;
    std::string failure;
    for (auto _ : state) {
        auto e = freshGame();
        if (auto err = engine::startInputScript(*e, script, "main-road.txt")) throw std::runtime_error(*err);
        load(*e, "Splash");
        Progress p;
        auto runUntil = [&](auto done, double seconds, const char* what) {
            const double end = e->time().unscaledTime() + seconds;
            while (!done()) {
                if (e->time().unscaledTime() > end) throw std::runtime_error(what);
                e->step(kFrame);
                ++frames;
                p.update(e->trace());
            }
        };
        runUntil([&] { return p.captures == 1; }, 90.0, "the main road's capture never comes");
        for (int capture = 2; capture <= 5; ++capture) {
            runUntil([&] { return p.mornings == capture && e->time().unscaledTime() >= roadEnd; }, 60.0,
                     "a morning never comes");
            auto caught = e->find("Player")->get<playerCaught>();
            (capture % 2 ? caught->hexinaTakePlayer : caught->granpaTakePlayer) = true;
            runUntil([&] { return p.captures == capture; }, 30.0, "a forced capture never comes");
        }
        runUntil([&] { return e->sceneName() == "Menu"; }, 90.0, "the game over never reaches the menu");
        simulated = e->time().unscaledTime();
        if (failure.empty()) failure = firstLog(*e);
    }
    if (!failure.empty()) state.SkipWithError(("the game logged: " + failure).c_str());
    state.counters["frames"] =
        benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kAvgIterations);
    state.counters["simulated_s"] = simulated;
    // Seconds a frame, on the wall clock.
    state.counters["frame"] = benchmark::Counter(static_cast<double>(frames),
                                                 benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_DefaultGameToGameOver)->Unit(benchmark::kMillisecond)->Iterations(1);

// The game scene's navigation build alone, from the objects as the load leaves them: from the
// geometry, as a load without a current bake builds it.
void BM_WholeHouseNavMeshBuild(benchmark::State& state) {
    auto e = freshGame();
    load(*e, "Scene");
    auto* nav = e->module<engine::NavigationWorld>();
    nav->readBakes = false;
    for (auto _ : state) {
        nav->forgetKept();
        nav->rebuild();
    }
    state.counters["polygons"] = nav->polygonCount();
}
BENCHMARK(BM_WholeHouseNavMeshBuild)->Unit(benchmark::kMillisecond);

// A scene loaded into a fresh engine: its files read and parsed, its objects built and awoken, its
// nav mesh made (from the content's bake while that matches the geometry). The starts run with the first
// frame, not here; making the engine and ending it are off the clock.
void loadScene(benchmark::State& state, const char* scene) {
    size_t objects = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto e = freshGame();
        state.ResumeTiming();
        load(*e, scene);
        state.PauseTiming();
        objects = e->objects().size();
        e.reset();
        state.ResumeTiming();
    }
    state.counters["objects"] = static_cast<double>(objects);
}
void BM_LoadScene(benchmark::State& state) {
    loadScene(state, "Scene");
}
void BM_LoadMenu(benchmark::State& state) {
    loadScene(state, "Menu");
}
BENCHMARK(BM_LoadScene)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadMenu)->Unit(benchmark::kMillisecond);

}  // namespace
