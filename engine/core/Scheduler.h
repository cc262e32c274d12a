#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {

class Engine;
class Behaviour;
class GameObject;
using RoutineId = uint64_t;

namespace detail {
struct Task {
    RoutineId id = 0;
    Routine::Handle root;
    Routine::Handle leaf;
    Handle host;     // the object the routine runs on
    Handle starter;  // the component it was started through
    WaitKind kind = WaitKind::None;
    float amount = 0;
    double wake = 0;
    uint64_t sinceFrame = 0;
    int running = 0;
    bool dead = false;
};
}  // namespace detail

// Routines and invocations by name, resumed after the frame hooks.
class Scheduler {
public:
    explicit Scheduler(Engine& e) : engine_(e) {}
    ~Scheduler();

    RoutineId start(Routine r, GameObject& host, Behaviour* starter);
    void stop(RoutineId id);
    void stopStartedBy(const Behaviour& b);  // its routines; invocations go on
    void dropHost(const GameObject& host);   // deactivated or destroyed: its routines
    void dropAll();
    bool running(RoutineId id) const;
    size_t count() const;  // live routines

    // Invocations live as long as their component, active or not, until cancelled.
    void invoke(Behaviour& target, const std::string& op, float delay, float period, bool repeat);
    void cancelInvoke(const Behaviour& target, const std::string& op);
    bool isInvoking(const Behaviour& target, const std::string& op) const;

    void resumePhase();
    void sweep();  // frees what was dropped, outside any step

private:
    void stepTask(detail::Task& t);
    struct Invocation {
        Ref<Behaviour> target;
        std::string op;
        double next = 0;
        float period = 0;
        bool repeat = false;
        uint64_t sinceFrame = 0;
        bool dead = false;
    };
    Engine& engine_;
    std::vector<std::unique_ptr<detail::Task>> tasks_;
    std::vector<Invocation> invocations_;
    RoutineId nextId_ = 1;
    int depth_ = 0;
};

}  // namespace engine
