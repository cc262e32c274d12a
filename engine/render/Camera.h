#pragma once
// A perspective camera as state, and the ray through a screen point. The screen's size is the
// input module's; screen points are pixels from the bottom-left corner.
#include "engine/content/Registry.h"
#include "engine/core/Component.h"
#include "engine/math/Math.h"

namespace engine {

struct Ray {
    Vec3 origin{0.0f};
    Vec3 direction{0.0f, 0.0f, 1.0f};  // unit length
    Vec3 point(float distance) const { return origin + direction * distance; }
};

// A camera's pose and lens at one moment, for placing many points in its view at the cost of one.
struct CameraView {
    Vec3 position{0.0f};
    Quat inverseRotation{1, 0, 0, 0};
    float tanHalfX = 1.0f, tanHalfY = 1.0f;
    // As Camera::worldToViewportPoint.
    Vec3 toViewport(const Vec3& point) const;
};

class Camera : public Behaviour {
public:
    float fieldOfView = 60.0f;  // vertical, degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;

    // From the near plane through the screen point.
    Ray screenPointToRay(Vec2 screenPoint) const;
    // Where a world point falls in the view: x and y 0 to 1 across the screen from its bottom-left
    // corner, z its distance ahead along the view (negative behind the camera).
    Vec3 worldToViewportPoint(const Vec3& point) const { return view().toViewport(point); }
    CameraView view() const;
    // The screen's width over its height.
    float aspect() const;

    // The first enabled camera on a shown object tagged "MainCamera".
    static Ref<Camera> main();
    // The same, by a walk over every object.
    static Ref<Camera> findMain();

    static void describe(Schema<Camera>& s) {
        s.field("fieldOfView", &Camera::fieldOfView)
            .field("nearClipPlane", &Camera::nearClipPlane)
            .field("farClipPlane", &Camera::farClipPlane);
    }

protected:
    void awake() override;
};

}  // namespace engine
