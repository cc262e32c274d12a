#include "engine/render/Camera.h"

#include <cmath>

#include "engine/core/Api.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"

namespace engine {

Ray Camera::screenPointToRay(Vec2 p) const {
    const InputModule* in = gameObject().engine().module<InputModule>();
    const Vec2 screen = in ? in->screenSize() : Vec2(1920.0f, 1080.0f);
    const float tanHalf = std::tan(fieldOfView * 0.5f * math::kDeg2Rad);
    const float aspect = screen.x / screen.y;
    // Camera space: x right, y up, z forward.
    const Vec3 local((2.0f * p.x / screen.x - 1.0f) * tanHalf * aspect,
                     (2.0f * p.y / screen.y - 1.0f) * tanHalf, 1.0f);
    const Transform& t = transform();
    Ray r;
    r.direction = math::normalized(t.rotation() * local);
    r.origin = t.position() + t.rotation() * (local * nearClipPlane);
    return r;
}

Ref<Camera> Camera::main() {
    for (const auto& o : current().findAllWithTag("MainCamera"))
        for (const auto& c : o->getAll<Camera>())
            if (c->enabled()) return c;
    return {};
}

}  // namespace engine
