// The world whose per-object passes walk only bodies and woken colliders must step exactly as the
// library's own world: the same scene is built in both and changed the same way at set steps
// (bodies taken out and put back, made kinematic and dynamic again, colliders added, woken, moved
// into a sleeping stack and put back to sleep, removed), and after every step each object's pose,
// velocities, sleep, island marks and bounds, and the pairs and contacts, must agree to the bit.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <btBulletDynamicsCommon.h>

#include "engine/physics/BodyPasses.h"

namespace body_passes_test {

using engine::physics::BodyPassWorld;

// Compares bytes, not values: 0 and -0 differ, and equal NaNs agree. For a btVector3 the fourth,
// unused float counts as well.
template <class T>
bool sameBits(const T& a, const T& b) {
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

// One world and what is in it, as the physics world builds it: still colliders are plain objects,
// static or kinematic, asleep but for the step after they are made or moved.
struct Scene {
    // The world keeps plain pointers to these four, so they are declared before it and outlive it.
    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher{&config};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    std::unique_ptr<btDiscreteDynamicsWorld> world;
    // The same world as `world`, by its own type; null when the scene runs the library's world.
    // Not owned.
    BodyPassWorld* ours = nullptr;
    // Bullet objects point at their shapes without owning them, so the shapes are held here for as
    // long as the scene lasts.
    std::vector<std::unique_ptr<btCollisionShape>> shapes;
    // Nothing is ever erased: an object taken out of the world keeps its id and its memory, and
    // can be put back later.
    std::vector<std::unique_ptr<btCollisionObject>> objects;  // by id
    // Colliders woken since the last step, which step() puts back to sleep.
    std::vector<btCollisionObject*> toSleep;

    explicit Scene(bool passes) {
        if (passes) {
            auto w = std::make_unique<BodyPassWorld>(&dispatcher, &broadphase, &solver, &config);
            ours = w.get();
            world = std::move(w);
        } else {
            world = std::make_unique<btDiscreteDynamicsWorld>(&dispatcher, &broadphase, &solver, &config);
        }
        // Bullet then refreshes the bounds of active objects only. A sleeping collider that is
        // moved keeps its old bounds until it is woken, which is why wakeForAStep exists.
        world->setForceUpdateAllAabbs(false);
    }
    // `objects` is destroyed before `world`, so whatever is still in the world is taken out first.
    // An object removed earlier has no broadphase handle and is passed over.
    ~Scene() {
        for (auto& o : objects)
            if (o && o->getBroadphaseHandle()) remove(*o);
    }

    // Takes half sizes, as btBoxShape does: box(20, 0.5, 20) is 40 by 1 by 40.
    btCollisionShape* box(float x, float y, float z) {
        shapes.push_back(std::make_unique<btBoxShape>(btVector3(x, y, z)));
        return shapes.back().get();
    }
    btCollisionShape* sphere(float r) {
        shapes.push_back(std::make_unique<btSphereShape>(r));
        return shapes.back().get();
    }
    static btTransform at(float x, float y, float z) {
        return btTransform(btQuaternion::getIdentity(), {x, y, z});
    }

    // Takes ownership and makes the index in `objects`, the returned id and the Bullet user index
    // one number. Scenes built in the same order thus give matching objects the same id, which
    // compare() relies on, since pointers differ between worlds.
    int keep(std::unique_ptr<btCollisionObject> o) {
        o->setUserIndex(static_cast<int>(objects.size()));
        objects.push_back(std::move(o));
        return static_cast<int>(objects.size()) - 1;
    }
    int body(btCollisionShape* s, const btTransform& pose, float mass) {
        btVector3 inertia(0, 0, 0);
        // With mass 0 the inertia stays zero and Bullet treats the body as static.
        if (mass > 0) s->calculateLocalInertia(mass, inertia);
        // There is no motion state, so the pose comes from m_startWorldTransform alone.
        btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, s, inertia);
        info.m_startWorldTransform = pose;
        auto b = std::make_unique<btRigidBody>(info);
        btRigidBody* raw = b.get();
        const int id = keep(std::move(b));
        world->addRigidBody(raw);
        return id;
    }
    int kinematicBody(btCollisionShape* s, const btTransform& pose) {
        const int id = body(s, pose, 0);
        btRigidBody* b = rigid(id);
        // The body is taken out and added again around the change, because Bullet sorts a body
        // into its lists and collision groups by its flags when it is added.
        world->removeRigidBody(b);
        b->setCollisionFlags(b->getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
        // Set before the body is added: setActivationState leaves a body in this state alone, so
        // neither the world nor a later call can put it to sleep.
        b->setActivationState(DISABLE_DEACTIVATION);
        world->addRigidBody(b);
        return id;
    }
    // `flags` 0 makes a plain object that is neither static nor kinematic.
    int collider(btCollisionShape* s, const btTransform& pose, int flags, bool controller = false) {
        auto o = std::make_unique<btCollisionObject>();
        o->setCollisionShape(s);
        o->setCollisionFlags(flags);
        o->setWorldTransform(pose);
        // A new object's interpolation pose is the identity, so it is set along with the pose.
        o->setInterpolationWorldTransform(pose);
        // A controller moves every step and must stay active, so it is neither listed in `toSleep`
        // nor reported as woken.
        if (controller) o->setActivationState(DISABLE_DEACTIVATION);
        btCollisionObject* raw = o.get();
        const int id = keep(std::move(o));
        world->addCollisionObject(raw);
        if (!controller &&
            (flags & (btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_KINEMATIC_OBJECT)))
            wakeForAStep(id);
        return id;
    }
    btRigidBody* rigid(int id) { return btRigidBody::upcast(objects[id].get()); }

    // Keeps a collider active through the next step, so that its new pose reaches the bounds and
    // pairs. The world with its own passes does not look at every collider and has to be told; the
    // library's world needs only the activation state.
    void wakeForAStep(int id) {
        btCollisionObject& o = *objects[id];
        o.setActivationState(ACTIVE_TAG);
        if (ours) ours->woken(o);
        toSleep.push_back(&o);
    }
    void remove(btCollisionObject& o) {
        if (btRigidBody* b = btRigidBody::upcast(&o))
            world->removeRigidBody(b);
        else
            world->removeCollisionObject(&o);
    }
    // Runs exactly one fixed step, as the time passed equals the step length. Afterwards the woken
    // colliders are put to sleep by hand, except those removed in the meantime, which have no
    // broadphase handle.
    void step() {
        world->stepSimulation(1.0f / 60.0f, 1, 1.0f / 60.0f);
        for (btCollisionObject* o : toSleep)
            if (o->getBroadphaseHandle()) o->setActivationState(ISLAND_SLEEPING);
        toSleep.clear();
    }
};

// Empty when both agree; else what differs first.
std::string compare(Scene& a, Scene& b) {
    // Objects are matched by place in the world's array, so the order must agree too: a body
    // removed and added again has to land in the same place in both worlds.
    const auto& oa = a.world->getCollisionObjectArray();
    const auto& ob = b.world->getCollisionObjectArray();
    if (oa.size() != ob.size()) return "object count";
    for (int i = 0; i < oa.size(); ++i) {
        const btCollisionObject& x = *oa[i];
        const btCollisionObject& y = *ob[i];
        const std::string who = "object " + std::to_string(x.getUserIndex()) + ": ";
        if (x.getUserIndex() != y.getUserIndex()) return "order at " + std::to_string(i);
        if (!sameBits(x.getWorldTransform(), y.getWorldTransform())) return who + "pose";
        if (!sameBits(x.getInterpolationWorldTransform(), y.getInterpolationWorldTransform()))
            return who + "interpolation pose";
        if (x.getActivationState() != y.getActivationState()) return who + "sleep";
        if (!sameBits(x.getDeactivationTime(), y.getDeactivationTime())) return who + "deactivation time";
        if (x.getIslandTag() != y.getIslandTag()) return who + "island";
        if (x.getCompanionId() != y.getCompanionId()) return who + "companion";
        if (!sameBits(x.getHitFraction(), y.getHitFraction())) return who + "hit fraction";
        // The bounds are those held by the broadphase, not ones worked out afresh, so a refresh
        // that was skipped in one world shows up here.
        if (!sameBits(x.getBroadphaseHandle()->m_aabbMin, y.getBroadphaseHandle()->m_aabbMin) ||
            !sameBits(x.getBroadphaseHandle()->m_aabbMax, y.getBroadphaseHandle()->m_aabbMax))
            return who + "bounds";
        // The user indices agree by now and both scenes are built alike, so when `rx` is a body
        // `ry` is one too.
        const btRigidBody* rx = btRigidBody::upcast(&x);
        const btRigidBody* ry = btRigidBody::upcast(&y);
        if (rx) {
            if (!sameBits(rx->getLinearVelocity(), ry->getLinearVelocity()) ||
                !sameBits(rx->getAngularVelocity(), ry->getAngularVelocity()))
                return who + "velocity";
            if (!sameBits(rx->getInterpolationLinearVelocity(), ry->getInterpolationLinearVelocity()))
                return who + "interpolation velocity";
        }
    }
    const auto& pa = a.broadphase.getOverlappingPairCache()->getOverlappingPairArray();
    const auto& pb = b.broadphase.getOverlappingPairCache()->getOverlappingPairArray();
    if (pa.size() != pb.size()) return "pair count";
    // The proxies are each world's own, so a pair is named by the user indices of its two objects.
    auto id = [](const btBroadphaseProxy* p) {
        return static_cast<const btCollisionObject*>(p->m_clientObject)->getUserIndex();
    };
    // The order of the pairs counts as well as which ones there are, and so does which object
    // comes first.
    for (int i = 0; i < pa.size(); ++i)
        if (id(pa[i].m_pProxy0) != id(pb[i].m_pProxy0) || id(pa[i].m_pProxy1) != id(pb[i].m_pProxy1))
            return "pair " + std::to_string(i);
    if (a.dispatcher.getNumManifolds() != b.dispatcher.getNumManifolds()) return "manifold count";
    for (int i = 0; i < a.dispatcher.getNumManifolds(); ++i) {
        const btPersistentManifold& m = *a.dispatcher.getManifoldByIndexInternal(i);
        const btPersistentManifold& n = *b.dispatcher.getManifoldByIndexInternal(i);
        if (m.getBody0()->getUserIndex() != n.getBody0()->getUserIndex() ||
            m.getBody1()->getUserIndex() != n.getBody1()->getUserIndex() ||
            m.getNumContacts() != n.getNumContacts())
            return "manifold " + std::to_string(i);
        // The contact counts were found equal above, so one index serves both manifolds. The
        // impulse is the solver's result, so a difference in solving shows even where the points
        // agree.
        for (int c = 0; c < m.getNumContacts(); ++c)
            if (!sameBits(m.getContactPoint(c).m_positionWorldOnB, n.getContactPoint(c).m_positionWorldOnB) ||
                !sameBits(m.getContactPoint(c).m_appliedImpulse, n.getContactPoint(c).m_appliedImpulse))
                return "manifold " + std::to_string(i) + " point " + std::to_string(c);
    }
    return {};
}

struct Ids {
    // `wall` has no object until the change at step 430 makes one and stores its id.
    int ground, a0, a1, a2, b0, b1, mover, still, zone, controller, loose, wall = -1;
};

// Must make the objects in the same order for both scenes, since ids, array order and pairs follow
// from it.
Ids build(Scene& s) {
    Ids i{};
    i.ground = s.collider(s.box(20, 0.5f, 20), Scene::at(0, -0.5f, 0), btCollisionObject::CF_STATIC_OBJECT);
    i.a0 = s.body(s.box(0.5f, 0.5f, 0.5f), Scene::at(0, 0.5f, 0), 1);
    // Each box starts 0.05 above the one below (1.55 - 0.5 against a top at 1.0) and a little to
    // one side, so the stack has to drop and settle before it sleeps.
    i.a1 = s.body(s.box(0.5f, 0.5f, 0.5f), Scene::at(0.05f, 1.55f, 0), 1);
    i.a2 = s.body(s.box(0.5f, 0.5f, 0.5f), Scene::at(-0.05f, 2.6f, 0), 1);
    i.b0 = s.body(s.box(0.5f, 0.5f, 0.5f), Scene::at(5, 0.5f, 0), 2);
    i.b1 = s.body(s.sphere(0.4f), Scene::at(5, 1.5f, 0), 1);
    i.mover = s.kinematicBody(s.box(0.4f, 0.4f, 0.4f), Scene::at(-6, 0.4f, 0));
    // Starts well away from both stacks; the change at step 400 moves it in among the boxes.
    i.still = s.collider(s.sphere(0.3f), Scene::at(0, 6, 3), btCollisionObject::CF_KINEMATIC_OBJECT);
    // Surrounds the second stack, from x = 4 to 6 and y = 0 to 2. It makes pairs with the bodies
    // there but does not push them.
    i.zone = s.collider(s.box(1, 1, 1), Scene::at(5, 1, 0),
                        btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_NO_CONTACT_RESPONSE);
    i.controller =
        s.collider(s.sphere(0.3f), Scene::at(-3, 0.3f, 4), btCollisionObject::CF_KINEMATIC_OBJECT, true);
    i.loose = s.collider(s.sphere(0.2f), Scene::at(8, 0.2f, 8), 0);
    return i;
}

// What happens at a step, to either scene.
struct Change {
    // Counted from 1 and applied just before that step runs. The list must be in rising order, as
    // the loop looks only at the next entry.
    int step;
    const char* what;
    // Gets the ids by reference, so a change that makes an object can record it.
    std::function<void(Scene&, Ids&)> apply;
};

TEST(BodyPasses, StepsAsTheLibrarysOwnWorld) {
    const std::vector<Change> changes = {
        {150, "a body in the sleeping stack taken out, the one above woken",
         [](Scene& s, Ids& i) {
             s.remove(*s.objects[i.a1]);
             // Taking a body out does not wake its neighbours: without this the box above would
             // sleep on in mid-air.
             s.rigid(i.a2)->activate(true);
         }},
        {200, "that body put back above the other stack",
         [](Scene& s, Ids& i) {
             s.rigid(i.a1)->setWorldTransform(Scene::at(5.1f, 3, 0));
             s.rigid(i.a1)->setLinearVelocity(btVector3(0, 0, 0));
             s.world->addRigidBody(s.rigid(i.a1));
         }},
        {400, "a sleeping kinematic collider woken and moved into the sleeping stack",
         [](Scene& s, Ids& i) {
             // The 0.3 sphere covers x from 0.2 to 0.8 and y from 0.9 to 1.5, so it cuts into the
             // boxes around x = 0 and has to push them.
             s.objects[i.still]->setWorldTransform(Scene::at(0.5f, 1.2f, 0));
             s.wakeForAStep(i.still);
         }},
        {430, "a wall added beside the stack",
         [](Scene& s, Ids& i) {
             i.wall =
                 s.collider(s.box(0.2f, 2, 2), Scene::at(1.2f, 2, 0), btCollisionObject::CF_STATIC_OBJECT);
         }},
        {460, "a body made kinematic",
         [](Scene& s, Ids& i) {
             btRigidBody& b = *s.rigid(i.b0);
             // Out of the world first, changed, then added again, as in kinematicBody: the world
             // files a body by its flags on adding.
             s.world->removeRigidBody(&b);
             b.setMassProps(0, btVector3(0, 0, 0));
             b.setCollisionFlags(b.getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
             // forceActivationState writes the state whatever it was before, where
             // setActivationState may leave it.
             b.forceActivationState(ACTIVE_TAG);
             b.setDeactivationTime(0);
             s.world->addRigidBody(&b);
         }},
        {480, "the zone taken out", [](Scene& s, Ids& i) { s.remove(*s.objects[i.zone]); }},
        {520, "the kinematic body made dynamic again",
         [](Scene& s, Ids& i) {
             btRigidBody& b = *s.rigid(i.b0);
             s.world->removeRigidBody(&b);
             b.setCollisionFlags(b.getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT);
             btVector3 inertia;
             b.getCollisionShape()->calculateLocalInertia(2, inertia);
             // A mass above 0 also clears the static flag that mass 0 had set. 2 is the mass the
             // body was built with, and the inertia is worked out again from its shape.
             b.setMassProps(2, inertia);
             b.forceActivationState(ACTIVE_TAG);
             b.setDeactivationTime(0);
             s.world->addRigidBody(&b);
         }},
        {560, "the kinematic collider woken again and moved out",
         [](Scene& s, Ids& i) {
             s.objects[i.still]->setWorldTransform(Scene::at(0, 6, 3));
             // Woken once more so that the bounds follow it out; otherwise its pairs with the
             // stack would remain.
             s.wakeForAStep(i.still);
         }},
    };

    Scene lib(false), ours(true);
    Ids li = build(lib), oi = build(ours);
    bool slept = false, pushed = false;
    btVector3 restingA2(0, 0, 0);
    size_t next = 0;
    for (int step = 1; step <= 800; ++step) {
        while (next < changes.size() && changes[next].step == step) {
            // Both scenes get the change before either one steps, so they enter the step in the
            // same state.
            changes[next].apply(lib, li);
            changes[next].apply(ours, oi);
            ++next;
        }
        // The kinematic body and the controller walk back and forth through the scene.
        const float x = -6 + 4 * std::sin(step * 0.02f);
        // `x` swings between -10 and -2 and comes round in about 314 steps. It is worked out once
        // for both scenes, so their poses start from the same bits.
        for (Scene* s : {&lib, &ours}) {
            Ids& i = s == &lib ? li : oi;
            btTransform t = Scene::at(x, 0.4f, 0);
            s->rigid(i.mover)->setWorldTransform(t);
            s->objects[i.controller]->setWorldTransform(Scene::at(-3 + x * 0.1f, 0.3f, 4));
        }
        // Taken after the collider was moved in but before the step that lets it push, so it is
        // still the resting place.
        if (step == 400) restingA2 = ours.rigid(oi.a2)->getWorldTransform().getOrigin();
        lib.step();
        ours.step();
        const std::string differs = compare(lib, ours);
        // Stops at the first difference: later steps build on it and would bury the cause.
        ASSERT_EQ(differs, "") << "at step " << step;
        // Looking at one scene is enough here, as compare() has just found both in the same state.
        if (ours.rigid(oi.a0)->getActivationState() == ISLAND_SLEEPING) slept = true;
        if (step == 410 && ours.rigid(oi.a2)->getWorldTransform().getOrigin() != restingA2) pushed = true;
    }
    // An entry out of order, or set for a step after 800, would be left unapplied and is caught
    // here.
    ASSERT_EQ(next, changes.size());
    // The scene does what it is for: the stack falls asleep, and the woken collider moves it.
    EXPECT_TRUE(slept);
    EXPECT_TRUE(pushed);
}

// The bounds update from bounds the caller worked out gives each object's broadphase leaf, its
// pairs and its state exactly as the library's own update does.
TEST(BodyPasses, ABoundsUpdateFromTheShapesBoundsIsTheLibrarys) {
    using Make = std::function<btCollisionShape*(Scene&)>;
    struct Case {
        const char* name;
        Make shape;
        int flags;               // a plain object's, or -1 for a dynamic body
        btTransform pose, from;  // `from`: a body's pose at the step's start
    };
    // Turned about a slanted axis, so the world bounds differ from the shape's own on every axis.
    const btTransform turned(btQuaternion(btVector3(1, 2, 3).normalized(), 0.7f),
                             btVector3(1.5f, 0.2f, -0.3f));
    const Make box = [](Scene& s) { return s.box(0.5f, 0.3f, 0.8f); };
    // Bullet takes the bounds of an object that is not static only while their diagonal squared is
    // below 1e12, and otherwise disables it. This box is 2e6 long, giving 4e12; the one of half
    // size 2.5e5 gives 2.5e11 and passes. A static one is taken at any size.
    const Make huge = [](Scene& s) { return s.box(1e6f, 1, 1); };
    const int stat = btCollisionObject::CF_STATIC_OBJECT, kin = btCollisionObject::CF_KINEMATIC_OBJECT;
    const Case cases[] = {
        {"a turned static box", box, stat, turned, turned},
        {"a static trigger box", box, stat | btCollisionObject::CF_NO_CONTACT_RESPONSE, turned, turned},
        {"a kinematic sphere", [](Scene& s) { return s.sphere(0.4f); }, kin, Scene::at(0.3f, 0.1f, 0),
         turned},
        {"a turned kinematic capsule",
         [](Scene& s) {
             s.shapes.push_back(std::make_unique<btCapsuleShape>(0.3f, 1.2f));
             return s.shapes.back().get();
         },
         kin, turned, turned},
        {"a kinematic hull",
         [](Scene& s) {
             // Four corners of a tetrahedron and a point beyond its slanted face (0.6 * 3 = 1.8,
             // over 1), so all five are on the hull.
             const btScalar points[] = {0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1, 0.6f, 0.6f, 0.6f};
             auto hull = std::make_unique<btConvexHullShape>(points, 5, 3 * sizeof(btScalar));
             hull->recalcLocalAabb();
             s.shapes.push_back(std::move(hull));
             return s.shapes.back().get();
         },
         kin, turned, turned},
        {"a kinematic compound",
         [](Scene& s) {
             auto compound = std::make_unique<btCompoundShape>();
             // A compound does not own its children; box() and sphere() have put them in the
             // scene's `shapes`.
             compound->addChildShape(Scene::at(0.5f, 0, 0), s.box(0.2f, 0.2f, 0.2f));
             compound->addChildShape(Scene::at(-0.5f, 0.4f, 0), s.sphere(0.3f));
             s.shapes.push_back(std::move(compound));
             return s.shapes.back().get();
         },
         kin, turned, turned},
        {"a plain object", box, 0, turned, turned},
        {"a static box too big for a moving one", huge, stat, Scene::at(0, 0.5f, 0), Scene::at(0, 0.5f, 0)},
        {"a kinematic box too big to be right", huge, kin, Scene::at(0, 0.5f, 0), Scene::at(0, 0.5f, 0)},
        {"a kinematic box near that size", [](Scene& s) { return s.box(2.5e5f, 1, 1); }, kin,
         Scene::at(0, 0.5f, 0), Scene::at(0, 0.5f, 0)},
        {"a dynamic body swept from where the step began", box, -1, turned, Scene::at(-2, 0.5f, 0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both scenes run the same kind of world here. What is compared is the two ways of calling
        // updateSingleAabb: with the object alone, and with bounds handed in.
        Scene lib(true), ours(true);
        int id[2];
        for (Scene* s : {&lib, &ours}) {
            // Something to pair with where the object goes, and somewhere else for it to start.
            s->collider(s->sphere(0.5f), Scene::at(1.2f, 0.4f, 0), kin);
            // Far from the sphere, so a pair can only come from the update under test and not from
            // adding the object.
            const btTransform start = Scene::at(30, 30, 30);
            const int i =
                c.flags < 0 ? s->body(c.shape(*s), start, 1) : s->collider(c.shape(*s), start, c.flags);
            btCollisionObject& o = *s->objects[i];
            // Set without waking or stepping: the broadphase still holds the bounds from the start
            // pose until updateSingleAabb runs.
            o.setWorldTransform(c.pose);
            o.setInterpolationWorldTransform(c.from);
            id[s == &ours] = i;
        }
        btCollisionObject& a = *lib.objects[id[0]];
        btCollisionObject& b = *ours.objects[id[1]];
        lib.ours->updateSingleAabb(&a);
        btVector3 lo, hi;
        // These are the shape's bounds at its present pose only. The contact margin, and for a
        // dynamic body the sweep from `from`, are left to the call that receives them.
        b.getCollisionShape()->getAabb(b.getWorldTransform(), lo, hi);
        ours.ours->updateSingleAabb(&b, lo, hi);
        // Compared before any step, since stepping refreshes the bounds of active objects and
        // could hide a difference.
        EXPECT_TRUE(sameBits(a.getBroadphaseHandle()->m_aabbMin, b.getBroadphaseHandle()->m_aabbMin));
        EXPECT_TRUE(sameBits(a.getBroadphaseHandle()->m_aabbMax, b.getBroadphaseHandle()->m_aabbMax));
        // Covers the oversized box, where the update changes the state instead of the bounds.
        EXPECT_EQ(a.getActivationState(), b.getActivationState());
        EXPECT_EQ(lib.broadphase.getOverlappingPairCache()->getNumOverlappingPairs(),
                  ours.broadphase.getOverlappingPairCache()->getNumOverlappingPairs());
        // One full step from there shows that what the update left behind also leads to the same
        // pairs, contacts and motion.
        lib.step();
        ours.step();
        EXPECT_EQ(compare(lib, ours), "");
    }
}

}  // namespace body_passes_test
