/*
 * Turns creatures and starts their clips or animator states, keeping no state of its own between
 * calls.
 */
#include "game/hunters/CreatureSteps.h"

#include <cmath>

#include "engine/animation/Animation.h"
#include "engine/animation/Animator.h"
#include "engine/math/Math.h"

namespace game {

namespace math = engine::math;

void faceHeading(engine::Transform& t, const engine::Vec3& point) {
    const engine::Vec3 d = point - t.position();
    // Straight above or below there is no heading: atan2(0, 0) gives 0 and would snap the creature
    // to yaw 0. Otherwise an offset of x 1, z 1 gives 45 degrees.
    if (std::abs(d.x) < math::kEpsilon && std::abs(d.z) < math::kEpsilon) return;
    setYaw(t, std::atan2(d.x, d.z) * math::kRad2Deg);
}

void setYaw(engine::Transform& t, float degrees) {
    const engine::Vec3 e = t.eulerAngles();
    t.setEulerAngles({e.x, degrees, e.z});
}

void slerpTowardFlat(engine::Transform& t, const engine::Vec3& point, float factor) {
    engine::Vec3 d = point - t.position();
    d.y = 0.0f;
    // A point at the creature's own x and z leaves no direction to look along, so the rotation
    // stays as it is.
    if (math::sqrMagnitude(d) < math::kEpsilon) return;
    t.setRotation(math::slerp(t.rotation(), math::lookRotation(d), factor));
}

void playClip(const engine::Ref<engine::GameObject>& holder, const std::string& clip) {
    holder->get<engine::Animation>()->play(clip);
}

void crossFadeClip(const engine::Ref<engine::GameObject>& holder, const std::string& clip) {
    holder->get<engine::Animation>()->crossFade(clip);
}

void playState(const engine::Ref<engine::GameObject>& holder, const std::string& state) {
    holder->get<engine::Animator>()->play(state);
}

}  // namespace game
