#pragma once
// What both hunters' eyes share: the sight values by difficulty, the dark-zone values and the
// line toward one point on the player.
#include <optional>

#include "engine/core/GameObject.h"
#include "engine/math/Math.h"

namespace game {

struct SightValues {
    float seeAngle;  // half-angle of the cone, degrees
    float seeRange;  // compared with the squared distance
};
// By "DifficultyData"; none for values outside the table (the scene's values stay).
std::optional<SightValues> sightValues(int difficulty);
// While the player hides in a dark zone.
inline constexpr SightValues kShadowSight{45.0f, 65.0f};

enum class SightLine { Nothing, Blocked, Reached };
// A line from `from` to `point` against every layer but the sight-ignored one. Reached when the
// first thing hit carries the point's name (names, not objects, are compared).
SightLine castSightLine(const engine::Vec3& from, const engine::GameObject& point);

}  // namespace game
