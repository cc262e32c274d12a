#pragma once
// Small moves the creatures share: turning a heading, steering by spherical interpolation, and
// playing a clip or an animator state on an object that may be missing.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace game {

// Turns `t` about the vertical to face `point`; its tilt about the other two axes stays.
void faceHeading(engine::Transform& t, const engine::Vec3& point);
// Sets the yaw in degrees, keeping pitch and roll.
void setYaw(engine::Transform& t, float degrees);
// Interpolates the rotation toward looking at `point` with the height difference dropped.
void slerpTowardFlat(engine::Transform& t, const engine::Vec3& point, float factor);
// The clip `clip` on the clip player of `holder`, or the state on its animator.
void playClip(const engine::Ref<engine::GameObject>& holder, const std::string& clip);
void crossFadeClip(const engine::Ref<engine::GameObject>& holder, const std::string& clip);
void playState(const engine::Ref<engine::GameObject>& holder, const std::string& state);

}  // namespace game
