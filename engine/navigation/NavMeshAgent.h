#pragma once
// An agent that walks its object over the nav mesh. Settings are plain fields; the path and
// the steering live in the navigation module, so a copy of a template copies settings only.
#include <memory>

#include "engine/content/Registry.h"
#include "engine/core/Component.h"
#include "engine/math/Math.h"

namespace engine {

struct NavAgentState;

class NavMeshAgent : public Behaviour {
public:
    float speed = 3.5f;           // metres per second; 0 stands still at once
    float acceleration = 8.0f;    // metres per second squared, for speeding up and braking
    float angularSpeed = 120.0f;  // degrees per second, while rotation updating is on
    float stoppingDistance = 0.0f;
    bool updateRotation = true;     // turn the object toward where it walks
    bool obstacleAvoidance = true;  // steer round other agents and obstacles
    bool isStopped = false;         // holds still, keeping the path

    // Reported by the module at every step. A velocity written in between is taken as the
    // current velocity; writes to the others are overwritten.
    Vec3 velocity{0.0f};
    Vec3 destination{0.0f};          // the last goal, moved onto the mesh
    float remainingDistance = 0.0f;  // along the path, to its end (a partial path's end too)
    bool hasPath = false;            // false again once the end of the path is reached
    bool pathPending = false;        // planning is synchronous, so this stays false
    bool pathComplete = false;       // the last plan reaches the goal (false: partial, or none)

    NavMeshAgent();
    NavMeshAgent(const NavMeshAgent& o);
    ~NavMeshAgent() override;

    // Plans at once from where the agent stands; a goal off the mesh goes to the nearest
    // polygon. False when the agent is not on a mesh or no mesh is near the goal.
    bool setDestination(const Vec3& target);
    // Moves the agent onto the mesh at `position` and drops its path. False (and nothing
    // moves) when no mesh is near or the agent is not active.
    bool warp(const Vec3& position);
    void resetPath();
    bool isOnNavMesh() const;

    static void describe(Schema<NavMeshAgent>& s) {
        s.field("speed", &NavMeshAgent::speed)
            .field("acceleration", &NavMeshAgent::acceleration)
            .field("angularSpeed", &NavMeshAgent::angularSpeed)
            .field("stoppingDistance", &NavMeshAgent::stoppingDistance)
            .field("updateRotation", &NavMeshAgent::updateRotation)
            .field("obstacleAvoidance", &NavMeshAgent::obstacleAvoidance)
            .field("isStopped", &NavMeshAgent::isStopped)
            .op("setDestination", &NavMeshAgent::setDestinationOp)
            .op("warp", &NavMeshAgent::warpOp)
            .op("resetPath", &NavMeshAgent::resetPath);
    }

protected:
    void onEnable() override;
    void onDisable() override;

private:
    friend class NavigationWorld;
    void setDestinationOp(const Vec3& target) { setDestination(target); }
    void warpOp(const Vec3& position) { warp(position); }

    std::unique_ptr<NavAgentState> state_;  // never copied: a copy starts off the mesh
};

}  // namespace engine
