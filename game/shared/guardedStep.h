#pragma once
// One action of a component's step, run so that an unset scene reference in it is logged (once for
// each object and field) and the rest of the step still happens: a ladder without its climbing
// sound still climbs.
#include <utility>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace game {

template <class Fn>
void guardedStep(const engine::Component& owner, const char* where, Fn&& fn) {
    owner.gameObject().engine().guarded(&owner, where, std::forward<Fn>(fn));
}

// Switches `obj` on or off as one such action.
inline void switchGuarded(const engine::Component& owner, const char* where,
                          const engine::Ref<engine::GameObject>& obj, bool on) {
    guardedStep(owner, where, [&] { obj->setActive(on); });
}

// Switches `from` off and `to` on as one action: with either missing, neither changes. True when done.
inline bool swapGuarded(const engine::Component& owner, const char* where,
                        const engine::Ref<engine::GameObject>& from,
                        const engine::Ref<engine::GameObject>& to) {
    bool swapped = false;
    guardedStep(owner, where, [&] {
        engine::GameObject& off = *from;
        engine::GameObject& on = *to;
        off.setActive(false);
        on.setActive(true);
        swapped = true;
    });
    return swapped;
}

}  // namespace game
