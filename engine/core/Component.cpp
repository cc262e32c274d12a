/*
 * Gives each C++ type asked about a small number and each concrete component class one shared
 * table, and passes a behaviour's routines and delayed calls to its engine's scheduler. When a
 * base hook runs it calls skip, which notes on the component, and on its class's table once that
 * is known, that the hook is unwanted. Requests that need the engine go through the owner, so a
 * behaviour without one starts nothing. Destroyed behaviours start nothing new either, but can
 * still stop and cancel.
 */
#include "engine/core/Component.h"

#include <memory>
#include <typeindex>
#include <unordered_map>

#include "engine/content/Registry.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace engine {

namespace detail {
// Keys count up from 0 without gaps because they index KindTable::isA directly.
uint32_t newTypeKey() {
    static uint32_t next = 0;
    return next++;
}
KindTable& kindTableOf(const std::type_info& concrete) {
    // Never freed: components of every engine point here, and classes do not go away.
    static std::unordered_map<std::type_index, std::unique_ptr<KindTable>> tables;
    // The first request for a class inserts a null pointer, filled just below; later requests get
    // the same table.
    auto& t = tables[std::type_index(concrete)];
    if (!t) t = std::make_unique<KindTable>();
    return *t;
}
}  // namespace detail

// An override that calls its base version lands here too, and so marks its own hook unwanted.
void Behaviour::skip(Hook h) {
    const auto bit = static_cast<uint32_t>(h);
    if (unwanted_ & bit) return;
    unwanted_ |= bit;
    // Still null before the first as<T>(); until then only this component remembers the hook. For
    // Update the bit is 1 << 5, so a mask of 0 becomes 32.
    if (kinds_) kinds_->skipped |= bit;
    if (owner_) owner_->hooksChanged();
}

const char* hookName(Hook h) {
    switch (h) {
        case Hook::Awake:
            return "awake";
        case Hook::OnEnable:
            return "onEnable";
        case Hook::OnDisable:
            return "onDisable";
        case Hook::Start:
            return "start";
        case Hook::FixedUpdate:
            return "fixedUpdate";
        case Hook::Update:
            return "update";
        case Hook::LateUpdate:
            return "lateUpdate";
        case Hook::TriggerEnter:
            return "onTriggerEnter";
        case Hook::TriggerStay:
            return "onTriggerStay";
        case Hook::TriggerExit:
            return "onTriggerExit";
        case Hook::CollisionEnter:
            return "onCollisionEnter";
        case Hook::CollisionStay:
            return "onCollisionStay";
        case Hook::CollisionExit:
            return "onCollisionExit";
        case Hook::ControllerHit:
            return "onControllerColliderHit";
        case Hook::ParticleHit:
            return "onParticleCollision";
        case Hook::ApplicationPause:
            return "onApplicationPause";
        case Hook::SceneLoaded:
            return "onSceneLoaded";
        case Hook::Destroy:
            return "onDestroy";
    }
    // Reached only by a value that is no single hook, such as two bits combined.
    return "?";
}

Transform& Component::transform() const {
    return owner_->transform();
}

const std::string& Component::typeName() const {
    static const std::string unregistered = "(unregistered component)";
    return type_ ? type_->name : unregistered;
}

// A copy starts its own life: nothing of the original's lifecycle carries over.
Behaviour::Behaviour(const Behaviour& o) : Component(o), enabled_(o.enabled_) {}

bool Behaviour::isActiveAndEnabled() const {
    return enabled_ && !destroyed_ && owner_ && owner_->activeInHierarchy();
}

void Behaviour::setEnabled(bool on) {
    // Setting the same value again must not reach the engine as a change.
    if (on == enabled_) return;
    enabled_ = on;
    if (owner_) owner_->engine().behaviourEnabledChanged(*this, on);
}

RoutineId Behaviour::startRoutine(Routine r) {
    // An id of 0 means that nothing was started.
    if (!owner_ || destroyed_) return 0;
    return owner_->engine().scheduler().start(std::move(r), *owner_, this);
}

void Behaviour::stopRoutine(RoutineId id) {
    if (owner_) owner_->engine().scheduler().stop(id);
}

void Behaviour::stopAllRoutines() {
    if (owner_) owner_->engine().scheduler().stopStartedBy(*this);
}

void Behaviour::invoke(const std::string& op, float delay) {
    if (owner_ && !destroyed_) owner_->engine().scheduler().invoke(*this, op, delay, 0.0f, false);
}

void Behaviour::invokeRepeating(const std::string& op, float delay, float period) {
    if (owner_ && !destroyed_) owner_->engine().scheduler().invoke(*this, op, delay, period, true);
}

void Behaviour::cancelInvoke(const std::string& op) {
    if (owner_) owner_->engine().scheduler().cancelInvoke(*this, op);
}

bool Behaviour::isInvoking(const std::string& op) const {
    return owner_ && owner_->engine().scheduler().isInvoking(*this, op);
}

}  // namespace engine
