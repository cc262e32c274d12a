/*
 * Passes an agent's calls on to the navigation module of its engine, with the component itself as
 * the key. Enabling adds the agent there and disabling removes it; when the engine has no such
 * module, the calls do nothing or return false.
 */
#include "engine/navigation/NavMeshAgent.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/navigation/NavAgentState.h"
#include "engine/navigation/NavigationWorld.h"

namespace engine {

namespace {
NavigationWorld* worldOf(const Component& c) {
    return c.gameObject().engine().module<NavigationWorld>();
}
}  // namespace

NavMeshAgent::NavMeshAgent() = default;

// Lists the settings by hand, so a new one must be added here; the reported fields return to their
// defaults.
NavMeshAgent::NavMeshAgent(const NavMeshAgent& o)
    : Behaviour(o),
      speed(o.speed),
      acceleration(o.acceleration),
      angularSpeed(o.angularSpeed),
      stoppingDistance(o.stoppingDistance),
      updateRotation(o.updateRotation),
      obstacleAvoidance(o.obstacleAvoidance),
      isStopped(o.isStopped) {}

// Defined here because unique_ptr needs the complete NavAgentState to delete it.
NavMeshAgent::~NavMeshAgent() = default;

void NavMeshAgent::onEnable() {
    if (auto* w = worldOf(*this)) w->add(*this);
}

void NavMeshAgent::onDisable() {
    if (auto* w = worldOf(*this)) w->remove(*this);
}

bool NavMeshAgent::setDestination(const Vec3& target) {
    auto* w = worldOf(*this);
    return w && w->plan(*this, target);
}

bool NavMeshAgent::warp(const Vec3& position) {
    auto* w = worldOf(*this);
    return w && w->warp(*this, position);
}

void NavMeshAgent::resetPath() {
    if (auto* w = worldOf(*this)) w->resetPath(*this);
}

bool NavMeshAgent::isOnNavMesh() const {
    return state_ && state_->registered && state_->placed;
}

}  // namespace engine
