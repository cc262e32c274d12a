#pragma once
#include <cstdint>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {

class GameObject;
class Transform;
class Collider;
struct Collision;
struct ControllerColliderHit;
struct TypeInfo;

enum class Hook : uint32_t {
    Awake = 1u << 0,
    OnEnable = 1u << 1,
    OnDisable = 1u << 2,
    Start = 1u << 3,
    FixedUpdate = 1u << 4,
    Update = 1u << 5,
    LateUpdate = 1u << 6,
    TriggerEnter = 1u << 7,
    TriggerStay = 1u << 8,
    TriggerExit = 1u << 9,
    CollisionEnter = 1u << 10,
    CollisionStay = 1u << 11,
    CollisionExit = 1u << 12,
    ControllerHit = 1u << 13,
    ParticleHit = 1u << 14,
    ApplicationPause = 1u << 15,
    SceneLoaded = 1u << 16,
    Destroy = 1u << 17,
};
const char* hookName(Hook h);

namespace detail {
// A small number for each C++ type that is ever asked for (components, modules), so that what a
// concrete class is can be looked up by index instead of searched for with a cast.
uint32_t newTypeKey();
template <class T>
uint32_t typeKey() {
    static const uint32_t key = newTypeKey();
    return key;
}
// What one concrete component class is, by type key: -1 not asked yet, else 0 or 1.
struct KindTable {
    std::vector<int8_t> isA;
    uint32_t skipped = 0;  // hooks the class leaves to the base, as one of its own found
};
KindTable& kindTableOf(const std::type_info& concrete);
}  // namespace detail

class Component : public Object {
public:
    Component() = default;
    Component(const Component& o) : Object(o) {}
    ~Component() override = default;

    GameObject& gameObject() const { return *owner_; }
    Transform& transform() const;
    // Same-object component lookups, as on the GameObject.
    template <class T>
    Ref<T> get() const;
    // What get<T>() answers, kept in `slot` while that component lives: one added later comes
    // after it, so the answer stands until it is gone. For hooks that fetch it every frame. A slot
    // holding another object's (a copy's, copied with its original's) is fetched again.
    template <class T>
    Ref<T> getKept(Ref<T>& slot) const;

    const TypeInfo* typeInfo() const { return type_; }
    const std::string& typeName() const;

    // This component as a `T` (its class or a base), or null: a cast asked once per class and type.
    template <class T>
    T* as() {
        if constexpr (!std::is_base_of_v<Component, T>) {
            return dynamic_cast<T*>(this);
        } else {
            if (!kinds_) kinds_ = &detail::kindTableOf(typeid(*this));
            const uint32_t k = detail::typeKey<std::remove_cv_t<T>>();
            std::vector<int8_t>& known = kinds_->isA;
            if (k < known.size() && known[k] >= 0) return known[k] ? static_cast<T*>(this) : nullptr;
            T* p = dynamic_cast<T*>(this);
            if (k >= known.size()) known.resize(k + 1, -1);
            known[k] = p != nullptr;
            return p;
        }
    }
    template <class T>
    const T* as() const {
        return const_cast<Component*>(this)->as<const T>();
    }

protected:
    GameObject* owner_ = nullptr;

private:
    friend class GameObject;
    friend class Engine;
    friend class Behaviour;
    const TypeInfo* type_ = nullptr;
    detail::KindTable* kinds_ = nullptr;  // of its concrete class, found at the first as<T>
};

class Behaviour;
using RoutineId = uint64_t;

// A component with an enabled flag and lifecycle hooks. Only the hooks a class overrides are
// dispatched: the base versions mark themselves as not wanted the first time they run.
class Behaviour : public Component {
public:
    Behaviour() = default;
    Behaviour(const Behaviour& o);
    Behaviour& operator=(const Behaviour&) = delete;

    bool enabled() const { return enabled_; }
    void setEnabled(bool on);
    bool isActiveAndEnabled() const;
    // Rises with every component the engine creates (copies included) and never repeats.
    uint64_t creationOrder() const { return order_; }

    // Runs `r` now up to its first wait, hosted on this component's object. Does nothing on an
    // inactive object. The id stops it again.
    RoutineId startRoutine(Routine r);
    void stopRoutine(RoutineId id);
    void stopAllRoutines();  // the ones started through this component

    // Invocation of a registered operation by name, in scaled seconds. Unlike routines they go on
    // while the object is inactive, and end only with the component or a cancel.
    void invoke(const std::string& op, float delay);
    void invokeRepeating(const std::string& op, float delay, float period);
    void cancelInvoke(const std::string& op = {});
    bool isInvoking(const std::string& op = {}) const;

protected:
    virtual void awake() { skip(Hook::Awake); }
    virtual void onEnable() { skip(Hook::OnEnable); }
    virtual void onDisable() { skip(Hook::OnDisable); }
    virtual void start() { skip(Hook::Start); }
    virtual void fixedUpdate() { skip(Hook::FixedUpdate); }
    virtual void update() { skip(Hook::Update); }
    virtual void lateUpdate() { skip(Hook::LateUpdate); }
    virtual void onTriggerEnter(Collider& other) { skip(Hook::TriggerEnter); }
    virtual void onTriggerStay(Collider& other) { skip(Hook::TriggerStay); }
    virtual void onTriggerExit(Collider& other) { skip(Hook::TriggerExit); }
    virtual void onCollisionEnter(const Collision& c) { skip(Hook::CollisionEnter); }
    virtual void onCollisionStay(const Collision& c) { skip(Hook::CollisionStay); }
    virtual void onCollisionExit(const Collision& c) { skip(Hook::CollisionExit); }
    virtual void onControllerColliderHit(const ControllerColliderHit& hit) { skip(Hook::ControllerHit); }
    virtual void onParticleCollision(GameObject& other) { skip(Hook::ParticleHit); }
    virtual void onApplicationPause(bool paused) { skip(Hook::ApplicationPause); }
    virtual void onSceneLoaded(const std::string& scene) { skip(Hook::SceneLoaded); }
    virtual void onDestroy() { skip(Hook::Destroy); }

private:
    friend class Engine;
    friend class GameObject;
    friend class Dispatch;
    friend class SceneBuilder;
    void skip(Hook h);
    bool wants(Hook h) const { return !(unwanted_ & static_cast<uint32_t>(h)); }
    // For the frame phases' lists: a class found once to leave a hook to the base leaves it in every
    // one of its components, those never run (an inactive one) included.
    bool listedFor(Hook h) const {
        return wants(h) && !(kinds_ && (kinds_->skipped & static_cast<uint32_t>(h)));
    }

    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool startQueued_ = false;
    bool destroyed_ = false;
    uint8_t readyIn_ = 0;  // bit per frame phase: on that phase's ready list
    uint32_t unwanted_ = 0;
    uint64_t order_ = 0;     // creation order, the dispatch order within a phase
    uint64_t listRank_ = 0;  // when the phase lists took it: its place in each of them
};

}  // namespace engine
