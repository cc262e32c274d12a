// Frame cost of the core loop: objects each with a small behaviour hooked into frames and steps.
#include <benchmark/benchmark.h>

#include "engine/engine.h"

namespace {

class Spinner : public engine::Behaviour {
public:
    float angle = 0;
    int steps = 0;

protected:
    void update() override {
        angle += 90.0f * engine::time().deltaTime();
        transform().setLocalEulerAngles({0, angle, 0});
    }
    void fixedUpdate() override { ++steps; }
};

void BM_Frame(benchmark::State& state) {
    engine::Engine e;
    for (int i = 0; i < state.range(0); ++i) {
        auto o = e.createObject("Obj" + std::to_string(i));
        o->transform().setPosition({static_cast<float>(i % 100), 0, static_cast<float>(i / 100)});
        o->add<Spinner>();
    }
    e.step(1.0f / 60.0f);
    for (auto _ : state) e.step(1.0f / 60.0f);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_Frame)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
