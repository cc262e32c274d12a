#pragma once
// A collider setting that the physics world must notice when written: it reads as its value, and
// every write bumps one count, so that a query finding the count where it was can trust what the
// Bullet side already has.
#include <cstddef>
#include <cstdint>

#include "engine/content/Registry.h"

namespace engine {

namespace physics {
// Rises with every write to a collider's shape or trigger setting, in any engine.
uint64_t colliderWrites();
void noteColliderWrite();
}  // namespace physics

template <class T>
class ColliderField {
public:
    ColliderField() = default;
    ColliderField(const T& v) : value_(v) {}
    // A copy belongs to a new collider, which its world sees when it is enabled.
    ColliderField(const ColliderField&) = default;
    ColliderField& operator=(const ColliderField& o) { return *this = o.value_; }
    ColliderField& operator=(const T& v) {
        value_ = v;
        physics::noteColliderWrite();
        return *this;
    }

    operator const T&() const { return value_; }
    const T& get() const { return value_; }
    // Read-only looks into list settings (mesh data).
    auto size() const requires requires(const T& v) { v.size(); }
    { return value_.size(); }
    bool empty() const requires requires(const T& v) { v.empty(); }
    { return value_.empty(); }
    auto begin() const requires requires(const T& v) { v.begin(); }
    { return value_.begin(); }
    auto end() const requires requires(const T& v) { v.end(); }
    { return value_.end(); }
    const auto& operator[](size_t i) const requires requires(const T& v) { v[i]; }
    { return value_[i]; }

    friend bool operator==(const ColliderField& a, const ColliderField& b) { return a.value_ == b.value_; }
    friend bool operator==(const ColliderField& a, const T& b) { return a.value_ == b; }

private:
    T value_{};
};

template <class T>
struct FieldCodec<ColliderField<T>> {
    static void read(ColliderField<T>& f, const Json& j, LoadContext& ctx) {
        T v = f.get();
        FieldCodec<T>::read(v, j, ctx);
        f = v;
    }
    static Json write(const ColliderField<T>& f) { return FieldCodec<T>::write(f.get()); }
};

}  // namespace engine
