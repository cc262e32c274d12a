/*
 * Converts between screen points and world space from the camera's transform and vertical field of
 * view, and finds the main camera through CameraList or, without that module, by tag.
 */
#include "engine/render/Camera.h"

#include <cmath>

#include "engine/core/Api.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/render/CameraList.h"

namespace engine {

namespace {
// Without an input module a 1920 by 1080 screen is assumed, so aspect and rays still work.
Vec2 screenOf(const Camera& c) {
    const InputModule* in = c.gameObject().engine().module<InputModule>();
    return in ? in->screenSize() : Vec2(1920.0f, 1080.0f);
}
}  // namespace

float Camera::aspect() const {
    const Vec2 screen = screenOf(*this);
    return screen.x / screen.y;
}

Ray Camera::screenPointToRay(Vec2 p) const {
    const Vec2 screen = screenOf(*this);
    const float tanHalf = std::tan(fieldOfView * 0.5f * math::kDeg2Rad);
    // Camera space: x right, y up, z forward.
    const Vec3 local((2.0f * p.x / screen.x - 1.0f) * tanHalf * aspect(),
                     (2.0f * p.y / screen.y - 1.0f) * tanHalf, 1.0f);
    const Transform& t = transform();
    Ray r;
    r.direction = math::normalized(t.rotation() * local);
    // local has a depth of exactly 1 before normalizing, so this scale puts the origin on the near
    // plane.
    r.origin = t.position() + t.rotation() * (local * nearClipPlane);
    return r;
}

CameraView Camera::view() const {
    const Transform& t = transform();
    const float tanHalf = std::tan(fieldOfView * 0.5f * math::kDeg2Rad);
    return {t.position(), glm::inverse(t.rotation()), tanHalf * aspect(), tanHalf};
}

Vec3 CameraView::toViewport(const Vec3& point) const {
    const Vec3 local = inverseRotation * (point - position);
    // A point level with the camera has no projection; it gets the centre, and z tells it apart.
    // Behind the camera the negative z mirrors x and y, so callers should check z first.
    if (std::abs(local.z) < 1e-6f) return Vec3(0.5f, 0.5f, local.z);
    const float x = local.x / (local.z * tanHalfX);
    const float y = local.y / (local.z * tanHalfY);
    return Vec3(0.5f + 0.5f * x, 0.5f + 0.5f * y, local.z);
}

void Camera::awake() {
    if (auto* list = gameObject().engine().module<CameraList>()) list->add(*this);
}

Ref<Camera> Camera::main() {
    if (auto* list = current().module<CameraList>()) return list->main();
    return findMain();
}

// Takes the first match in the order the tag search returns, or an empty Ref.
Ref<Camera> Camera::findMain() {
    for (const auto& o : current().findAllWithTag("MainCamera"))
        for (const auto& c : o->getAll<Camera>())
            if (c->enabled()) return c;
    return {};
}

}  // namespace engine
