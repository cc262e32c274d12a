/*
 * Replaces the Bullet world's walks over its whole object array with walks over shorter lists, so
 * that resting colliders cost little. Adding or removing an object marks the lists stale, and the
 * next pass that calls refresh() rebuilds them. The island manager then lets the library's full
 * passes run once for the new array before it takes the short ones. A collider that fell asleep
 * drops out of the bounds list, and woken() puts it back.
 */
#include "engine/physics/BodyPasses.h"

#include <BulletCollision/NarrowPhaseCollision/btPersistentManifold.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>
#include <LinearMath/btAlignedAllocator.h>
#include <algorithm>

namespace engine::physics {

namespace {
// Rigid bodies never count as still, even static ones, so the island passes must test each walked
// object's kind again.
bool still(const btCollisionObject& o) {
    return !btRigidBody::upcast(&o) && o.isStaticOrKinematicObject();
}
// The lists are filled in array order, which makes them sorted by this and lets woken() search by
// halves.
bool before(const btCollisionObject* a, const btCollisionObject* b) {
    return a->getWorldArrayIndex() < b->getWorldArrayIndex();
}
}  // namespace

// The island passes over the walked objects only. A still collider's marks (no island, no solver
// body, a whole hit fraction) are the same after every step, and nothing else writes them: they
// are given by the library's own full passes once after the array changes.
class BodyPassWorld::Islands : public btSimulationIslandManager {
public:
    explicit Islands(BodyPassWorld& w) : world_(w) {}

    void updateActivationState(btCollisionWorld* colWorld, btDispatcher* dispatcher) override {
        world_.refresh();
        if (!world_.marked_ || colWorld != &world_) {
            btSimulationIslandManager::updateActivationState(colWorld, dispatcher);
            return;
        }
        int index = 0;
        for (btCollisionObject* o : world_.walked_) {
            // Tags double as union-find element numbers, so they run without gaps: a dynamic, a
            // static and a dynamic body give 0, none, 1, and two elements.
            if (!o->isStaticOrKinematicObject()) o->setIslandTag(index++);
            o->setCompanionId(-1);
            o->setHitFraction(btScalar(1.));
        }
        initUnionFind(index);
        findUnions(dispatcher, colWorld);
    }

    void storeIslandActivationState(btCollisionWorld* colWorld) override {
        if (!world_.marked_ || colWorld != &world_) {
            btSimulationIslandManager::storeIslandActivationState(colWorld);
            // Both full passes have now run on this array, so the next step may skip the still
            // colliders.
            world_.marked_ = colWorld == &world_;
            return;
        }
        // Must count just as updateActivationState did, or an object would read another's element.
        int index = 0;
        for (btCollisionObject* o : world_.walked_) {
            if (!o->isStaticOrKinematicObject()) {
                o->setIslandTag(getUnionFind().find(index));
                // Bullet's island building reads this field as a position in the world's full
                // array, so an index into walked_ would pick the wrong object.
                getUnionFind().getElement(index).m_sz = o->getWorldArrayIndex();
                o->setCompanionId(-1);
                ++index;
            } else {
                o->setIslandTag(-1);
                o->setCompanionId(-2);
            }
        }
    }

private:
    BodyPassWorld& world_;
};

BodyPassWorld::BodyPassWorld(btDispatcher* dispatcher, btBroadphaseInterface* broadphase,
                             btConstraintSolver* solver, btCollisionConfiguration* config)
    : btDiscreteDynamicsWorld(dispatcher, broadphase, solver, config),
      islands_(std::make_unique<Islands>(*this)) {
    // The library made its own manager as it allocates: let it go the same way.
    if (m_ownsIslandManager) {
        m_islandManager->~btSimulationIslandManager();
        btAlignedFree(m_islandManager);
    }
    // The unique_ptr owns the manager; with the flag cleared, the base destructor doesn't free it
    // a second time.
    m_islandManager = islands_.get();
    m_ownsIslandManager = false;
}

BodyPassWorld::~BodyPassWorld() = default;

void BodyPassWorld::woken(btCollisionObject& object) {
    if (stale_) return;  // the next refresh looks at it
    const int at = object.getWorldArrayIndex();
    // The stored index may belong to another world or to none, so the slot must hold this very
    // object.
    if (at < 0 || at >= m_collisionObjects.size() || m_collisionObjects[at] != &object) return;
    const auto it = std::lower_bound(awake_.begin(), awake_.end(), &object, before);
    if (it == awake_.end() || *it != &object) awake_.insert(it, &object);
}

void BodyPassWorld::addCollisionObject(btCollisionObject* object, int group, int mask) {
    stale_ = true;
    btDiscreteDynamicsWorld::addCollisionObject(object, group, mask);
}
// Bullet fills the gap with the array's last object, which changes that one's index and so breaks
// the lists' order.
void BodyPassWorld::removeCollisionObject(btCollisionObject* object) {
    stale_ = true;
    btDiscreteDynamicsWorld::removeCollisionObject(object);
}
void BodyPassWorld::addRigidBody(btRigidBody* body) {
    stale_ = true;
    btDiscreteDynamicsWorld::addRigidBody(body);
}
void BodyPassWorld::addRigidBody(btRigidBody* body, int group, int mask) {
    stale_ = true;
    btDiscreteDynamicsWorld::addRigidBody(body, group, mask);
}
// Bullet's version goes straight to btCollisionWorld's removal, past the override above, so the
// lists are marked here too.
void BodyPassWorld::removeRigidBody(btRigidBody* body) {
    stale_ = true;
    btDiscreteDynamicsWorld::removeRigidBody(body);
}

void BodyPassWorld::refresh() {
    if (!stale_) return;
    stale_ = false;
    marked_ = false;
    walked_.clear();
    bodies_.clear();
    awake_.clear();
    for (int i = 0; i < m_collisionObjects.size(); ++i) {
        btCollisionObject* o = m_collisionObjects[i];
        btRigidBody* body = btRigidBody::upcast(o);
        if (body) bodies_.push_back(body);
        if (!still(*o)) walked_.push_back(o);
        // Bodies are listed even when asleep, so waking one needs no call to woken().
        if (body || o->getActivationState() != ISLAND_SLEEPING) awake_.push_back(o);
    }
}

void BodyPassWorld::updateAabbs() {
    // Bullet has this flag on by default; the short list is used once it is turned off.
    if (getForceUpdateAllAabbs()) {
        btDiscreteDynamicsWorld::updateAabbs();
        return;
    }
    refresh();
    size_t kept = 0;
    for (btCollisionObject* o : awake_) {
        const bool active = o->isActive();
        if (active) updateSingleAabb(o);
        // A collider asleep leaves the list until it is woken again.
        if (active || btRigidBody::upcast(o)) awake_[kept++] = o;
    }
    // Compacting in place kept the order, so the list is still sorted for woken().
    awake_.resize(kept);
}

void BodyPassWorld::updateSingleAabb(btCollisionObject* object, const btVector3& shapeMin,
                                     const btVector3& shapeMax) {
    const btVector3 threshold(gContactBreakingThreshold, gContactBreakingThreshold,
                              gContactBreakingThreshold);
    const btVector3 lo = shapeMin - threshold, hi = shapeMax + threshold;
    // A rigid body's bounds may take in its swept pose, and bounds near the size the library
    // refuses are its own to judge: those go the library's way.
    if (object->getInternalType() == btCollisionObject::CO_RIGID_BODY || !object->getBroadphaseHandle() ||
        (!object->isStaticObject() && (hi - lo).length2() >= btScalar(1e11))) {
        updateSingleAabb(object);
        return;
    }
    m_broadphasePairCache->setAabb(object->getBroadphaseHandle(), lo, hi, m_dispatcher1);
}

void BodyPassWorld::saveKinematicState(btScalar timeStep) {
    refresh();
    // The kind and the activation state can change without the array changing, so they are tested
    // at each call rather than when the list is built.
    for (btRigidBody* body : bodies_)
        if (body->getActivationState() != ISLAND_SLEEPING && body->isKinematicObject())
            body->saveKinematicState(timeStep);
}

}  // namespace engine::physics
