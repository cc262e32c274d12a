#pragma once
// Small behaviours the core tests share. They write each hook they get into the engine's trace as
// "hook" events ("A.start"), so a test reads one ordered log and nothing outlives its engine.
#include <string>
#include <vector>

#include "engine/engine.h"

namespace coretest {

inline void note(engine::Behaviour& b, const std::string& who, const char* what) {
    b.gameObject().engine().trace().emit("hook", who + "." + what);
}

// Every lifecycle hook; the frame hooks only when `frames` is set, to keep logs short.
class Recorder : public engine::Behaviour {
public:
    std::string label;  // names the entries; the object's name when empty
    bool frames = false;

    static void describe(engine::Schema<Recorder>& s) {
        s.field("label", &Recorder::label).field("frames", &Recorder::frames);
    }

protected:
    void awake() override { rec("awake"); }
    void onEnable() override { rec("onEnable"); }
    void onDisable() override { rec("onDisable"); }
    void start() override { rec("start"); }
    void fixedUpdate() override {
        if (frames) rec("fixedUpdate");
    }
    void update() override {
        if (frames) rec("update");
    }
    void lateUpdate() override {
        if (frames) rec("lateUpdate");
    }
    void onSceneLoaded(const std::string&) override { rec("onSceneLoaded"); }
    void onDestroy() override { rec("onDestroy"); }

    void rec(const char* what) { note(*this, label.empty() ? gameObject().name : label, what); }
};

// Counts frame hooks, and reads the clock where it is asked to.
class Counter : public engine::Behaviour {
public:
    int fixedUpdates = 0;
    int updates = 0;
    int lateUpdates = 0;
    float lastFixedDelta = 0;
    float lastDelta = 0;

    static void describe(engine::Schema<Counter>&) {}

protected:
    void fixedUpdate() override {
        ++fixedUpdates;
        lastFixedDelta = engine::time().deltaTime();
    }
    void update() override {
        ++updates;
        lastDelta = engine::time().deltaTime();
    }
    void lateUpdate() override { ++lateUpdates; }
};

// Holds references, for the loader and for copies.
class Linker : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> target;
    engine::Ref<Linker> peer;
    std::vector<engine::Ref<engine::GameObject>> list;
    float speed = 1.0f;
    int count = 0;
    engine::OperationCall onHit;

    static void describe(engine::Schema<Linker>& s) {
        s.field("target", &Linker::target)
            .field("peer", &Linker::peer)
            .field("list", &Linker::list)
            .field("speed", &Linker::speed)
            .field("count", &Linker::count)
            .field("onHit", &Linker::onHit)
            .op("bump", &Linker::bump)
            .op("add", &Linker::add);
    }
    void bump() { ++count; }
    void add(int n) { count += n; }
};

inline void registerTypes(engine::Engine& e) {
    e.registry().add<Recorder>("TestRecorder");
    e.registry().add<Counter>("TestCounter");
    e.registry().add<Linker>("TestLinker");
}

// The "hook" entries so far, in order.
inline std::vector<std::string> hooks(engine::Engine& e) {
    std::vector<std::string> out;
    for (const auto& ev : e.trace().events())
        if (ev.kind == "hook") out.push_back(ev.name);
    return out;
}

// The hook entries of one kind only ("start" gives {"A.start", "B.start"}).
inline std::vector<std::string> hooksOf(engine::Engine& e, const std::string& what) {
    std::vector<std::string> out;
    const std::string suffix = "." + what;
    for (auto& h : hooks(e))
        if (h.size() > suffix.size() && h.compare(h.size() - suffix.size(), suffix.size(), suffix) == 0)
            out.push_back(h);
    return out;
}

inline std::vector<std::string> errorLogs(engine::Engine& e) {
    std::vector<std::string> out;
    for (const auto& ev : e.trace().events())
        if (ev.kind == "log" && ev.detail.rfind("error: ", 0) == 0) out.push_back(ev.detail);
    return out;
}

}  // namespace coretest
