#pragma once
// Resumable timed sequences on C++20 coroutines. A routine is a member function returning
// engine::Routine that waits with co_await engine::seconds(s), realSeconds(s), nextFrame() or
// another routine. The scheduler resumes it on the main thread after the frame hooks.
#include <coroutine>
#include <exception>
#include <type_traits>
#include <utility>

#include "engine/core/Object.h"

namespace engine {

namespace detail {
enum class WaitKind { None, Scaled, Real, Frame };
struct Task;  // scheduler state shared by a routine and the routines it waits on
}  // namespace detail

class Routine {
public:
    struct promise_type {
        promise_type() = default;
        // A routine written as a member of a component (or taking an object first) remembers that
        // object, so that it is dropped rather than resumed on it once it is destroyed.
        template <class Self, class... Args>
        requires std::is_base_of_v<Object, std::remove_cvref_t<Self>>
        explicit promise_type(Self& self, Args&...) : owner(static_cast<const Object&>(self).handle()) {}

        detail::Handle owner;
        detail::Task* task = nullptr;
        std::coroutine_handle<promise_type> parent;
        std::exception_ptr exception;

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct Final {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept {
                if (auto p = h.promise().parent) return p;
                return std::noop_coroutine();
            }
            void await_resume() noexcept {}
        };
        Final final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { exception = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    Routine(Routine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            reset();
            h_ = std::exchange(o.h_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    ~Routine() { reset(); }

    bool valid() const { return static_cast<bool>(h_); }
    bool done() const { return !h_ || h_.done(); }
    Handle release() { return std::exchange(h_, {}); }

    // Awaiting a routine runs it at once, on the same host; the caller goes on when it ends.
    bool await_ready() const noexcept { return !h_ || h_.done(); }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> caller) noexcept;
    void await_resume() {
        if (h_ && h_.promise().exception) std::rethrow_exception(h_.promise().exception);
    }

private:
    explicit Routine(Handle h) : h_(h) {}
    void reset() {
        if (h_) h_.destroy();
        h_ = {};
    }
    Handle h_;
};

namespace detail {
struct Wait {
    WaitKind kind;
    float amount;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<Routine::promise_type> h) noexcept;
    void await_resume() const noexcept {}
};
}  // namespace detail

// Scaled seconds: stops while the time scale is 0.
inline detail::Wait seconds(float s) {
    return {detail::WaitKind::Scaled, s};
}
// Unscaled seconds.
inline detail::Wait realSeconds(float s) {
    return {detail::WaitKind::Real, s};
}
inline detail::Wait nextFrame() {
    return {detail::WaitKind::Frame, 0.0f};
}

}  // namespace engine
