/*
 * Decides trigger overlaps cheaply and leaves all other work to Bullet. The create functions that
 * registerOn places in the dispatcher hand solid pairs straight to Bullet's algorithm and wrap the
 * rest in TriggerPairAlgorithm. That algorithm proposes points with towardsInside, judges them
 * with insideBy, and on success writes one contact; otherwise Bullet's algorithm runs into the
 * same manifold. The dispatcher holds the create functions by pointer and the algorithms by
 * reference, so TriggerPairs must outlive both and stay at one address.
 */
#include "engine/physics/TriggerPairs.h"

#include <BulletCollision/CollisionDispatch/btBoxBoxCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCollisionDispatcher.h>

#include <algorithm>
#include <new>

namespace engine::physics {

// Shrinks the shape by `room` in its own frame and tests the point against what is left: a sphere
// of radius 0.5 with room 0.01 accepts distances up to 0.49.
bool insideBy(const btCollisionShape& shape, const btTransform& pose, const btVector3& point, btScalar room,
              HullPlanes planes) {
    // The planes and dimensions below are used unscaled, so a scaled shape gets no verdict here
    // and its pair falls to Bullet's algorithm.
    if (shape.getLocalScaling() != btVector3(1, 1, 1)) return false;
    const btVector3 p = pose.invXform(point);
    switch (shape.getShapeType()) {
        case SPHERE_SHAPE_PROXYTYPE:
            return p.length() <= static_cast<const btSphereShape&>(shape).getRadius() - room;
        case CAPSULE_SHAPE_PROXYTYPE: {
            const auto& capsule = static_cast<const btCapsuleShape&>(shape);
            btVector3 onSegment(0, 0, 0);
            const int axis = capsule.getUpAxis();
            // The nearest point on the segment between the cap centres: with a half height of 0.5,
            // a point at 0.8 along the axis is measured from 0.5.
            onSegment[axis] = std::clamp(p[axis], -capsule.getHalfHeight(), capsule.getHalfHeight());
            return (p - onSegment).length() <= capsule.getRadius() - room;
        }
        case BOX_SHAPE_PROXYTYPE: {
            // Inside the core is inside the box whatever its margin rounds.
            const btVector3 core = static_cast<const btBoxShape&>(shape).getHalfExtentsWithoutMargin();
            const btVector3 a = p.absolute();
            return a.x() <= core.x() - room && a.y() <= core.y() - room && a.z() <= core.z() - room;
        }
        case CONVEX_HULL_SHAPE_PROXYTYPE: {
            const btAlignedObjectArray<btVector3>* faces = planes ? planes(&shape) : nullptr;
            // An empty list must fail here, or the loop would find no objection and accept every
            // point.
            if (!faces || faces->size() == 0) return false;
            for (int i = 0; i < faces->size(); ++i) {
                const btVector3& f = (*faces)[i];
                // The plane value is negative inside: with room 0.01, -0.02 passes and -0.005 does
                // not.
                if (f.dot(p) + f[3] > -room) return false;
            }
            return true;
        }
        default:
            return false;
    }
}

// Moves the point in the shape's frame and returns it to world space. The result is not proven
// inside: a hull push corrects one face only and may leave the point outside another.
btVector3 towardsInside(const btCollisionShape& shape, const btTransform& pose, const btVector3& point,
                        btScalar room, HullPlanes planes) {
    if (shape.getLocalScaling() != btVector3(1, 1, 1)) return point;
    btVector3 p = pose.invXform(point);
    switch (shape.getShapeType()) {
        case SPHERE_SHAPE_PROXYTYPE:
        case CAPSULE_SHAPE_PROXYTYPE: {
            btVector3 core(0, 0, 0);
            btScalar radius = 0;
            if (shape.getShapeType() == SPHERE_SHAPE_PROXYTYPE) {
                radius = static_cast<const btSphereShape&>(shape).getRadius();
            } else {
                const auto& capsule = static_cast<const btCapsuleShape&>(shape);
                const int axis = capsule.getUpAxis();
                core[axis] = std::clamp(p[axis], -capsule.getHalfHeight(), capsule.getHalfHeight());
                radius = capsule.getRadius();
            }
            // With radius 0.5 and room 0.02 the reach is 0.48, so a point 0.8 from the core is
            // scaled by 0.6 to land at 0.48. A shape with no reach left has no such point. The
            // division happens only when d exceeds a positive reach, so d is never zero there.
            const btScalar reach = radius - room, d = (p - core).length();
            if (reach <= 0) return point;
            if (d > reach) p = core + (p - core) * (reach / d);
            break;
        }
        case BOX_SHAPE_PROXYTYPE: {
            const btVector3 core = static_cast<const btBoxShape&>(shape).getHalfExtentsWithoutMargin();
            // An axis no thicker than `room` is left alone, since its clamp limits would meet or
            // cross.
            for (int i = 0; i < 3; ++i)
                if (core[i] > room) p[i] = std::clamp(p[i], room - core[i], core[i] - room);
            break;
        }
        case CONVEX_HULL_SHAPE_PROXYTYPE: {
            const btAlignedObjectArray<btVector3>* faces = planes ? planes(&shape) : nullptr;
            if (!faces) return point;
            // Back through the face it is furthest out of (or least inside).
            btScalar worst = -BT_LARGE_FLOAT;
            // Stays -1 for an empty list, which leaves the point where it was.
            int face = -1;
            for (int i = 0; i < faces->size(); ++i)
                if (const btScalar out = (*faces)[i].dot(p) + (*faces)[i][3]; out > worst) {
                    worst = out;
                    face = i;
                }
            // With worst 0.3 and room 0.02 the point moves back 0.32 along the unit normal and
            // ends 0.02 inside that face. At -0.05 it is deep enough already and stays.
            if (face >= 0 && worst > -room) {
                const btVector3& f = (*faces)[face];
                p -= btVector3(f.x(), f.y(), f.z()) * (worst + room);
            }
            break;
        }
        default:
            return point;
    }
    return pose(p);
}

namespace {

// A trigger pair's algorithm: its own manifold, taken when the general algorithm would take its
// own, and that algorithm (made on the first pose it is needed for) working into it.
class TriggerPairAlgorithm : public btActivatingCollisionAlgorithm {
public:
    TriggerPairAlgorithm(const btCollisionAlgorithmConstructionInfo& ci, const btCollisionObjectWrapper* w0,
                         const btCollisionObjectWrapper* w1, const TriggerPairCreateFunc& f)
        : btActivatingCollisionAlgorithm(ci, w0, w1), func_(f) {
        // Where the dispatcher wants no collision between the two, manifold_ stays null and
        // processCollision returns at once.
        if (f.manifoldAtCreation &&
            m_dispatcher->needsCollision(w0->getCollisionObject(), w1->getCollisionObject()))
            manifold_ = m_dispatcher->getNewManifold(w0->getCollisionObject(), w1->getCollisionObject());
    }
    // The general algorithm only borrows the manifold and does not release it, so it goes first
    // and the manifold is released here, once.
    ~TriggerPairAlgorithm() override {
        if (general_) {
            general_->~btCollisionAlgorithm();
            m_dispatcher->freeCollisionAlgorithm(general_);
        }
        if (manifold_) m_dispatcher->releaseManifold(manifold_);
    }

    void processCollision(const btCollisionObjectWrapper* w0, const btCollisionObjectWrapper* w1,
                          const btDispatcherInfo& info, btManifoldResult* result) override {
        if (func_.manifoldAtCreation) {
            if (!manifold_) return;  // as the box-box test does
        } else if (!manifold_) {
            manifold_ = m_dispatcher->getNewManifold(w0->getCollisionObject(), w1->getCollisionObject());
        }
        // Both addContactPoint and the general algorithm write through the result, so it must
        // point at this manifold before either runs.
        result->setPersistentManifold(manifold_);
        const btCollisionShape& shape0 = *w0->getCollisionShape();
        const btCollisionShape& shape1 = *w1->getCollisionShape();
        const btTransform& pose0 = w0->getWorldTransform();
        const btTransform& pose1 = w1->getWorldTransform();
        // Each side's centre, brought well inside the other side if it is not: a point plainly
        // inside both is what the overlap is judged on.
        const btScalar push = 2 * kPlainOverlap;
        // The guesses aim 0.02 deep while the test asks for 0.01, so rounding between world and
        // local space does not tip a good point out.
        const btVector3 tries[2] = {towardsInside(shape1, pose1, pose0.getOrigin(), push, func_.planes),
                                    towardsInside(shape0, pose0, pose1.getOrigin(), push, func_.planes)};
        for (const btVector3& at : tries) {
            // Both shapes are asked, because pulling a centre into one shape can carry it out of
            // the other.
            if (insideBy(shape0, pose0, at, kPlainOverlap, func_.planes) &&
                insideBy(shape1, pose1, at, kPlainOverlap, func_.planes)) {
                result->addContactPoint(btVector3(0, 1, 0), at, 0);
                // Brings points kept from earlier steps up to the current poses and drops those
                // that have drifted apart.
                result->refreshContactPoints();
                return;
            }
        }
        // Kept for later steps once made; a pair that overlaps plainly whenever it is tested never
        // pays for it.
        if (!general_) {
            btCollisionAlgorithmConstructionInfo ci(m_dispatcher, 0);
            ci.m_manifold = manifold_;
            if (func_.manifoldAtCreation) {
                // Built directly because Bullet's box-box create function ignores ci.m_manifold
                // and would take a second manifold, which getAllContactManifolds here would not
                // report.
                void* memory = m_dispatcher->allocateCollisionAlgorithm(sizeof(btBoxBoxCollisionAlgorithm));
                general_ = new (memory) btBoxBoxCollisionAlgorithm(manifold_, ci, w0, w1);
            } else {
                general_ = func_.general->CreateCollisionAlgorithm(ci, w0, w1);
            }
        }
        general_->processCollision(w0, w1, info, result);
        // What the general algorithm does last with a manifold of its own.
        result->refreshContactPoints();
    }

    // 1 is Bullet's answer for no impact within the step, so a trigger never cuts a motion short.
    btScalar calculateTimeOfImpact(btCollisionObject*, btCollisionObject*, const btDispatcherInfo&,
                                   btManifoldResult*) override {
        return 1;
    }
    void getAllContactManifolds(btManifoldArray& manifolds) override {
        if (manifold_) manifolds.push_back(manifold_);
    }

private:
    // Read on every step, not just at creation.
    const TriggerPairCreateFunc& func_;
    btPersistentManifold* manifold_ = nullptr;
    btCollisionAlgorithm* general_ = nullptr;
};

}  // namespace

// The choice is made once, when the pair gets its algorithm. Bullet keeps that algorithm with the
// pair, so a later change of an object's contact response takes effect only when the pair is made
// anew.
btCollisionAlgorithm* TriggerPairCreateFunc::CreateCollisionAlgorithm(
    btCollisionAlgorithmConstructionInfo& ci, const btCollisionObjectWrapper* w0,
    const btCollisionObjectWrapper* w1) {
    if (w0->getCollisionObject()->hasContactResponse() && w1->getCollisionObject()->hasContactResponse())
        return general->CreateCollisionAlgorithm(ci, w0, w1);
    // The dispatcher frees a pair's algorithm through its own allocator, so the memory has to come
    // from there.
    void* memory = ci.m_dispatcher1->allocateCollisionAlgorithm(sizeof(TriggerPairAlgorithm));
    return new (memory) TriggerPairAlgorithm(ci, w0, w1, *this);
}

// Fills 13 of the 16 slots, both orders of each mixed pair included. The general functions are
// read from the configuration and not from the dispatcher, so a wrapper never ends up wrapping
// itself.
void TriggerPairs::registerOn(btCollisionDispatcher& dispatcher, btCollisionConfiguration& config,
                              HullPlanes planes) {
    static constexpr int kKinds[4] = {BOX_SHAPE_PROXYTYPE, SPHERE_SHAPE_PROXYTYPE, CAPSULE_SHAPE_PROXYTYPE,
                                      CONVEX_HULL_SHAPE_PROXYTYPE};
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) {
            const int a = kKinds[i], b = kKinds[j];
            // Two spheres, and a box and a sphere, have tests of their own already.
            if (a == SPHERE_SHAPE_PROXYTYPE && (b == SPHERE_SHAPE_PROXYTYPE || b == BOX_SHAPE_PROXYTYPE))
                continue;
            if (b == SPHERE_SHAPE_PROXYTYPE && a == BOX_SHAPE_PROXYTYPE) continue;
            TriggerPairCreateFunc& f = funcs[i][j];
            f.general = config.getCollisionAlgorithmCreateFunc(a, b);
            f.manifoldAtCreation = a == BOX_SHAPE_PROXYTYPE && b == BOX_SHAPE_PROXYTYPE;
            f.planes = planes;
            dispatcher.registerCollisionCreateFunc(a, b, &f);
        }
}

}  // namespace engine::physics
