/*
 * Forwards free-function queries to the current engine's NavigationWorld, looked up on each call,
 * and gives an empty result when either is absent.
 */
#include "engine/navigation/Navigation.h"

#include "engine/core/Engine.h"

namespace engine {

std::optional<NavMeshHit> samplePosition(const Vec3& point, float radius) {
    Engine* e = Engine::current();
    NavigationWorld* w = e ? e->module<NavigationWorld>() : nullptr;
    if (!w) return std::nullopt;
    return w->samplePosition(point, radius);
}

std::optional<NavMeshPath> calculatePath(const Vec3& from, const Vec3& to) {
    Engine* e = Engine::current();
    NavigationWorld* w = e ? e->module<NavigationWorld>() : nullptr;
    if (!w) return std::nullopt;
    // Unlike samplePosition, this first flushes pending obstacle carving, so it may rebuild tiles
    // and raise the mesh version.
    return w->calculatePath(from, to);
}

void installNavigation(Engine& e) {
    e.addModule<NavigationWorld>(e);
    e.registry().add<NavMeshAgent>("NavMeshAgent");
    e.registry().add<NavMeshObstacle>("NavMeshObstacle");
}

}  // namespace engine
