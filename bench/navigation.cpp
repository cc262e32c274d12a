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
    for (auto _ : state) h.nav->rebuild();
    state.counters["polygons"] = h.nav->polygonCount();
}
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
