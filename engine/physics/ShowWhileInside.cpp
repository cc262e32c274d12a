#include "engine/physics/ShowWhileInside.h"

#include "engine/physics/Collider.h"

namespace engine {

void ShowWhileInside::onTriggerEnter(Collider& other) {
    show(other, true);
}

void ShowWhileInside::onTriggerExit(Collider& other) {
    show(other, false);
}

void ShowWhileInside::show(const Collider& other, bool on) {
    if (!otherTag.empty() && other.gameObject().tag != otherTag) return;
    // An object that is gone is skipped; the others still follow the collider.
    for (const Ref<GameObject>& o : objects)
        if (o) o->setActive(on);
}

}  // namespace engine
