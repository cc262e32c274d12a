#pragma once
// How engine modules call the lifecycle hooks of behaviours. Each call runs inside the callback
// boundary (a missing reference is logged once per site and the caller goes on), and only when the
// behaviour's class overrides the hook. Contact and controller-hit reports reach disabled
// behaviours too, as the contract says; the caller decides which objects to report to.
#include "engine/core/Component.h"

namespace engine {

class Dispatch {
public:
    static void triggerEnter(Behaviour& b, Collider& other);
    static void triggerStay(Behaviour& b, Collider& other);
    static void triggerExit(Behaviour& b, Collider& other);
    static void collisionEnter(Behaviour& b, const Collision& c);
    static void collisionStay(Behaviour& b, const Collision& c);
    static void collisionExit(Behaviour& b, const Collision& c);
    static void controllerHit(Behaviour& b, const ControllerColliderHit& hit);
    static void particleHit(Behaviour& b, GameObject& other);
    static bool wants(const Behaviour& b, Hook h) { return b.wants(h) && !b.destroyed_; }

    // Every behaviour on `obj` (in order), for the reports above.
    template <class Fn>
    static void toObject(GameObject& obj, Fn&& fn);
    // Whether some behaviour on `obj` would hear hook `h`.
    static bool anyWants(const GameObject& obj, Hook h);
    // The hooks (bits of Hook) some behaviour on `obj` would hear, all at once.
    static uint32_t hooksWanted(const GameObject& obj);
    // The component as a behaviour, or null; answered once per class, without a type search.
    static Behaviour* behaviourOf(Component* c) { return c ? c->as<Behaviour>() : nullptr; }
};

}  // namespace engine

#include "engine/core/GameObject.h"

namespace engine {
template <class Fn>
void Dispatch::toObject(GameObject& obj, Fn&& fn) {
    const auto& comps = obj.components();
    for (size_t i = 0; i < comps.size(); ++i)
        if (auto* b = behaviourOf(comps[i].get())) fn(*b);
}
}  // namespace engine
