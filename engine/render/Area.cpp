/*
 * Tests points against a turned and scaled box, and tells the AreaTrace module, where there is
 * one, when an area awakes or is switched.
 */
#include "engine/render/Area.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/AreaTrace.h"

namespace engine {

// Taking the point into local space accounts for rotation and scale; points on a face count as
// inside.
bool Area::contains(const Vec3& point) const {
    const Vec3 local = transform().inverseTransformPoint(point);
    return std::abs(local.x) <= size.x * 0.5f && std::abs(local.y) <= size.y * 0.5f &&
           std::abs(local.z) <= size.z * 0.5f;
}

// The absolute value keeps a mirrored, negative scale from giving a negative volume.
float Area::volume() const {
    const Vec3 scale = transform().lossyScale();
    return std::abs(size.x * scale.x * size.y * scale.y * size.z * scale.z);
}

void Area::awake() {
    if (auto* trace = gameObject().engine().module<AreaTrace>()) trace->add(*this);
}

void Area::onEnable() {
    if (auto* trace = gameObject().engine().module<AreaTrace>()) trace->switched();
}

void Area::onDisable() {
    if (auto* trace = gameObject().engine().module<AreaTrace>()) trace->switched();
}

}  // namespace engine
