// Navigation costs: the nav-mesh build for a house, a frame of re-targeted agents, nearest-point
// queries.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/Modules.h"
#include "engine/engine.h"
#include "engine/navigation/Navigation.h"
#include "engine/physics/Collider.h"

using engine::Vec3;
namespace math = engine::math;

namespace {

constexpr float kHalf = 50.0f;  // the house covers 100 x 100 m
constexpr float kRoom = 12.5f;  // 8 x 8 rooms
constexpr int kRooms = 8;

void addBox(engine::Engine& e, const Vec3& center, const Vec3& size) {
    auto o = e.createObject("Box");
    o->isStatic = true;
    o->transform().setPosition(center);
    o->add<engine::BoxCollider>()->size = size;
}

// 300 boxes: the floor, 256 wall pieces (the inner walls have a 1.5 m doorway in each room's
// side) and 43 crates.
void buildHouse(engine::Engine& e) {
    addBox(e, {0, -0.5f, 0}, {2 * kHalf, 1, 2 * kHalf});
    int boxes = 1;
    for (int line = 0; line <= kRooms; ++line) {
        const float at = -kHalf + static_cast<float>(line) * kRoom;
        const bool outer = line == 0 || line == kRooms;
        for (int seg = 0; seg < kRooms; ++seg) {
            const float from = -kHalf + static_cast<float>(seg) * kRoom;
            for (int axis = 0; axis < 2; ++axis) {
                auto put = [&](float a, float b) {
                    const float mid = (a + b) / 2, len = b - a;
                    if (axis == 0)
                        addBox(e, {at, 1.5f, mid}, {0.3f, 3, len});
                    else
                        addBox(e, {mid, 1.5f, at}, {len, 3, 0.3f});
                    ++boxes;
                };
                if (outer) {
                    put(from, from + kRoom);
                } else {
                    put(from, from + kRoom / 2 - 0.75f);
                    put(from + kRoom / 2 + 0.75f, from + kRoom);
                }
            }
        }
    }
    for (int i = 0; boxes < 300; ++i, ++boxes) {
        const float x = -kHalf + kRoom * (static_cast<float>(i % kRooms) + 0.3f);
        const float z = -kHalf + kRoom * (static_cast<float>((i / kRooms) % kRooms) + 0.3f);
        addBox(e, {x, 0.5f, z}, {1, 1, 1});
    }
}

struct House {
    engine::Engine e;
    engine::NavigationWorld* nav = nullptr;
    House() {
        engine::installModules(e);
        buildHouse(e);
        nav = e.module<engine::NavigationWorld>();
        nav->rebuild();
    }
};

void BM_NavMeshBuildHouse(benchmark::State& state) {
    House h;
    // From the geometry every time: the layers kept from the last build would be reused.
    for (auto _ : state) {
        h.nav->forgetKept();
        h.nav->rebuild();
    }
    state.counters["polygons"] = h.nav->polygonCount();
}

// The same geometry again in the same run: the kept layers and tiles are used.
void BM_NavMeshRebuildKept(benchmark::State& state) {
    House h;
    for (auto _ : state) h.nav->rebuild();
    state.counters["layerBuilds"] = static_cast<double>(h.nav->layerBuilds());
}
BENCHMARK(BM_NavMeshRebuildKept)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NavMeshBuildHouse)->Unit(benchmark::kMillisecond);

// Ten agents spread over the house, each chasing its own goal: `jump` sends each to the far side
// of the house and back on alternate steps (a full plan every step), otherwise the goal circles
// the house at a walking pace (most steps only move the path's end).
void agentsFrame(benchmark::State& state, bool jump) {
    House h;
    std::vector<engine::Ref<engine::NavMeshAgent>> agents;
    for (int i = 0; i < 10; ++i) {
        auto o = h.e.createObject("Agent");
        o->transform().setPosition({-kHalf + kRoom * (static_cast<float>(i % kRooms) + 0.5f), 0,
                                    -kHalf + kRoom * (static_cast<float>(i / kRooms) * 3.0f + 0.5f)});
        agents.push_back(o->add<engine::NavMeshAgent>());
    }
    long step = 0;
    for (auto _ : state) {
        for (int i = 0; i < 10; ++i) {
            Vec3 goal;
            if (jump) {
                const float s = (step + i) % 2 ? 1.0f : -1.0f;
                goal = {s * 40.0f, 0, -s * (40.0f - static_cast<float>(i))};
            } else {
                const float a = static_cast<float>(step) * 0.002f + static_cast<float>(i) * 0.6f;
                goal = {40.0f * std::cos(a), 0, 40.0f * std::sin(a)};
            }
            agents[static_cast<size_t>(i)]->setDestination(goal);
        }
        h.e.step(engine::Time::kFixedDeltaTime);  // one frame holding one fixed step
        ++step;
    }
}

void BM_TenAgentsFrameMovingGoals(benchmark::State& state) {
    agentsFrame(state, false);
}
void BM_TenAgentsFrameFarGoalsEveryStep(benchmark::State& state) {
    agentsFrame(state, true);
}
BENCHMARK(BM_TenAgentsFrameMovingGoals)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TenAgentsFrameFarGoalsEveryStep)->Unit(benchmark::kMicrosecond);

// The middle of room (i, j).
Vec3 roomCentre(int i, int j) {
    return {-kHalf + kRoom * (static_cast<float>(i) + 0.5f), 0,
            -kHalf + kRoom * (static_cast<float>(j) + 0.5f)};
}

// A walker going round the rooms 1 to 6 along their middle lines, through the doorways, at 3 m/s.
Vec3 walkerAt(long step) {
    const Vec3 corners[4] = {roomCentre(1, 1), roomCentre(6, 1), roomCentre(6, 6), roomCentre(1, 6)};
    const float side = math::distance(corners[0], corners[1]);
    float along = std::fmod(static_cast<float>(step) * 3.0f * engine::Time::kFixedDeltaTime, 4.0f * side);
    const int leg = static_cast<int>(along / side) % 4;
    along -= static_cast<float>(leg) * side;
    return corners[leg] + (corners[(leg + 1) % 4] - corners[leg]) * (along / side);
}

// Ten agents spread over the house, set going every step as game code does: chasing the walker
// (a goal that moves a little each step), or each walking to a fixed goal across the house and,
// once there, to another.
void agentsWalk(benchmark::State& state, bool chase) {
    House h;
    std::vector<engine::Ref<engine::NavMeshAgent>> agents;
    for (int i = 0; i < 10; ++i) {
        auto o = h.e.createObject("Agent");
        o->transform().setPosition(roomCentre(i % kRooms, (i * 3) % kRooms));
        auto agent = o->add<engine::NavMeshAgent>();
        agent->speed = 2.5f;
        agent->stoppingDistance = 1.5f;
        agents.push_back(agent);
    }
    std::vector<int> legs(10, 0);
    auto fixedGoal = [](int i, int leg) {
        return leg % 2 ? roomCentre(i % kRooms, 7 - (i * 3) % kRooms)
                       : roomCentre(7 - i % kRooms, (i * 5) % kRooms);
    };
    long step = 0;
    auto frame = [&] {
        const Vec3 walker = walkerAt(step);
        for (size_t i = 0; i < agents.size(); ++i) {
            auto& a = *agents[i];
            if (chase) {
                a.setDestination(walker);
                continue;
            }
            if (step > 0 && a.remainingDistance <= a.stoppingDistance) ++legs[i];
            a.setDestination(fixedGoal(static_cast<int>(i), legs[i]));
        }
        h.e.step(engine::Time::kFixedDeltaTime);  // one frame holding one fixed step
        ++step;
    };
    // Two seconds in, every agent is on its way.
    for (int i = 0; i < 100; ++i) frame();
    for (auto _ : state) frame();
}

void BM_TenAgentsChasingAWalker(benchmark::State& state) {
    agentsWalk(state, true);
}
void BM_TenAgentsWalkingToFixedGoals(benchmark::State& state) {
    agentsWalk(state, false);
}
// The same minute of walking for every run, so that runs can be set side by side.
BENCHMARK(BM_TenAgentsChasingAWalker)->Iterations(3000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TenAgentsWalkingToFixedGoals)->Iterations(3000)->Unit(benchmark::kMicrosecond);

void BM_SamplePosition1000(benchmark::State& state) {
    House h;
    std::vector<Vec3> points;
    unsigned seed = 12345;
    auto next = [&] {
        seed = seed * 1103515245u + 12345u;
        return static_cast<float>((seed >> 8) & 0xffff) / 65535.0f;
    };
    for (int i = 0; i < 1000; ++i)
        points.push_back({(next() * 2 - 1) * kHalf, next() * 2, (next() * 2 - 1) * kHalf});
    int hits = 0;
    for (auto _ : state) {
        hits = 0;
        for (const Vec3& p : points) hits += h.nav->samplePosition(p, 2.0f).has_value();
        benchmark::DoNotOptimize(hits);
    }
    state.counters["hits"] = hits;
}
BENCHMARK(BM_SamplePosition1000)->Unit(benchmark::kMicrosecond);

}  // namespace
