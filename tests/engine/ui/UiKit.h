#pragma once
// Small scenes and probe components for the UI, input, render and service tests.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "engine/ui/PointerHandler.h"
#include "support/Fixture.h"

namespace uikit {

// Counts the operations a scene wires to it, and the hooks the engine calls on it.
class Probe : public engine::Behaviour {
public:
    int hits = 0;
    std::vector<float> values;
    std::vector<bool> pauses;

    void hit() { ++hits; }
    void take(float v) { values.push_back(v); }

    static void describe(engine::Schema<Probe>& s) { s.op("hit", &Probe::hit).op("take", &Probe::take); }

protected:
    void onApplicationPause(bool paused) override { pauses.push_back(paused); }
};

// Records the pointer events that reach its element.
class PointerProbe : public engine::Behaviour, public engine::PointerHandler {
public:
    struct Got {
        std::string what;
        engine::Vec2 position;
        engine::Vec2 delta;
    };
    std::vector<Got> got;

    void onPointerDown(const engine::PointerEvent& e) override {
        got.push_back({"down", e.position, e.delta});
    }
    void onDrag(const engine::PointerEvent& e) override { got.push_back({"drag", e.position, e.delta}); }
    void onPointerUp(const engine::PointerEvent& e) override { got.push_back({"up", e.position, e.delta}); }
    void onPointerClick(const engine::PointerEvent& e) override {
        got.push_back({"click", e.position, e.delta});
    }

    // The kinds in order, a run of the same kind written once: "down drag up click".
    std::string kinds() const {
        std::string s, last;
        for (const auto& g : got) {
            if (g.what == last) continue;
            s += (s.empty() ? "" : " ") + g.what;
            last = g.what;
        }
        return s;
    }
};

struct World : fixture::World {
    World() {
        engine.registry().add<Probe>("Probe");
        engine.registry().add<PointerProbe>("PointerProbe");
    }
    // The trace events of one kind, as "name detail" strings.
    std::vector<std::string> events(const std::string& kind) const {
        std::vector<std::string> out;
        for (const auto& e : engine.trace().of(kind))
            out.push_back(e.detail.empty() ? e.name : e.name + " " + e.detail);
        return out;
    }
    void script(const std::string& text) {
        auto err = engine::startInputScript(engine, text);
        ASSERT_FALSE(err) << *err;
    }
    // By name, shown or hidden (the engine's lookups see only shown objects).
    engine::Ref<engine::GameObject> any(const std::string& name) const {
        for (const auto& o : engine.objects())
            if (o->name == name) return engine::Ref<engine::GameObject>(o.get());
        return {};
    }
    engine::InputModule& input() { return *engine.module<engine::InputModule>(); }
};

}  // namespace uikit
