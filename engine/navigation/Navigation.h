#pragma once
// Everything game code uses of navigation: agents, obstacles and the nearest mesh point.
#include <optional>

#include "engine/math/Math.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "engine/navigation/NavigationWorld.h"

namespace engine {

class Engine;

// The nearest mesh point within `radius` of `point` on the current engine's mesh, over all
// areas; none when there is no mesh point that close (or no mesh).
std::optional<NavMeshHit> samplePosition(const Vec3& point, float radius);

// The way over the current engine's mesh from `from` to `to`; none without a mesh or with an end
// off it.
std::optional<NavMeshPath> calculatePath(const Vec3& from, const Vec3& to);

// Adds the navigation module and registers NavMeshAgent and NavMeshObstacle.
void installNavigation(Engine& e);

}  // namespace engine
