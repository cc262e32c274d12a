#include "engine/animation/LookAtMotor.h"

#include "engine/animation/AnimationModule.h"

namespace engine {

void LookAtMotor::onEnable() {
    if (auto* m = gameObject().engine().module<AnimationModule>()) m->add(*this);
}

void LookAtMotor::onDisable() {
    if (auto* m = gameObject().engine().module<AnimationModule>()) m->remove(*this);
}

void LookAtMotor::apply() {
    GameObject* t = target.get();
    if (!t) return;
    GameObject* h = head.get();
    Transform& bone = h ? h->transform() : transform();
    const Vec3 to = t->transform().position() - bone.position();
    // Looking at a point on the bone itself gives no direction: keep the last one.
    if (math::sqrMagnitude(to) < math::kEpsilon) return;
    const Quat q = math::lookRotation(to, math::kUp);
    if (math::angle(bone.rotation(), q) > 1e-4f) bone.setRotation(q);
}

}  // namespace engine
