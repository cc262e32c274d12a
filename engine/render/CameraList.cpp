#include "engine/render/CameraList.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"

namespace engine {

void CameraList::add(Camera& c) {
    for (const auto& r : cameras_)
        if (r.get() == &c) return;
    cameras_.emplace_back(&c);
}

Ref<Camera> CameraList::main() {
    std::erase_if(cameras_, [](const Ref<Camera>& r) { return !r; });
    Ref<Camera> found;
    for (const auto& r : cameras_) {
        const GameObject& o = r->gameObject();
        if (!r->enabled() || !o.activeInHierarchy() || o.destroyed() || o.tag != "MainCamera") continue;
        // The walk meets objects in creation order; cameras of one object wake, and join the
        // list, in the order of its components, as the walk meets them.
        if (!found || o.creationOrder() < found->gameObject().creationOrder()) found = r;
    }
    return found;
}

}  // namespace engine
