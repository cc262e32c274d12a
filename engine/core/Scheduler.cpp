/*
 * Runs coroutines and delayed calls by name. A started routine runs at once up to its first wait,
 * which leaves its kind and amount in the Task; stepTask turns these into a wake time, and
 * resumePhase resumes what is due in a later frame. The leaf is the innermost routine, the one to
 * resume, and the root is the one that was started. Stopping and dropping only mark entries dead,
 * because they may be called from inside a running step; sweep removes them once no step is on the
 * stack.
 */
#include "engine/core/Scheduler.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {

// Returning h_ makes the awaited routine run straight away in place of the caller. Its parent link
// is what Final follows to go back to the caller when it ends, and the shared task lets a wait
// deep in the chain reach the scheduler.
std::coroutine_handle<> Routine::await_suspend(std::coroutine_handle<promise_type> caller) noexcept {
    h_.promise().parent = caller;
    h_.promise().task = caller.promise().task;
    if (auto* t = caller.promise().task) t->leaf = h_;
    return h_;
}

void detail::Wait::await_suspend(std::coroutine_handle<Routine::promise_type> h) noexcept {
    if (Task* t = h.promise().task) {
        // Also brings the leaf back to the caller after an awaited routine has ended, when it
        // would still name the finished one.
        t->leaf = h;
        t->kind = kind;
        t->amount = amount;
    }
}

Scheduler::~Scheduler() {
    for (auto& t : tasks_)
        if (t->root) t->root.destroy();
}

RoutineId Scheduler::start(Routine r, GameObject& host, Behaviour* starter) {
    // 0 means not started. Ids count up from 1, so 0 does not clash with a real one.
    if (!r.valid() || !host.activeInHierarchy() || host.destroyed()) return 0;
    auto task = std::make_unique<detail::Task>();
    task->id = nextId_++;
    task->root = r.release();
    task->leaf = task->root;
    task->host = host.handle();
    task->starter = starter ? starter->handle() : detail::Handle{};
    task->root.promise().task = task.get();
    // The Task lives on the heap, so this reference holds even if the first step starts more
    // routines and tasks_ grows.
    detail::Task& t = *task;
    tasks_.push_back(std::move(task));
    stepTask(t);
    return t.id;
}

void Scheduler::stepTask(detail::Task& t) {
    // Cleared first, so that a suspension that did not go through Wait still reads None afterwards
    // and ends the task.
    t.kind = detail::WaitKind::None;
    ++t.running;
    ++depth_;
    t.leaf.resume();
    --depth_;
    --t.running;
    if (t.root.done()) {
        t.dead = true;
        // An exception in an awaited routine is rethrown in its caller by await_resume, so one
        // that nobody caught ends up in the root's promise. It is thrown again inside guarded; the
        // starter is null there if it is gone by now.
        if (auto ex = t.root.promise().exception) {
            auto* starter = dynamic_cast<Component*>(detail::resolveSlot(t.starter));
            engine_.guarded(starter, "routine", [&] { std::rethrow_exception(ex); });
        }
        return;
    }
    const Time& time = engine_.time();
    // Holds the routine until a later frame, however short its wait: one stepped in frame 10
    // resumes in frame 11 at the earliest.
    t.sinceFrame = time.frameCount();
    switch (t.kind) {
        case detail::WaitKind::Scaled:
            t.wake = time.time() + t.amount;
            break;
        case detail::WaitKind::Real:
            t.wake = time.unscaledTime() + t.amount;
            break;
        case detail::WaitKind::Frame:
            t.wake = 0;
            break;
        case detail::WaitKind::None:
            t.dead = true;
            break;  // suspended on something foreign
    }
}

void Scheduler::stop(RoutineId id) {
    for (auto& t : tasks_)
        if (t->id == id) t->dead = true;
}

void Scheduler::stopStartedBy(const Behaviour& b) {
    for (auto& t : tasks_)
        if (t->starter == b.handle()) t->dead = true;
}

void Scheduler::dropHost(const GameObject& host) {
    for (auto& t : tasks_)
        if (t->host == host.handle()) t->dead = true;
}

void Scheduler::dropAll() {
    for (auto& t : tasks_) t->dead = true;
    for (auto& i : invocations_) i.dead = true;
}

bool Scheduler::running(RoutineId id) const {
    for (const auto& t : tasks_)
        if (t->id == id) return !t->dead;
    return false;
}

size_t Scheduler::count() const {
    return static_cast<size_t>(
        std::count_if(tasks_.begin(), tasks_.end(), [](const auto& t) { return !t->dead; }));
}

void Scheduler::invoke(Behaviour& target, const std::string& op, float delay, float period, bool repeat) {
    Invocation i;
    i.target = Ref<Behaviour>(&target);
    i.op = op;
    i.next = engine_.time().time() + delay;
    i.period = period;
    i.repeat = repeat;
    // With no delay the call waits for a later frame. With a positive delay the clock decides,
    // since any frame from 1 on passes the test against 0.
    i.sinceFrame = delay > 0 ? 0 : engine_.time().frameCount();
    invocations_.push_back(std::move(i));
}

void Scheduler::cancelInvoke(const Behaviour& target, const std::string& op) {
    // An empty op matches every invocation of the target. Entries are marked, not erased, because
    // resumePhase may be walking this list by index.
    for (auto& i : invocations_)
        if (i.target.get() == &target && (op.empty() || i.op == op)) i.dead = true;
}

bool Scheduler::isInvoking(const Behaviour& target, const std::string& op) const {
    for (const auto& i : invocations_)
        if (!i.dead && i.target.get() == &target && (op.empty() || i.op == op)) return true;
    return false;
}

namespace {
// Whether every routine in the chain from the waiting one up to the first still has its object.
bool ownersAlive(const detail::Task& t) {
    for (Routine::Handle h = t.leaf; h; h = h.promise().parent) {
        // Index 0 means that the promise recorded no object, so there is nothing that could have
        // been destroyed.
        const detail::Handle owner = h.promise().owner;
        if (owner.index != 0 && !detail::resolveSlot(owner)) return false;
    }
    return true;
}
}  // namespace

void Scheduler::resumePhase() {
    const Time& time = engine_.time();
    const uint64_t frame = time.frameCount();
    // Routines started during this pass wait for a later frame, so a size snapshot is enough.
    for (size_t k = 0, n = tasks_.size(); k < n; ++k) {
        detail::Task& t = *tasks_[k];
        if (t.dead || t.running) continue;
        if (!ownersAlive(t)) {
            // Going on would run code on a destroyed component.
            t.dead = true;
            const auto* host = dynamic_cast<const GameObject*>(detail::resolveSlot(t.host));
            logError("routine on '" + (host ? host->path() : std::string("?")) +
                     "' stopped: the component it belongs to was destroyed");
            continue;
        }
        if (frame <= t.sinceFrame) continue;
        bool ready = false;
        switch (t.kind) {
            case detail::WaitKind::Scaled:
                ready = time.time() >= t.wake;
                break;
            case detail::WaitKind::Real:
                ready = time.unscaledTime() >= t.wake;
                break;
            case detail::WaitKind::Frame:
                ready = true;
                break;
            case detail::WaitKind::None:
                break;
        }
        if (ready) stepTask(t);
    }
    for (size_t k = 0, n = invocations_.size(); k < n; ++k) {
        if (invocations_[k].dead || frame <= invocations_[k].sinceFrame || time.time() < invocations_[k].next)
            continue;
        Behaviour* b = invocations_[k].target.get();
        if (!b) {
            invocations_[k].dead = true;
            continue;
        }
        // Copied, and the entry looked up by index each time, because the operation may add
        // invocations and move the vector's contents.
        const std::string op = invocations_[k].op;
        if (invocations_[k].repeat) {
            const float period = std::max(invocations_[k].period, 1e-4f);
            invocations_[k].next += period;
            // Keeps the beat after a small delay but does not replay missed calls. With period 1
            // and next at 5, a call at 5.3 sets next to 6; a call at 7.5 finds 6 already past and
            // sets 8.5.
            if (invocations_[k].next < time.time()) invocations_[k].next = time.time() + period;
        } else {
            // Marked before the call, so that the operation sees itself as no longer pending and
            // can invoke itself anew.
            invocations_[k].dead = true;
        }
        if (!engine_.invokeOperation(*b, op)) {
            logError("invoke: " + b->typeName() + " on '" + b->gameObject().path() + "' has no operation '" +
                     op + "'");
            invocations_[k].dead = true;
        }
    }
    sweep();
}

void Scheduler::sweep() {
    if (depth_ > 0) return;
    // Partition, not remove_if: the dead tasks must still be there to have their frames freed.
    auto it = std::stable_partition(tasks_.begin(), tasks_.end(),
                                    [](const auto& t) { return !t->dead || t->running; });
    std::vector<std::unique_ptr<detail::Task>> gone(std::make_move_iterator(it),
                                                    std::make_move_iterator(tasks_.end()));
    tasks_.erase(it, tasks_.end());
    // A frame's locals may call back into the scheduler as they go, so the list is settled first.
    for (auto& t : gone) t->root.destroy();
    invocations_.erase(
        std::remove_if(invocations_.begin(), invocations_.end(), [](const auto& i) { return i.dead; }),
        invocations_.end());
}

}  // namespace engine
