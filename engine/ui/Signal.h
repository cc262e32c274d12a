#pragma once
// Subscriptions made in code (button clicks, value changes, advert events). Each listener holds a
// handle to the component that subscribed: once that component is destroyed its listener is
// skipped and dropped, never called. A copied component starts with no listeners, because the
// callbacks belong to whoever subscribed to the original.
#include <functional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/content/Registry.h"
#include "engine/core/Component.h"
#include "engine/core/Engine.h"

namespace engine {

template <class... Args>
class Signal {
public:
    Signal() = default;
    Signal(const Signal&) {}
    Signal& operator=(const Signal&) { return *this; }

    void add(Component& subscriber, std::function<void(Args...)> fn) {
        entries_.push_back({Ref<Component>(&subscriber), std::move(fn)});
    }
    // A member operation of the subscriber, with the signal's arguments or with none.
    template <class T, class R, class... P>
    void add(T& subscriber, R (T::*fn)(P...)) {
        static_assert(std::is_base_of_v<Component, T>);
        T* self = &subscriber;
        if constexpr (sizeof...(P) == 0)
            add(subscriber, [self, fn](Args...) { (self->*fn)(); });
        else
            add(subscriber, [self, fn](Args... a) { (self->*fn)(a...); });
    }
    // Every listener of `subscriber`.
    void remove(const Component& subscriber) {
        std::erase_if(entries_, [&](const Entry& e) { return e.subscriber.get() == &subscriber; });
    }
    void clear() { entries_.clear(); }
    // Listeners whose subscriber still exists.
    size_t size() const {
        size_t n = 0;
        for (const auto& e : entries_)
            if (e.subscriber) ++n;
        return n;
    }

    // Calls the listeners in the order they were added, each inside the callback boundary. A listener
    // added during the call waits for the next one.
    void invoke(Args... args) {
        std::erase_if(entries_, [](const Entry& e) { return !e.subscriber; });
        const std::vector<Entry> now = entries_;
        for (const auto& e : now)
            if (Component* c = e.subscriber.get())
                c->gameObject().engine().guarded(c, "listener", [&] { e.fn(args...); });
    }

private:
    struct Entry {
        Ref<Component> subscriber;
        std::function<void(Args...)> fn;
    };
    std::vector<Entry> entries_;
};

// A UI event: calls wired in the scene ({"target": "@Obj#Type", "op": "name"}), then the listeners
// added in code. A wired operation that takes an argument but was given none receives the event's
// value (the new toggle state, slider value or dropdown index).
template <class... Args>
class UiEvent {
public:
    std::vector<OperationCall> calls;
    Signal<Args...> listeners;

    template <class... L>
    void addListener(L&&... l) {
        listeners.add(std::forward<L>(l)...);
    }
    void removeListener(const Component& subscriber) { listeners.remove(subscriber); }

    void invoke(Args... args) {
        for (const auto& call : std::vector<OperationCall>(calls)) {
            Component* target = call.target.get();
            if (!target) continue;
            const Json* arg = call.arg.is_null() ? nullptr : &call.arg;
            Json dynamic;
            if constexpr (sizeof...(Args) == 1) {
                if (!arg && target->typeInfo())
                    if (const OpInfo* op = target->typeInfo()->op(call.op); op && op->takesArg) {
                        dynamic = Json(args...);
                        arg = &dynamic;
                    }
            }
            target->gameObject().engine().invokeOperation(*target, call.op, arg);
        }
        listeners.invoke(args...);
    }
};

template <class... Args>
struct FieldCodec<UiEvent<Args...>> {
    static void read(UiEvent<Args...>& e, const Json& j, LoadContext& ctx) {
        FieldCodec<std::vector<OperationCall>>::read(e.calls, j, ctx);
    }
    static void remap(UiEvent<Args...>& e, const Remap& m) {
        FieldCodec<std::vector<OperationCall>>::remap(e.calls, m);
    }
    static Json write(const UiEvent<Args...>& e) {
        return FieldCodec<std::vector<OperationCall>>::write(e.calls);
    }
};

}  // namespace engine
