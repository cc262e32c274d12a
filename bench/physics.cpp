// Physics cost: a step of a furnished scene, ray casts against it, and controller moves along a
// corridor.
#include <benchmark/benchmark.h>

#include "engine/engine.h"
#include "engine/physics/Physics.h"

namespace {

using namespace engine;

// 500 static boxes on a grid, 50 dynamic bodies dropped among them, 20 trigger volumes.
struct Furnished {
    Engine e;
    PhysicsWorld* world = nullptr;
    // Physics is installed before the module lookup, and every object exists before the first step
    // at the end.
    Furnished() {
        installPhysics(e);
        world = e.module<PhysicsWorld>();
        auto floor = e.createObject("Floor");
        floor->isStatic = true;
        floor->transform().setPosition({0, -0.5f, 0});
        floor->add<BoxCollider>()->size = {200, 1, 200};
        // These 499 and the floor make the 500 static boxes. Integer division gives rows of 25: i
        // = 27 lands in column 2 of row 1, at x = -42, z = -36.
        for (int i = 0; i < 499; ++i) {
            auto o = e.createObject("Static" + std::to_string(i));
            o->isStatic = true;
            o->transform().setPosition({(i % 25) * 4.0f - 50.0f, 0.5f, (i / 25) * 4.0f - 40.0f});
            o->add<BoxCollider>()->size = {1, 1 + (i % 3), 1};
        }
        for (int i = 0; i < 50; ++i) {
            auto o = e.createObject("Body" + std::to_string(i));
            // The grid is shifted 2 m from the static one on both axes, so bodies fall into the
            // gaps between boxes instead of starting inside them.
            o->transform().setPosition({(i % 10) * 4.0f - 48.0f, 3.0f + (i % 4), (i / 10) * 4.0f - 38.0f});
            if (i % 2)
                o->add<BoxCollider>()->size = {0.6f, 0.6f, 0.6f};
            else
                o->add<SphereCollider>()->radius = 0.4f;
            o->add<Rigidbody>();
        }
        for (int i = 0; i < 20; ++i) {
            auto o = e.createObject("Trigger" + std::to_string(i));
            o->isStatic = true;
            o->transform().setPosition({(i % 5) * 8.0f - 46.0f, 1.0f, (i / 5) * 8.0f - 38.0f});
            auto t = o->add<BoxCollider>();
            t->isTrigger = true;
            t->size = {3, 2, 3};
        }
        // One step runs here, outside the timed loops, so that work done only on the first step
        // stays out of the results.
        world->physicsStep(Time::kFixedDeltaTime);
    }
};

void BM_PhysicsStep(benchmark::State& state) {
    Furnished f;
    int n = 0;
    for (auto _ : state) {
        f.world->physicsStep(Time::kFixedDeltaTime);
        // Keep the bodies moving rather than asleep on the floor.
        if (++n % 100 == 0)
            for (int i = 0; i < 50; ++i) {
                // The names and the position formula must match the constructor's. These lookups
                // are timed too, once every 100 steps.
                auto o = f.e.find("Body" + std::to_string(i));
                o->transform().setPosition(
                    {(i % 10) * 4.0f - 48.0f, 3.0f + (i % 4), (i / 10) * 4.0f - 38.0f});
            }
    }
}
BENCHMARK(BM_PhysicsStep)->Unit(benchmark::kMicrosecond);

void BM_Raycasts1000(benchmark::State& state) {
    Furnished f;
    int hits = 0;
    for (auto _ : state) {
        for (int i = 0; i < 1000; ++i) {
            // 1000 steps of 0.0063 rad add up to about 6.3, so the rays sweep roughly one full
            // turn.
            const float a = i * 0.0063f;
            const Vec3 origin((i % 40) * 2.5f - 50.0f, 1.2f, -45.0f + (i % 7));
            // The slight downward slope takes a ray from 1.2 m to floor height after about 24 m,
            // well within the 60 m range, if no box stops it first.
            hits += f.world->raycast(origin, {std::sin(a), -0.05f, std::cos(a)}, 60.0f).has_value();
        }
    }
    // Using the total keeps the compiler from discarding the casts.
    benchmark::DoNotOptimize(hits);
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_Raycasts1000)->Unit(benchmark::kMicrosecond);

// A capsule walking a 2 m wide corridor, rubbing its left wall.
void BM_ControllerMoves100(benchmark::State& state) {
    Engine e;
    installPhysics(e);
    auto floor = e.createObject("Floor");
    floor->transform().setPosition({0, -0.5f, 0});
    floor->add<BoxCollider>()->size = {10, 1, 400};
    for (int side = -1; side <= 1; side += 2) {
        auto wall = e.createObject("Wall");
        // Walls 1 m thick centred at -1.5 and 1.5 leave inner faces at -1 and 1.
        wall->transform().setPosition({side * 1.5f, 1, 0});
        wall->add<BoxCollider>()->size = {1, 2, 400};
    }
    auto player = e.createObject("Player");
    auto cc = player->add<CharacterController>();
    cc->radius = 0.4f;
    cc->center = {0, 1, 0};
    for (auto _ : state) {
        // Starting each iteration from the same spot repeats the same path; 100 moves cover at
        // most 12 m of the 400 m corridor.
        player->transform().setPosition({0, 0.05f, -150});
        // With radius 0.4 the capsule meets the left wall near x = -0.6, after about six moves,
        // and slides along it for the rest.
        for (int i = 0; i < 100; ++i) cc->move({-0.1f, -0.02f, 0.12f});
    }
    state.SetItemsProcessed(state.iterations() * 100);
}
BENCHMARK(BM_ControllerMoves100)->Unit(benchmark::kMicrosecond);

}  // namespace
