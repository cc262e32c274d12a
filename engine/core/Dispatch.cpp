/*
 * Hands contact, controller and particle reports to single behaviours and tells which hooks an
 * object would hear. Each report goes through run, which drops it if the behaviour does not want
 * the hook or is destroyed, and otherwise passes the call to the engine's guarded under the hook's
 * name.
 */
#include "engine/core/Dispatch.h"

#include "engine/core/Engine.h"

namespace engine {

namespace {
template <class Fn>
void run(Behaviour& b, Hook h, Fn&& fn) {
    if (!Dispatch::wants(b, h)) return;
    b.gameObject().engine().guarded(&b, hookName(h), std::forward<Fn>(fn));
}
}  // namespace

bool Dispatch::anyWants(const GameObject& obj, Hook h) {
    for (const auto& c : obj.components())
        if (const Behaviour* b = behaviourOf(c.get()); b && wants(*b, h)) return true;
    return false;
}

uint32_t Dispatch::hooksWanted(const GameObject& obj) {
    uint32_t wanted = 0;
    // unwanted_ has a bit set for each hook not wanted, so its complement is merged in: an
    // unwanted_ of 0b101 adds bit 1 and every bit from 3 up, even bits that name no hook.
    for (const auto& c : obj.components())
        if (const Behaviour* b = behaviourOf(c.get()); b && !b->destroyed_) wanted |= ~b->unwanted_;
    return wanted;
}

void Dispatch::triggerEnter(Behaviour& b, Collider& o) {
    run(b, Hook::TriggerEnter, [&] { b.onTriggerEnter(o); });
}
void Dispatch::triggerStay(Behaviour& b, Collider& o) {
    run(b, Hook::TriggerStay, [&] { b.onTriggerStay(o); });
}
void Dispatch::triggerExit(Behaviour& b, Collider& o) {
    run(b, Hook::TriggerExit, [&] { b.onTriggerExit(o); });
}
void Dispatch::collisionEnter(Behaviour& b, const Collision& c) {
    run(b, Hook::CollisionEnter, [&] { b.onCollisionEnter(c); });
}
void Dispatch::collisionStay(Behaviour& b, const Collision& c) {
    run(b, Hook::CollisionStay, [&] { b.onCollisionStay(c); });
}
void Dispatch::collisionExit(Behaviour& b, const Collision& c) {
    run(b, Hook::CollisionExit, [&] { b.onCollisionExit(c); });
}
void Dispatch::controllerHit(Behaviour& b, const ControllerColliderHit& h) {
    run(b, Hook::ControllerHit, [&] { b.onControllerColliderHit(h); });
}
void Dispatch::particleHit(Behaviour& b, GameObject& o) {
    run(b, Hook::ParticleHit, [&] { b.onParticleCollision(o); });
}

}  // namespace engine
