#pragma once
// A dynamics world whose per-object passes of each step (bounds, islands, kinematic state) walk
// only the objects they can change. The library walks every collision object each step; in a
// house most of them are still colliders (static, or a kinematic collider of its own), which
// those passes leave as they were. Bodies and woken colliders are walked in the world's own
// array order, so every bound and island comes out as the library's walk makes it.
//
// What it relies on: a collider that is not a rigid body gets its collision flags before it is
// added (or is taken out and added again to change them), and one that sleeps is woken through
// `woken` (the library itself never wakes a static or kinematic collider unforced).
#include <BulletCollision/CollisionDispatch/btSimulationIslandManager.h>
#include <BulletDynamics/Dynamics/btDiscreteDynamicsWorld.h>
#include <memory>
#include <vector>

namespace engine::physics {

class BodyPassWorld : public btDiscreteDynamicsWorld {
public:
    BodyPassWorld(btDispatcher* dispatcher, btBroadphaseInterface* broadphase, btConstraintSolver* solver,
                  btCollisionConfiguration* config);
    ~BodyPassWorld() override;

    // A collider that slept is awake now (its activation state was set): its bounds are redone
    // from the next step on, while it stays awake.
    void woken(btCollisionObject& object);

    // The same defaults as the library's world.
    void addCollisionObject(btCollisionObject* object, int group = btBroadphaseProxy::StaticFilter,
                            int mask = btBroadphaseProxy::AllFilter ^
                                       btBroadphaseProxy::StaticFilter) override;
    void removeCollisionObject(btCollisionObject* object) override;
    void addRigidBody(btRigidBody* body) override;
    void addRigidBody(btRigidBody* body, int group, int mask) override;
    void removeRigidBody(btRigidBody* body) override;

    void updateAabbs() override;

    using btDiscreteDynamicsWorld::updateSingleAabb;
    // The same update, from the bounds of the object's shape where it stands (what `getAabb` at
    // its world transform gives), which the caller has worked out already.
    void updateSingleAabb(btCollisionObject* object, const btVector3& shapeMin, const btVector3& shapeMax);

protected:
    void saveKinematicState(btScalar timeStep) override;

private:
    class Islands;
    friend class Islands;

    // Worked out again after any change to the array of collision objects.
    void refresh();

    bool stale_ = true;
    // Every object the island passes must walk (rigid bodies, and any collider that is neither
    // static nor kinematic), in array order.
    std::vector<btCollisionObject*> walked_;
    std::vector<btRigidBody*> bodies_;  // the rigid bodies, in array order
    // What may be awake, in array order: the rigid bodies, and the colliders awake when last
    // looked at or woken since. A collider found asleep at a step's bounds leaves it.
    std::vector<btCollisionObject*> awake_;
    // Whether the still colliders have had the island passes' marks since the array last changed.
    bool marked_ = false;
    std::unique_ptr<Islands> islands_;
};

}  // namespace engine::physics
