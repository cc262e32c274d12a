#pragma once
// Everything a scene owns derives from Object, which holds a slot in the handle table. Code keeps
// Ref<T> across frames, never raw pointers: a Ref whose target is gone reads as empty.
#include <cstdint>
#include <exception>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>

namespace engine {

class Object;

namespace detail {
struct Handle {
    uint32_t index = 0;
    uint32_t generation = 0;
    bool operator==(const Handle&) const = default;
};
Handle acquireSlot(Object* obj);
void releaseSlot(Handle h);
// The handle table as a Ref reads it: every Ref::get goes through here, so it is read inline.
struct Slot {
    Object* obj = nullptr;
    uint32_t generation = 1;
};
struct SlotView {
    const Slot* slots = nullptr;
    uint32_t count = 0;
};
inline constinit SlotView slotView{};
inline Object* resolveSlot(Handle h) {
    // Slot 0 is never handed out and holds nothing, so the empty handle needs no test of its own.
    if (h.index >= slotView.count) return nullptr;
    const Slot& s = slotView.slots[h.index];
    return s.generation == h.generation ? s.obj : nullptr;
}
// A lasting copy of a label made at run time (a looked-up name), for Ref::setLabel.
const char* internLabel(std::string_view text);
}  // namespace detail

// Thrown by a call through an empty Ref. The engine catches it at every callback and routine step.
class MissingReference : public std::exception {
public:
    MissingReference(std::string type, const char* field);
    const char* what() const noexcept override { return message_.c_str(); }
    const std::string& type() const { return type_; }
    const char* field() const { return field_; }

private:
    std::string type_;
    const char* field_;
    std::string message_;
};

class Object {
public:
    Object();
    Object(const Object&);  // a copy is a new object with a slot of its own
    Object& operator=(const Object&) { return *this; }
    virtual ~Object();
    detail::Handle handle() const { return handle_; }

private:
    detail::Handle handle_;
};

std::string typeNameOf(const Object& o);  // registered name, or the C++ name

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* p) : h_(p ? static_cast<const Object*>(p)->handle() : detail::Handle{}) {}
    Ref(const Ref& o) : h_(o.h_), field_(o.field_) {}
    template <class U, class = std::enable_if_t<std::is_base_of_v<T, U>>>
    Ref(const Ref<U>& o) : h_(o.handle()), field_(o.label()) {}

    // Assignment keeps this Ref's field label, so that a missing reference names the field it is in.
    Ref& operator=(const Ref& o) {
        h_ = o.h_;
        return *this;
    }
    template <class U, class = std::enable_if_t<std::is_base_of_v<T, U>>>
    Ref& operator=(const Ref<U>& o) {
        h_ = o.handle();
        return *this;
    }
    Ref& operator=(std::nullptr_t) {
        h_ = {};
        return *this;
    }

    T* get() const { return static_cast<T*>(detail::resolveSlot(h_)); }
    T* operator->() const { return &deref(); }
    T& operator*() const { return deref(); }
    explicit operator bool() const { return get() != nullptr; }

    template <class U>
    Ref<U> as() const {
        return Ref<U>(dynamic_cast<U*>(get()));
    }

    bool operator==(const Ref& o) const { return get() == o.get(); }
    bool operator==(std::nullptr_t) const { return get() == nullptr; }
    bool operator==(const T* p) const { return get() == p; }

    detail::Handle handle() const { return h_; }
    void setLabel(const char* field) { field_ = field; }
    const char* label() const { return field_; }

private:
    T& deref() const;
    template <class>
    friend class Ref;
    explicit Ref(detail::Handle h) : h_(h) {}

    detail::Handle h_;
    const char* field_ = nullptr;
};

[[noreturn]] void throwMissing(const char* cxxType, const char* field);

template <class T>
T& Ref<T>::deref() const {
    T* p = get();
    if (!p) throwMissing(typeid(T).name(), field_);
    return *p;
}

}  // namespace engine
