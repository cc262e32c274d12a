#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <map>
#include <set>
#include <unordered_map>

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <LinearMath/btGeometryUtil.h>
#include <btBulletCollisionCommon.h>
#include <btBulletDynamicsCommon.h>

#include "engine/core/Dispatch.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/BodyPasses.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/HullRay.h"
#include "engine/physics/RayBroadphase.h"
#include "engine/physics/RayEntry.h"
#include "engine/physics/RaySlabs.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/Shapes.h"
#include "engine/physics/TriggerPairs.h"

namespace engine {

namespace {

// Contacts closer than this count as touching (Bullet keeps points a little beyond contact).
constexpr float kContactOffset = 0.01f;
constexpr int kSlideIterations = 4;
constexpr float kAngularDrag = 0.05f;

btVector3 bt(const Vec3& v) {
    return {v.x, v.y, v.z};
}
Vec3 vec(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}
btQuaternion bt(const Quat& q) {
    return {q.x, q.y, q.z, q.w};
}
Quat quat(const btQuaternion& q) {
    return Quat(q.w(), q.x(), q.y(), q.z());
}
btTransform pose(const Vec3& p, const Quat& q) {
    return btTransform(bt(q), bt(p));
}

// Pairs are kept, and reported within a step, in the order their colliders were created.
uint64_t keyOf(const Collider& c) {
    return c.creationOrder();
}

using PairKey = std::pair<uint64_t, uint64_t>;
PairKey ordered(uint64_t a, uint64_t b) {
    return a < b ? PairKey{a, b} : PairKey{b, a};
}

// Bullet's drag multiplies velocity by (1 - d)^dt; ours, per step, by (1 - drag·dt).
float bulletDamping(float drag, float dt) {
    if (drag <= 0.0f) return 0.0f;
    const float keep = 1.0f - drag * dt;
    if (keep <= 0.0f) return 1.0f;
    return std::clamp(1.0f - std::pow(keep, 1.0f / dt), 0.0f, 1.0f);
}

enum class Kind { Static, Attached, Child, Controller };
enum class ShapeType { None, Box, Sphere, Capsule, ConvexMesh, ConcaveMesh, Controller };

struct Owner {
    PhysicsWorld::Impl* impl = nullptr;
    bool isBody = false;
    uint64_t asleepAt = 0;  // a step whose narrow phase passed over a pair of it with both asleep
};

struct BodyEntry;

// What a collider's Bullet shape was built from; a difference means a rebuild.
struct Signature {
    ShapeType type = ShapeType::None;
    Vec3 dims{0.0f};
    int axis = 1;
    Vec3 center{0.0f};
    Vec3 scale{1.0f};
    bool trigger = false;
    bool convex = false;
    std::string meshName;
    std::vector<Vec3> vertices;
    std::vector<int> triangles;
    bool operator==(const Signature&) const = default;
};

struct ColliderEntry : Owner {
    Ref<Collider> ref;
    Collider* c = nullptr;
    const Transform* t = nullptr;  // the collider's own, looked at by every query's sync
    uint64_t key = 0;
    uint64_t seq = 0;
    bool controller = false;
    Kind kind = Kind::Static;
    BodyEntry* body = nullptr;
    bool built = false;
    bool ownerDirty = true;
    uint64_t ownerAt = ~uint64_t{0};  // the engine's structure version its owner was found at
    bool complained = false;
    bool dirty = false;         // on the dirty list: its transform, or one above it, was written
    bool wakeful = false;       // a static or attached collider awake until the step is over
    bool ignoresSome = false;   // an ignored pair names it: only then is that list looked in
    bool isMovable = false;     // in `movable`
    bool changed = false;       // in `changedColliders`
    uint64_t movableOrder = 0;  // where it stands in `movable`: rises with each entry put there
    // Put where a query found it, ahead of the broadphase: the pose the step had left, and the
    // object it was set on.
    const btCollisionObject* aheadObject = nullptr;
    btTransform aheadFrom;
    uint64_t aheadStamp = 0;
    btVector3 aheadMin, aheadMax;  // its bounds where it was put, for the queries till the step
    bool aheadCovered = false;     // within its broadphase leaf: the broadphase's walk meets it
    uint64_t aheadOrder = 0;       // rises with each entry put on its ahead list
    // The pose a query worked out for it at `aheadStamp` (in its body for a child), which the
    // step takes while the collider stands there.
    btTransform aheadPose;
    bool posed = false;
    bool posedBounds = false;  // and `aheadMin`, `aheadMax` are its shape's bounds there
    bool queued = false;       // on the dirty list, to be looked at by the next sync
    bool waiting = false;      // on the waiting list: put ahead, or static, till the step
    Signature sig;
    // A world stamp of its transform at which the scale was found as `sig` holds it: a scale
    // written moves the stamp, so it is looked at once a stamp (a query's sync and the step's).
    uint64_t scaleAt = ~uint64_t{0};
    ShapeType type = ShapeType::None;
    physics::CapsuleDims capsule;
    Vec3 half{0.0f};
    btAlignedObjectArray<btVector3> planes;  // of a convex hull, for "is the ray's origin inside"
    std::vector<glm::dvec4> faces;           // of a convex hull, exact: "does the ray start on it"
    std::unique_ptr<btTriangleMesh> triangles;
    std::unique_ptr<btCollisionShape> shape;
    std::unique_ptr<btCollisionObject> object;  // standalone kinds only
    int childIndex = -1;
    btTransform childLocal = btTransform::getIdentity();
    uint64_t stamp = ~uint64_t{0};
    // Hooks heard on the collider's object and its body's, and those objects' hook versions then.
    uint32_t wants = 0;
    const GameObject* wantsBody = nullptr;
    uint64_t wantsOwnVersion = ~uint64_t{0}, wantsBodyVersion = 0;
    // The engine's structure version and the body entry's number at that look: while both stand,
    // no object's hooks and not the body have changed since.
    uint64_t wantsStructure = ~uint64_t{0}, wantsBodySeq = 0;
    uint64_t wantsStep = 0;  // the step whose reports last asked: no game code runs before they are sent
    // Its layer then, and the last step whose look found the layer or `wants` other than the look
    // before. Every side of a pair still touching is looked at each step, so a pair carried or
    // built last step goes on under the same rules while neither side's mark is this step.
    int seenLayer = -1;
    int seenRawLayer = -1;  // the object's field as written then: the step's first ask compares it alone
    uint64_t rulesMoved = 0;

    bool trigger() const { return sig.trigger && !controller; }
    int layer() const { return std::clamp(c->gameObject().layer, 0, 31); }
};

struct BodyEntry : Owner {
    Ref<Rigidbody> ref;
    Rigidbody* rb = nullptr;
    const Transform* t = nullptr;
    const GameObject* object = nullptr;  // the body's, a key of `bodyObjects`
    uint64_t seq = 0;
    std::unique_ptr<btCompoundShape> compound;
    btEmptyShape empty;
    std::unique_ptr<btRigidBody> body;
    std::vector<ColliderEntry*> children;
    bool structureDirty = true;
    bool inWorld = false;
    bool kinematic = false;
    bool gravity = true;
    bool freeze = false;
    float mass = -1.0f;
    float drag = -1.0f;
    Vec3 lastVelocity{0.0f};
    Vec3 lastAngular{0.0f};
    Vec3 preStepVelocity{0.0f};
    bool movedThisStep = false;
    bool asleepIntoStep = false;  // asleep as the step began, its sync and pushes done
    bool dirty = false;
    bool touchedForQuery = false;  // on the world's `touchedBodies`
    uint64_t stamp = ~uint64_t{0};
    const btCollisionObject* aheadObject = nullptr;  // as on a collider entry
    btTransform aheadFrom;
    uint64_t aheadStamp = 0;
    btVector3 aheadMin, aheadMax;
    bool aheadCovered = false;
    uint64_t aheadOrder = 0;
    uint64_t childMoves = 0;  // rises when a child shape moves within the compound

    bool dynamic() const { return body && !kinematic; }
    // The compares applySettings makes, in line: most steps find every body's settings as they were.
    bool settingsAsApplied() const {
        return rb->isKinematic == kinematic && std::max(rb->mass, 1e-3f) == mass &&
               rb->useGravity == gravity && rb->drag == drag && rb->freezeRotation == freeze;
    }
};

struct PairSides {
    Ref<Collider> a, b;  // a has the smaller key
    Ref<Rigidbody> aBody, bBody;
    bool trigger = false;
    Vec3 aVelocity{0.0f}, bVelocity{0.0f};
    bool left = false;                    // a side was delisted: the pair waits in `suspended`
    uint32_t aWants = ~0u, bWants = ~0u;  // what each side heard of as the step's reports began
    // Where the state was built from: the entries of a and b, and the one manifold that gave all
    // its points and no other pair's, if so (`carryable`). Looked at only while that manifold
    // lives on untouched, which keeps both sides' objects, and so their entries, in the world.
    ColliderEntry *first = nullptr, *second = nullptr;
    const btPersistentManifold* source = nullptr;
    size_t sourceIndex = 0;
    bool carryable = false;
};

struct PairState : PairSides {
    std::vector<ContactPoint> contacts;  // as seen by a; only when a side hears collisions
};

// A manifold whose trigger pair the step's narrow phase passed over as idle, and the step that did.
struct RestingMark {
    const btPersistentManifold* manifold = nullptr;
    uint64_t step = 0;
};

// A trigger pair's last narrow phase: while neither side has moved, its manifold still holds the
// answer a new one would give.
struct IdlePair {
    const btCollisionAlgorithm* algorithm = nullptr;
    btTransform pose0, pose1;
    uint64_t childMoves0 = 0, childMoves1 = 0;
};

struct ObjectPairHash {
    size_t operator()(const std::pair<const btCollisionObject*, const btCollisionObject*>& p) const {
        return std::hash<const void*>()(p.first) * 31u ^ std::hash<const void*>()(p.second);
    }
};

struct ControllerHitRecord {
    ColliderEntry* entry;
    Vec3 point, normal, direction;
    float length;
};

// A trigger box against a sphere wants only touching or not, which the distance from the sphere's
// centre to the box's inner core answers in closed form; the general convex search it replaces
// is most of a step's narrow phase while such a pair moves. The point it leaves in the pair's
// manifold is read for its distance alone, as any trigger point is.
class TriggerBoxSphere : public btActivatingCollisionAlgorithm {
public:
    TriggerBoxSphere(const btCollisionAlgorithmConstructionInfo& ci, const btCollisionObjectWrapper* w0,
                     const btCollisionObjectWrapper* w1, bool sphereFirst)
        : btActivatingCollisionAlgorithm(ci, w0, w1), sphereFirst_(sphereFirst) {}
    ~TriggerBoxSphere() override {
        if (manifold_) m_dispatcher->releaseManifold(manifold_);
    }

    void processCollision(const btCollisionObjectWrapper* w0, const btCollisionObjectWrapper* w1,
                          const btDispatcherInfo&, btManifoldResult* result) override {
        if (!manifold_)
            manifold_ = m_dispatcher->getNewManifold(w0->getCollisionObject(), w1->getCollisionObject());
        result->setPersistentManifold(manifold_);
        const btCollisionObjectWrapper* boxSide = sphereFirst_ ? w1 : w0;
        const btCollisionObjectWrapper* sphereSide = sphereFirst_ ? w0 : w1;
        const auto* box = static_cast<const btBoxShape*>(boxSide->getCollisionShape());
        const auto* sphere = static_cast<const btSphereShape*>(sphereSide->getCollisionShape());
        const btTransform& boxPose = boxSide->getWorldTransform();
        const btVector3 centre = boxPose.invXform(sphereSide->getWorldTransform().getOrigin());
        // The box is its core rounded by its margin, as the convex search sees it.
        const btVector3 core = box->getHalfExtentsWithoutMargin();
        const btScalar reach = box->getMargin() + sphere->getRadius();
        btVector3 nearest = centre;
        nearest.setMax(-core);
        nearest.setMin(core);
        btVector3 out = centre - nearest;  // from the box towards the sphere
        const btScalar len = out.length();
        btScalar distance;
        if (len > SIMD_EPSILON) {
            out /= len;
            distance = len - reach;
        } else {
            // The centre is inside the core: out through the nearest face.
            const btVector3 gap = core - centre.absolute();
            const int axis = gap.minAxis();
            out.setZero();
            out[axis] = centre[axis] < 0 ? -1 : 1;
            distance = -gap[axis] - reach;
        }
        if (distance > manifold_->getContactBreakingThreshold()) return;
        const btVector3 normal = boxPose.getBasis() * out;
        const btVector3 onBox = boxPose(nearest) + normal * box->getMargin();
        // The normal points from the second side to the first, the point lies on the second side.
        if (sphereFirst_)
            result->addContactPoint(normal, onBox, distance);
        else
            result->addContactPoint(-normal, onBox + normal * distance, distance);
    }

    btScalar calculateTimeOfImpact(btCollisionObject*, btCollisionObject*, const btDispatcherInfo&,
                                   btManifoldResult*) override {
        return 1;
    }
    void getAllContactManifolds(btManifoldArray& manifolds) override {
        if (manifold_) manifolds.push_back(manifold_);
    }

    // Makes the algorithm above for a trigger pair, Bullet's own for any other.
    struct CreateFunc : btCollisionAlgorithmCreateFunc {
        btCollisionAlgorithmCreateFunc* general = nullptr;
        btCollisionAlgorithm* CreateCollisionAlgorithm(btCollisionAlgorithmConstructionInfo& ci,
                                                       const btCollisionObjectWrapper* w0,
                                                       const btCollisionObjectWrapper* w1) override {
            if (w0->getCollisionObject()->hasContactResponse() &&
                w1->getCollisionObject()->hasContactResponse())
                return general->CreateCollisionAlgorithm(ci, w0, w1);
            void* memory = ci.m_dispatcher1->allocateCollisionAlgorithm(sizeof(TriggerBoxSphere));
            return new (memory) TriggerBoxSphere(ci, w0, w1, m_swapped);
        }
    };

private:
    btPersistentManifold* manifold_ = nullptr;
    bool sphereFirst_;
};

}  // namespace

struct PhysicsWorld::Impl {
    Engine& engine;
    PhysicsWorld& self;

    // Entries first: Bullet's world below goes before them and still sees its objects.
    std::vector<std::unique_ptr<ColliderEntry>> colliders;  // registration order
    std::vector<std::unique_ptr<BodyEntry>> bodies;
    std::unordered_map<const Collider*, ColliderEntry*> colliderIndex;
    std::unordered_map<const Rigidbody*, BodyEntry*> bodyIndex;
    std::unordered_map<const GameObject*, int> bodyObjects;  // objects holding enlisted bodies, how many
    // What a query's sync looks at when settings changed: colliders that may have moved since the step.
    std::vector<ColliderEntry*> movable;
    uint64_t nextMovableOrder = 0;
    // Enlisted, or given an owner to find, since the step's sync: with the dirty and waiting lists,
    // all a registration change can have left to sync while no collider setting was written.
    std::vector<ColliderEntry*> changedColliders;
    std::vector<ColliderEntry*> toSync;  // scratch of the sync's walk over those
    uint64_t nextSeq = 0;
    // While no collider setting or registration has changed since the last sync, only the
    // entries whose transforms were written (the dirty lists) can differ from the Bullet side.
    uint64_t syncedColliderWrites = 0;
    uint64_t checkedReleases = ~uint64_t{0};
    uint64_t entryChanges = 1, syncedEntryChanges = 0;  // rises at each registration change
    // The same, as a query's sync last looked at every movable collider.
    uint64_t queriedColliderWrites = 0, queriedEntryChanges = 0;
    // Something moved or went on the dirty list since a sync last walked that list.
    bool dirtyChanged = true;
    struct Watched {
        std::vector<ColliderEntry*> colliders;
        BodyEntry* body = nullptr;
    };
    std::unordered_map<const Transform*, Watched> watchedBy;
    std::vector<ColliderEntry*> dirtyColliders;
    // Dirty ones a query's sync has looked at and left for the step: the next query's sync need
    // only look at what went on the dirty list since.
    std::vector<ColliderEntry*> waitingColliders;
    std::vector<ColliderEntry*> wakefulStill;
    // Dirtied or to be rebuilt since the last sync of any kind: all a query's sync looks at.
    std::vector<BodyEntry*> touchedBodies;
    // Moved since the step and placed by a query where they stand, their broadphase bounds left
    // as the step had them: the broadphase is written only by the step (and a controller's own
    // move), so that its tree, and so the order of the pairs the step finds, never depends on
    // when a query was asked. Queries meet these on top of the broadphase's own walk.
    std::vector<ColliderEntry*> aheadColliders;
    std::vector<BodyEntry*> aheadBodies;
    std::vector<btCollisionObject*> aheadMet;  // a contact test's, reused
    size_t uncoveredAhead = 0;                 // of those, not `aheadCovered`
    // Those, in the order of their lists: all the queries walk.
    std::vector<ColliderEntry*> uncoveredColliders;
    std::vector<BodyEntry*> uncoveredBodies;
    uint64_t nextAheadOrder = 0;
    std::vector<Transform*> moved;  // reused between syncs
    struct RayStep {
        const btDbvtNode* node;
        btScalar in;  // where the ray enters its bounds
    };
    std::vector<RayStep> rayStack;

    std::array<uint32_t, 32> layerIgnore{};
    std::set<PairKey> ignoredPairs;
    // Rises at each write of either; while it stands still from step to step, a pair that was
    // not ignored is not.
    uint64_t ignoreChanges = 0, reportedIgnoreChanges = 0;
    uint64_t lookStructure = 0;  // the engine's structure version as this step's reports began
    bool ignoresAsBefore = false;
    // By key. Both, and the step's report lists, are kept from step to step to spare allocations.
    using PairList = std::vector<std::pair<PairKey, PairState>>;
    PairList touching, current;
    std::map<PairKey, PairState> suspended;  // pairs of a collider that left while touching
    struct Found {
        PairKey key;
        ColliderEntry *first, *second;
        bool swap;
        const btManifoldPoint* point;  // null for a trigger pair
        const btPersistentManifold* manifold;
        size_t index;  // the manifold's
        bool clean;    // the manifold gave this pair alone, and no point it left out
    };
    std::vector<Found> found;
    std::vector<std::pair<size_t, size_t>> runs;  // of `found`, one key each
    // The runs' keys as the manifolds gave them, and their order by key, kept from the last step:
    // the manifolds mostly come in the same order step after step.
    std::vector<PairKey> runKeys, lastRunKeys;
    std::vector<size_t> runOrder;
    std::vector<const PairState*> enters, stays;
    std::vector<PairState> exits;
    // Pairs whose manifold the narrow phase did not touch, with sides and listeners as they were:
    // their states go on as the last step left them (indices into `touching`).
    std::vector<size_t> carried;
    std::vector<size_t> uncarried;           // the others, also by index: all a steady step walks
    std::vector<uint64_t> carriedManifolds;  // a bit by manifold index: the carried pairs' sources
    std::vector<RestingMark> resting;        // by manifold index
    btManifoldArray restingScratch;
    uint64_t stepCount = 0;
    // Only ever lets a step skip work: a pair without its record is computed afresh.
    std::unordered_map<std::pair<const btCollisionObject*, const btCollisionObject*>, IdlePair,
                       ObjectPairHash>
        idlePairs;
    Vec3 gravity{0.0f, -9.81f, 0.0f};
    bool settingsRead = false;
    float lastDt = Time::kFixedDeltaTime;
    int anyAsleep = -1;  // some dynamic body sleeps, as the current sync began; -1 until asked
    // Those bodies, while `anyAsleep` is known, each with its broadphase leaf's bounds as they were
    // then. They serve one sync and the step's moves after it; a leaf moves only with its own body,
    // and one written while its body sleeps leaves them stale, to be read again from the leaves.
    struct Asleep {
        btDbvtVolume volume;
        BodyEntry* body;
    };
    std::vector<Asleep> asleep;
    bool asleepStale = false;

    struct Filter : btOverlapFilterCallback {
        bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override;
    };

    // The step's walk over the overlapping pairs. Most of a house at rest is pairs asleep on both
    // sides, which the near callback only stamps: they are stamped here in the loop, and every
    // other pair goes to the near callback as the library's own walk hands it on, in the same order.
    struct PairWalk : btCollisionDispatcher {
        PairWalk(btCollisionConfiguration* c, const uint64_t& s) : btCollisionDispatcher(c), step(s) {}
        void dispatchAllCollisionPairs(btOverlappingPairCache* cache, const btDispatcherInfo& info,
                                       btDispatcher* d) override {
            // Only the plain walk is ours: a sorted one, or another near callback, is the library's.
            if (info.m_deterministicOverlappingPairs || d != this ||
                getNearCallback() != &Impl::nearCallback) {
                btCollisionDispatcher::dispatchAllCollisionPairs(cache, info, d);
                return;
            }
            btBroadphasePairArray& pairs = cache->getOverlappingPairArray();
            // The size is read each time round, as the library's walk does; its near-callback
            // walk never removes a pair.
            for (int i = 0; i < pairs.size(); ++i) {
                btBroadphasePair& pair = pairs[i];
                if (!stampAsleep(pair, step)) nearCallback(pair, *this, info);
            }
        }
        const uint64_t& step;
    };

    btDefaultCollisionConfiguration config;
    PairWalk dispatcher{&config, stepCount};
    physics::RayBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    physics::BodyPassWorld world{&dispatcher, &broadphase, &solver, &config};
    Filter filter;
    TriggerBoxSphere::CreateFunc boxSphere, sphereBox;
    physics::TriggerPairs triggerPairs;

    // Every hull shape is a collider entry's.
    static const btAlignedObjectArray<btVector3>* hullPlanes(const btCollisionShape* s) {
        const auto* e = static_cast<const ColliderEntry*>(s->getUserPointer());
        return e && e->shape.get() == s && e->type == ShapeType::ConvexMesh ? &e->planes : nullptr;
    }

    Impl(Engine& e, PhysicsWorld& w) : engine(e), self(w) {
        boxSphere.general =
            config.getCollisionAlgorithmCreateFunc(BOX_SHAPE_PROXYTYPE, SPHERE_SHAPE_PROXYTYPE);
        sphereBox.general =
            config.getCollisionAlgorithmCreateFunc(SPHERE_SHAPE_PROXYTYPE, BOX_SHAPE_PROXYTYPE);
        sphereBox.m_swapped = true;
        dispatcher.registerCollisionCreateFunc(BOX_SHAPE_PROXYTYPE, SPHERE_SHAPE_PROXYTYPE, &boxSphere);
        dispatcher.registerCollisionCreateFunc(SPHERE_SHAPE_PROXYTYPE, BOX_SHAPE_PROXYTYPE, &sphereBox);
        triggerPairs.registerOn(dispatcher, config, &hullPlanes);
        world.setGravity(bt(gravity));
        // Bounds are redone for what moves (every push here updates its own), not for everything.
        world.setForceUpdateAllAabbs(false);
        broadphase.getOverlappingPairCache()->setOverlapFilterCallback(&filter);
        dispatcher.setNearCallback(&Impl::nearCallback);
    }

    ~Impl() {
        for (auto& b : bodies)
            if (b->body && b->inWorld) world.removeRigidBody(b->body.get());
        for (auto& c : colliders)
            if (c->object) world.removeCollisionObject(c->object.get());
    }

    // --- settings ---------------------------------------------------------------------------------

    void readSettings() {
        if (settingsRead) return;
        settingsRead = true;
        const Json& project = engine.project();
        const auto it = project.find("physics");
        if (it == project.end()) return;
        const Json& p = *it;
        if (!p.is_object()) {
            logError("project.json: physics: expected an object");
            return;
        }
        if (auto g = p.find("gravity"); g != p.end()) {
            if (g->is_array() && g->size() == 3 && (*g)[0].is_number() && (*g)[1].is_number() &&
                (*g)[2].is_number())
                setGravity({(*g)[0].get<float>(), (*g)[1].get<float>(), (*g)[2].get<float>()});
            else
                logError("project.json: physics.gravity: expected [x, y, z]");
        }
        if (auto l = p.find("ignoreLayerPairs"); l != p.end()) {
            if (!l->is_array()) {
                logError("project.json: physics.ignoreLayerPairs: expected a list of [layer, layer]");
            } else {
                for (size_t i = 0; i < l->size(); ++i) {
                    const Json& pair = (*l)[i];
                    if (pair.is_array() && pair.size() == 2 && pair[0].is_number_integer() &&
                        pair[1].is_number_integer() && pair[0].get<int>() >= 0 && pair[0].get<int>() < 32 &&
                        pair[1].get<int>() >= 0 && pair[1].get<int>() < 32)
                        setLayerIgnore(pair[0].get<int>(), pair[1].get<int>(), true);
                    else
                        logError("project.json: physics.ignoreLayerPairs: item " + std::to_string(i) +
                                 ": expected [layer, layer] with layers 0 to 31");
                }
            }
        }
        if (auto q = p.find("queriesHitTriggers"); q != p.end()) {
            if (q->is_boolean())
                self.queriesHitTriggers = q->get<bool>();
            else
                logError("project.json: physics.queriesHitTriggers: expected true or false");
        }
    }

    void setGravity(const Vec3& g) {
        gravity = g;
        world.setGravity(bt(g));
        for (auto& b : bodies)
            if (b->body && b->gravity) {
                b->body->setGravity(bt(g));
                b->body->activate(true);
            }
    }

    void setLayerIgnore(int a, int b, bool ignore) {
        ++ignoreChanges;
        if (ignore) {
            layerIgnore[a] |= 1u << b;
            layerIgnore[b] |= 1u << a;
        } else {
            layerIgnore[a] &= ~(1u << b);
            layerIgnore[b] &= ~(1u << a);
        }
    }
    bool layersIgnored(int a, int b) const { return (layerIgnore[a] >> b) & 1u; }

    // --- pair rules ----------------------------------------------------------------------------------

    static Owner* ownerOf(const btCollisionObject* o) { return static_cast<Owner*>(o->getUserPointer()); }

    static ColliderEntry* colliderAt(const btCollisionObject* o, int index) {
        Owner* ow = ownerOf(o);
        if (!ow) return nullptr;
        if (!ow->isBody) return static_cast<ColliderEntry*>(ow);
        auto* b = static_cast<BodyEntry*>(ow);
        if (b->children.empty()) return nullptr;
        if (index >= 0 && index < static_cast<int>(b->children.size())) return b->children[index];
        return b->children.front();
    }

    // Whose colliders are told apart by a contact point's index.
    static bool isCompound(const btCollisionObject* o) {
        const Owner* ow = ownerOf(o);
        return ow && ow->isBody;
    }

    template <class Fn>
    static void forEachCollider(Owner* ow, Fn&& fn) {
        if (!ow) return;
        if (!ow->isBody) {
            fn(static_cast<ColliderEntry*>(ow));
            return;
        }
        for (ColliderEntry* c : static_cast<BodyEntry*>(ow)->children) fn(c);
    }

    bool pairIgnored(const ColliderEntry* a, const ColliderEntry* b) const {
        return layersIgnored(a->layer(), b->layer()) ||
               (a->ignoresSome && b->ignoresSome && ignoredPairs.count(ordered(a->key, b->key)) > 0);
    }

    static bool isDynamic(const ColliderEntry* e) { return e->body && !e->controller && e->body->dynamic(); }

    // Whether two colliders touch and report: a trigger needs a body or the controller on one side,
    // a solid contact needs a dynamic body on one side.
    bool pairAllowed(const ColliderEntry* a, const ColliderEntry* b) const {
        if (a == b) return false;
        if (a->body && a->body == b->body) return false;
        if (a->controller && b->controller) return false;
        if (pairIgnored(a, b)) return false;
        if (a->trigger() || b->trigger()) return a->body || a->controller || b->body || b->controller;
        return isDynamic(a) || isDynamic(b);
    }

    bool objectsAllowed(const btCollisionObject* o0, const btCollisionObject* o1) const {
        bool any = false;
        forEachCollider(ownerOf(o0), [&](ColliderEntry* a) {
            forEachCollider(ownerOf(o1), [&](ColliderEntry* b) { any = any || pairAllowed(a, b); });
        });
        return any;
    }

    // Both sides asleep: nothing has moved, and the pair keeps what it last found. (One filtered
    // out meanwhile is left out of the reports, and let go by the near callback once a side wakes.)
    static bool stampAsleep(const btBroadphasePair& pair, uint64_t step) {
        const auto* o0 = static_cast<const btCollisionObject*>(pair.m_pProxy0->m_clientObject);
        const auto* o1 = static_cast<const btCollisionObject*>(pair.m_pProxy1->m_clientObject);
        if (o0->isActive() || o1->isActive()) return false;
        Owner* a = ownerOf(o0);
        Owner* b = ownerOf(o1);
        if (a && b) a->asleepAt = b->asleepAt = step;
        return true;
    }

    static void nearCallback(btBroadphasePair& pair, btCollisionDispatcher& d, const btDispatcherInfo& info) {
        auto* o0 = static_cast<btCollisionObject*>(pair.m_pProxy0->m_clientObject);
        auto* o1 = static_cast<btCollisionObject*>(pair.m_pProxy1->m_clientObject);
        Owner* a = ownerOf(o0);
        if (stampAsleep(pair, a ? a->impl->stepCount : 0)) return;
        if (a && ownerOf(o1) && !a->impl->objectsAllowed(o0, o1)) {
            // Filtered now (ignored, kinematic, ...): drop what the pair had, or the solver would use it.
            if (pair.m_algorithm) {
                pair.m_algorithm->~btCollisionAlgorithm();
                d.freeCollisionAlgorithm(pair.m_algorithm);
                pair.m_algorithm = nullptr;
            }
            return;
        }
        const bool trigger = !o0->hasContactResponse() || !o1->hasContactResponse();
        Impl* impl = a ? a->impl : nullptr;
        if (trigger && impl && pair.m_algorithm && impl->idle(pair, o0, o1, d)) {
            impl->markResting(pair);
            return;
        }
        if (pair.m_algorithm && trigger) {
            // A trigger pair touches only if this step's narrow phase says so. Bullet keeps a
            // contact point for as long as it only sinks deeper along its normal, which is what a
            // point taken on entering does as the other side passes on through and out; and the
            // broad phase lets go of pairs that no longer overlap only a few at a time, while
            // something moves, so a stale point could outlive the overlap for good.
            btManifoldArray own;  // the kept list spares an allocation a pair a step
            btManifoldArray& manifolds = impl ? impl->restingScratch : own;
            manifolds.resize(0);
            pair.m_algorithm->getAllContactManifolds(manifolds);
            for (int i = 0; i < manifolds.size(); ++i) manifolds[i]->clearManifold();
        }
        btCollisionDispatcher::defaultNearCallback(pair, d, info);
        if (trigger && impl) impl->rememberIdle(pair, o0, o1, d);
    }

    // The pair's manifolds keep what the last step's reports saw in them.
    void markResting(const btBroadphasePair& pair) {
        restingScratch.resize(0);
        pair.m_algorithm->getAllContactManifolds(restingScratch);
        for (int i = 0; i < restingScratch.size(); ++i) {
            const btPersistentManifold* m = restingScratch[i];
            if (m->m_index1a < 0) continue;
            const auto at = static_cast<size_t>(m->m_index1a);
            if (at >= resting.size()) resting.resize(at + 1);
            resting[at].manifold = m;
            resting[at].step = stepCount;
        }
    }

    static uint64_t childMovesOf(const btCollisionObject* o) {
        Owner* ow = ownerOf(o);
        return ow && ow->isBody ? static_cast<BodyEntry*>(ow)->childMoves : 0;
    }
    static bool dynamicBody(const btCollisionObject* o) {
        Owner* ow = ownerOf(o);
        return ow && ow->isBody && static_cast<BodyEntry*>(ow)->dynamic();
    }

    // Whether the trigger pair's last narrow phase still holds: the same algorithm, neither side
    // moved (a dynamic body moves in the step itself, so its pairs are always computed), and the
    // narrow phase would run.
    bool idle(const btBroadphasePair& pair, const btCollisionObject* o0, const btCollisionObject* o1,
              btCollisionDispatcher& d) const {
        if (dynamicBody(o0) || dynamicBody(o1)) return false;
        auto it = idlePairs.find({o0, o1});
        if (it == idlePairs.end()) return false;
        const IdlePair& r = it->second;
        return r.algorithm == pair.m_algorithm && r.pose0 == o0->getWorldTransform() &&
               r.pose1 == o1->getWorldTransform() && r.childMoves0 == childMovesOf(o0) &&
               r.childMoves1 == childMovesOf(o1) && d.needsCollision(o0, o1);
    }

    void rememberIdle(const btBroadphasePair& pair, const btCollisionObject* o0, const btCollisionObject* o1,
                      btCollisionDispatcher& d) {
        if (!pair.m_algorithm || !d.needsCollision(o0, o1) || dynamicBody(o0) || dynamicBody(o1)) {
            idlePairs.erase({o0, o1});
            return;
        }
        // Records of pairs long gone are dropped now and then; any pair may lose its record.
        if (idlePairs.size() >
            4 * static_cast<size_t>(broadphase.getOverlappingPairCache()->getNumOverlappingPairs()) + 256)
            idlePairs.clear();
        idlePairs[{o0, o1}] = {pair.m_algorithm, o0->getWorldTransform(), o1->getWorldTransform(),
                               childMovesOf(o0), childMovesOf(o1)};
    }

    // --- registration --------------------------------------------------------------------------------

    void enlist(Collider& c) {
        if (colliderIndex.count(&c)) return;
        auto e = std::make_unique<ColliderEntry>();
        e->impl = this;
        e->ref = Ref<Collider>(&c);
        e->c = &c;
        e->t = &c.transform();
        e->key = keyOf(c);
        e->seq = ++nextSeq;
        e->controller = c.as<CharacterController>() != nullptr;
        e->ignoresSome = std::any_of(ignoredPairs.begin(), ignoredPairs.end(), [&](const PairKey& k) {
            return k.first == e->key || k.second == e->key;
        });
        colliderIndex[&c] = e.get();
        ++entryChanges;
        addMovable(*e);
        noteChanged(*e);
        startWatching(c.transform()).colliders.push_back(e.get());
        markDirty(*e);
        colliders.push_back(std::move(e));
    }

    Watched& startWatching(Transform& t) {
        t.watch(true);
        return watchedBy[&t];
    }
    // `alive`: the transform still exists (the component left through its disable hook).
    void stopWatching(const Transform* t, bool alive, ColliderEntry* e, BodyEntry* b) {
        auto it = watchedBy.find(t);
        if (it == watchedBy.end()) return;
        if (alive) const_cast<Transform*>(t)->watch(false);
        auto& list = it->second.colliders;
        if (e) list.erase(std::remove(list.begin(), list.end(), e), list.end());
        if (b && it->second.body == b) it->second.body = nullptr;
        if (list.empty() && !it->second.body) watchedBy.erase(it);
    }

    void markDirty(ColliderEntry& e) {
        if (e.queued) return;
        e.dirty = e.queued = true;
        dirtyColliders.push_back(&e);
        dirtyChanged = true;
    }
    void markDirty(BodyEntry& b) {
        b.dirty = true;
        touch(b);
    }
    void touch(BodyEntry& b) {
        if (b.touchedForQuery) return;
        b.touchedForQuery = true;
        touchedBodies.push_back(&b);
    }
    void forgetTouched() {
        for (BodyEntry* b : touchedBodies) b->touchedForQuery = false;
        touchedBodies.clear();
    }

    // Every entry on or below a transform written since the last sync goes on the dirty lists.
    void gatherMoved() {
        engine.takeMovedTransforms(moved);
        if (!moved.empty()) dirtyChanged = true;
        for (const Transform* t : moved)
            t->forEachWatched([&](const Transform& w) {
                auto it = watchedBy.find(&w);
                if (it == watchedBy.end()) return;
                for (ColliderEntry* e : it->second.colliders) markDirty(*e);
                if (it->second.body) markDirty(*it->second.body);
            });
    }

    void delist(Collider& c) {
        auto it = colliderIndex.find(&c);
        if (it == colliderIndex.end()) return;
        ColliderEntry* e = it->second;
        // No exit now: the pair waits until both sides are back, and then reports what it finds.
        // Marked, not erased: the step's reports may be walking the list.
        for (auto& [k, st] : touching)
            if (!st.left && (k.first == e->key || k.second == e->key)) {
                suspended[k] = st;
                st.left = true;
            }
        removeCollider(e);
    }

    void detach(ColliderEntry* e) {
        dropAhead(*e);
        if (e->object) {
            world.removeCollisionObject(e->object.get());
            e->object.reset();
        }
        if (e->kind == Kind::Child && e->body) {
            auto& ch = e->body->children;
            ch.erase(std::remove(ch.begin(), ch.end(), e), ch.end());
            e->body->structureDirty = true;
            touch(*e->body);
        }
        e->kind = Kind::Static;
        e->childIndex = -1;
    }

    void removeCollider(ColliderEntry* e) {
        ++entryChanges;
        detach(e);
        stopWatching(e->t, e->ref.get() != nullptr, e, nullptr);
        if (e->queued) dirtyColliders.erase(std::remove(dirtyColliders.begin(), dirtyColliders.end(), e));
        if (e->waiting)
            waitingColliders.erase(std::remove(waitingColliders.begin(), waitingColliders.end(), e));
        if (e->wakeful) wakefulStill.erase(std::remove(wakefulStill.begin(), wakefulStill.end(), e));
        colliderIndex.erase(e->c);
        if (e->changed)
            changedColliders.erase(std::remove(changedColliders.begin(), changedColliders.end(), e));
        movable.erase(std::remove(movable.begin(), movable.end(), e), movable.end());
        colliders.erase(
            std::find_if(colliders.begin(), colliders.end(), [&](auto& p) { return p.get() == e; }));
    }

    void enlist(Rigidbody& rb) {
        if (bodyIndex.count(&rb)) return;
        auto b = std::make_unique<BodyEntry>();
        b->impl = this;
        b->isBody = true;
        b->ref = Ref<Rigidbody>(&rb);
        b->rb = &rb;
        b->t = &rb.transform();
        b->seq = ++nextSeq;
        bodyIndex[&rb] = b.get();
        b->object = &rb.gameObject();
        ++bodyObjects[b->object];
        startWatching(rb.transform()).body = b.get();
        markDirty(*b);
        bodies.push_back(std::move(b));
        markSubtree(rb.gameObject());
    }

    void delist(Rigidbody& rb) {
        auto it = bodyIndex.find(&rb);
        if (it == bodyIndex.end()) return;
        removeBody(it->second);
    }

    void removeBody(BodyEntry* b) {
        ++entryChanges;
        dropAhead(*b);
        if (b->body && b->inWorld) world.removeRigidBody(b->body.get());
        for (auto& c : colliders)
            if (c->body == b) {
                if (c->kind == Kind::Child) c->kind = Kind::Static;  // it has no Bullet object of its own
                c->body = nullptr;
                c->ownerDirty = true;
                c->built = false;
                watch(c.get());
            }
        b->children.clear();
        stopWatching(b->t, b->ref.get() != nullptr, nullptr, b);
        bodyIndex.erase(b->rb);
        if (auto it = bodyObjects.find(b->object); it != bodyObjects.end() && --it->second == 0)
            bodyObjects.erase(it);
        if (b->touchedForQuery) touchedBodies.erase(std::find(touchedBodies.begin(), touchedBodies.end(), b));
        bodies.erase(std::find_if(bodies.begin(), bodies.end(), [&](auto& p) { return p.get() == b; }));
    }

    // Colliders below a new body may now belong to it.
    void markSubtree(GameObject& root) {
        ++entryChanges;
        for (auto& c : colliders)
            if (c->ref.get() && c->c->transform().isChildOf(root.transform())) {
                c->ownerDirty = true;
                watch(c.get());
            }
    }

    void watch(ColliderEntry* e) {
        ++entryChanges;
        if (!e->isMovable) addMovable(*e);
        noteChanged(*e);
    }
    void addMovable(ColliderEntry& e) {
        movable.push_back(&e);
        e.isMovable = true;
        e.movableOrder = ++nextMovableOrder;
    }
    void noteChanged(ColliderEntry& e) {
        if (e.changed) return;
        e.changed = true;
        changedColliders.push_back(&e);
    }
    // The entries a walk of every collider (or every movable one) could find anything to do for
    // while no setting was written: any other stands where it was put, built, its owner known.
    void gatherToSync(bool movableOnly) {
        toSync.clear();
        for (auto* list : {&dirtyColliders, &waitingColliders, &changedColliders})
            for (ColliderEntry* e : *list)
                if (!movableOnly || e->isMovable) toSync.push_back(e);
        if (movableOnly)
            std::sort(toSync.begin(), toSync.end(), [](const ColliderEntry* a, const ColliderEntry* b) {
                return a->movableOrder < b->movableOrder;
            });
        else
            std::sort(toSync.begin(), toSync.end(),
                      [](const ColliderEntry* a, const ColliderEntry* b) { return a->seq < b->seq; });
        toSync.erase(std::unique(toSync.begin(), toSync.end()), toSync.end());
    }

    BodyEntry* resolveOwner(const ColliderEntry& e) const {
        if (e.controller || bodies.empty()) return nullptr;
        for (const Transform* t = &e.c->transform(); t; t = t->parent()) {
            // Only an object holding a registered body can own it, and most hold none.
            const GameObject* o = &t->gameObject();
            if (!bodyObjects.count(o)) continue;
            for (const auto& comp : o->components())
                if (auto* rb = comp->as<Rigidbody>(); rb && rb->isActiveAndEnabled()) {
                    auto it = bodyIndex.find(rb);
                    if (it != bodyIndex.end()) return it->second;
                }
        }
        return nullptr;
    }

    // --- shapes ----------------------------------------------------------------------------------------

    Signature capture(const Collider& c) const {
        Signature s;
        s.center = c.center;
        s.scale = c.transform().lossyScale();
        s.trigger = c.isTrigger;
        if (auto* cc = c.as<CharacterController>()) {
            s.type = ShapeType::Controller;
            s.dims = {cc->radius, cc->height, 0.0f};
        } else if (auto* b = c.as<BoxCollider>()) {
            s.type = ShapeType::Box;
            s.dims = b->size;
        } else if (auto* sp = c.as<SphereCollider>()) {
            s.type = ShapeType::Sphere;
            s.dims = {sp->radius, 0.0f, 0.0f};
        } else if (auto* cap = c.as<CapsuleCollider>()) {
            s.type = ShapeType::Capsule;
            s.dims = {cap->radius, cap->height, 0.0f};
            s.axis = cap->direction;
        } else if (auto* m = c.as<MeshCollider>()) {
            s.type = m->convex ? ShapeType::ConvexMesh : ShapeType::ConcaveMesh;
            s.convex = m->convex;
            s.meshName = m->mesh.get().name;
            s.vertices = m->vertices;
            s.triangles = m->triangles;
        }
        return s;
    }

    // Compares without copying mesh data: this runs for every movable collider at every query.
    // The scale is looked at only when the transform has been written since it was last seen.
    bool sameShape(const ColliderEntry& e, const Collider& c, bool lookAtScale) const {
        const Signature& s = e.sig;
        if (s.center != c.center || s.trigger != c.isTrigger ||
            (lookAtScale && s.scale != c.transform().lossyScale()))
            return false;
        switch (s.type) {
            case ShapeType::Controller: {
                auto& cc = static_cast<const CharacterController&>(c);
                return s.dims == Vec3(cc.radius, cc.height, 0.0f);
            }
            case ShapeType::Box:
                return s.dims == static_cast<const BoxCollider&>(c).size;
            case ShapeType::Sphere:
                return s.dims.x == static_cast<const SphereCollider&>(c).radius;
            case ShapeType::Capsule: {
                auto& cap = static_cast<const CapsuleCollider&>(c);
                return s.dims == Vec3(cap.radius, cap.height, 0.0f) && s.axis == cap.direction;
            }
            case ShapeType::ConvexMesh:
            case ShapeType::ConcaveMesh: {
                auto& m = static_cast<const MeshCollider&>(c);
                return s.convex == m.convex && s.meshName == m.mesh.get().name && s.vertices == m.vertices &&
                       s.triangles == m.triangles;
            }
            case ShapeType::None:
                return capture(c).type == ShapeType::None;
        }
        return false;
    }

    void buildShape(ColliderEntry& e, bool onDynamicBody) {
        e.shape.reset();
        e.triangles.reset();
        e.planes.clear();
        e.faces.clear();
        e.type = e.sig.type;
        const Collider& c = *e.c;
        switch (e.sig.type) {
            case ShapeType::Controller: {
                e.capsule = physics::controllerDims(static_cast<const CharacterController&>(c));
                e.shape = std::make_unique<btCapsuleShape>(e.capsule.radius, 2.0f * e.capsule.halfSegment);
                break;
            }
            case ShapeType::Box: {
                e.half = glm::max(physics::boxHalfExtents(static_cast<const BoxCollider&>(c)), Vec3(1e-4f));
                auto box = std::make_unique<btBoxShape>(bt(e.half));
                box->setMargin(std::min(0.04f, 0.2f * std::min({e.half.x, e.half.y, e.half.z})));
                e.shape = std::move(box);
                break;
            }
            case ShapeType::Sphere:
                e.capsule = {std::max(1e-4f, physics::sphereRadius(static_cast<const SphereCollider&>(c))),
                             0.0f, 1};
                e.shape = std::make_unique<btSphereShape>(e.capsule.radius);
                break;
            case ShapeType::Capsule: {
                e.capsule = physics::capsuleDims(static_cast<const CapsuleCollider&>(c));
                e.capsule.radius = std::max(1e-4f, e.capsule.radius);
                const float seg = 2.0f * e.capsule.halfSegment;
                if (e.capsule.axis == 0)
                    e.shape = std::make_unique<btCapsuleShapeX>(e.capsule.radius, seg);
                else if (e.capsule.axis == 2)
                    e.shape = std::make_unique<btCapsuleShapeZ>(e.capsule.radius, seg);
                else
                    e.shape = std::make_unique<btCapsuleShape>(e.capsule.radius, seg);
                break;
            }
            case ShapeType::ConvexMesh:
            case ShapeType::ConcaveMesh: {
                auto& m = static_cast<const MeshCollider&>(c);
                std::vector<Vec3> verts;
                std::vector<int> tris;
                std::string error;
                if (!m.localMesh(verts, tris, &error)) {
                    complain(e, "MeshCollider on '" + c.gameObject().path() + "': " + error);
                    break;
                }
                const Vec3 scale = c.transform().lossyScale();
                if (e.sig.type == ShapeType::ConvexMesh) {
                    if (verts.size() < 4) {
                        complain(e, "MeshCollider on '" + c.gameObject().path() +
                                        "': a convex mesh needs 4 vertices");
                        break;
                    }
                    auto hull = std::make_unique<btConvexHullShape>();
                    btAlignedObjectArray<btVector3> points;
                    for (const Vec3& v : verts) {
                        hull->addPoint(bt(v * scale), false);
                        points.push_back(bt(v * scale));
                    }
                    hull->recalcLocalAabb();
                    hull->setMargin(0.001f);
                    btGeometryUtil::getPlaneEquationsFromVertices(points, e.planes);
                    e.faces = physics::hullFaces(points);
                    e.shape = std::move(hull);
                } else {
                    if (tris.empty()) {
                        complain(
                            e, "MeshCollider on '" + c.gameObject().path() + "': the mesh has no triangles");
                        break;
                    }
                    if (onDynamicBody)
                        complain(e, "MeshCollider on '" + c.gameObject().path() +
                                        "': a concave mesh cannot move with a dynamic body; set convex");
                    e.triangles = std::make_unique<btTriangleMesh>();
                    for (size_t i = 0; i + 2 < tris.size(); i += 3)
                        e.triangles->addTriangle(bt(verts[tris[i]] * scale), bt(verts[tris[i + 1]] * scale),
                                                 bt(verts[tris[i + 2]] * scale), false);
                    e.shape = std::make_unique<btBvhTriangleMeshShape>(e.triangles.get(), true);
                }
                break;
            }
            case ShapeType::None:
                break;
        }
        if (e.shape) e.shape->setUserPointer(&e);
    }

    void complain(ColliderEntry& e, const std::string& line) {
        if (e.complained) return;
        e.complained = true;
        logError(line);
    }

    // The shape's pose: upright for the controller, turned with the object for the rest.
    btTransform colliderPose(const ColliderEntry& e) const {
        const Transform& t = e.c->transform();
        if (e.controller) return pose(t.transformPoint(e.c->center), math::identity());
        return pose(t.transformPoint(e.c->center), t.rotation());
    }

    static btTransform bodyPose(const BodyEntry& b) {
        const Transform& t = b.rb->transform();
        return pose(t.position(), t.rotation());
    }

    void build(ColliderEntry& e, BodyEntry* owner) {
        detach(&e);
        e.posed = false;
        e.sig = capture(*e.c);
        e.body = owner;
        e.built = true;
        const bool concave = e.sig.type == ShapeType::ConcaveMesh;
        buildShape(e, owner && concave && !owner->rb->isKinematic && !e.sig.trigger);
        if (!e.shape) return;
        if (e.controller) {
            e.kind = Kind::Controller;
            e.body = nullptr;
        } else if (owner && !e.sig.trigger && !concave) {
            e.kind = Kind::Child;
            owner->children.push_back(&e);
            owner->structureDirty = true;
            touch(*owner);
            return;
        } else {
            e.kind = owner ? Kind::Attached : Kind::Static;
        }
        auto obj = std::make_unique<btCollisionObject>();
        obj->setFriction(e.c->friction);
        obj->setCollisionShape(e.shape.get());
        obj->setUserPointer(&e);
        int flags = e.kind == Kind::Static ? btCollisionObject::CF_STATIC_OBJECT
                                           : btCollisionObject::CF_KINEMATIC_OBJECT;
        if (e.trigger()) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
        obj->setCollisionFlags(flags);
        if (e.kind == Kind::Controller) obj->setActivationState(DISABLE_DEACTIVATION);
        obj->setWorldTransform(colliderPose(e));
        obj->setInterpolationWorldTransform(obj->getWorldTransform());
        world.addCollisionObject(obj.get());
        e.object = std::move(obj);
        if (e.kind != Kind::Controller) wakeStill(e);
    }

    // A static collider sleeps, as Bullet's own static bodies do, and so does a collider of its own
    // on a body (a trigger, a concave mesh), which Bullet never looks at for sleep: their pairs with
    // sleeping bodies rest and their bounds are redone only when they move. Built or moved, such a
    // collider stays awake for one step, to meet what sleeps around it.
    void wakeStill(ColliderEntry& e) {
        e.object->setActivationState(ACTIVE_TAG);
        world.woken(*e.object);
        if (!e.wakeful) {
            e.wakeful = true;
            wakefulStill.push_back(&e);
        }
    }
    void sleepStill() {
        for (ColliderEntry* e : wakefulStill) {
            e->wakeful = false;
            if (e->object && e->kind != Kind::Controller) e->object->setActivationState(ISLAND_SLEEPING);
        }
        wakefulStill.clear();
    }
    // So that pairs whose rules changed are looked at again at the next step.
    void wake(ColliderEntry& e) {
        if (e.object && e.kind != Kind::Controller)
            wakeStill(e);
        else if (e.kind == Kind::Child && e.body && e.body->body)
            e.body->body->activate(true);
    }

    bool posedNow(const ColliderEntry& e) const { return e.posed && e.aheadStamp == e.t->worldStamp(); }
    void updatePose(ColliderEntry& e) {
        if (e.kind == Kind::Child) {
            if (!e.body || e.body->structureDirty || !e.body->compound || e.childIndex < 0) return;
            e.childLocal = posedNow(e) ? e.aheadPose : bodyPose(*e.body).inverse() * colliderPose(e);
            if (e.body->body) wakeToMove(*e.body);
            e.body->compound->updateChildTransform(e.childIndex, e.childLocal, true);
            ++e.body->childMoves;
            if (e.body->body && e.body->inWorld) updateBodyBounds(*e.body->body);
            return;
        }
        if (!e.object) return;
        // Where a query posed it, the query found its shape's bounds there too.
        btVector3 lo, hi;
        if (posedNow(e) && e.posedBounds) {
            e.object->setWorldTransform(e.aheadPose);
            lo = e.aheadMin;
            hi = e.aheadMax;
        } else {
            e.object->setWorldTransform(colliderPose(e));
            e.shape->getAabb(e.object->getWorldTransform(), lo, hi);
        }
        world.updateSingleAabb(e.object.get(), lo, hi);
        if (e.kind != Kind::Controller) wakeStill(e);
        wakeAround(lo, hi);
    }

    // A body asleep that is about to move wakes, with what sleeps against it where it stands:
    // Bullet wakes that only through a pair that still holds after the move.
    void wakeToMove(BodyEntry& b) {
        if (b.body->getActivationState() == ISLAND_SLEEPING) {
            btVector3 lo, hi;
            b.body->getCollisionShape()->getAabb(b.body->getWorldTransform(), lo, hi);
            wakeAround(lo, hi);
        }
        b.body->activate(true);
    }

    // Bullet does not wake a sleeping body when a static collider moves into it. The sleeping
    // bodies are the only ones to wake: each is met where the broadphase holds it (its leaf's
    // bounds), as a search of the broadphase would meet it, without that search's walk past every
    // collider a big shape spans.
    // The copied bounds only pass over what cannot meet: a body whose copy meets is looked at where
    // its leaf stands now, as is every body once the copies may be stale.
    // `lo`, `hi`: the moved shape's bounds where it now stands.
    void wakeAround(const btVector3& lo, const btVector3& hi) {
        if (anyAsleep < 0) {
            asleep.clear();
            asleepStale = false;
            for (const auto& b : bodies)
                if (b->body && !b->kinematic && !b->body->isActive() && b->body->getBroadphaseHandle()) {
                    const auto* proxy = static_cast<const btDbvtProxy*>(b->body->getBroadphaseHandle());
                    asleep.push_back({proxy->leaf ? proxy->leaf->volume : btDbvtVolume(), b.get()});
                    asleepStale = asleepStale || !proxy->leaf;
                }
            anyAsleep = !asleep.empty();
        }
        if (!anyAsleep) return;
        const btDbvtVolume around = btDbvtVolume::FromMM(lo, hi);
        const bool stale = asleepStale;
        for (const Asleep& a : asleep) {
            if (!stale && !Intersect(a.volume, around)) continue;
            const btRigidBody& body = *a.body->body;
            const auto* proxy = static_cast<const btDbvtProxy*>(body.getBroadphaseHandle());
            if (!body.isActive() && proxy && proxy->leaf && Intersect(proxy->leaf->volume, around))
                body.activate(true);
        }
    }
    // Every write of a body's bounds: one that leaves it asleep moves a leaf the copies hold.
    void updateBodyBounds(btRigidBody& body) {
        world.updateSingleAabb(&body);
        if (!body.isActive()) asleepStale = true;
    }

    void rebuildBody(BodyEntry& b) {
        dropAhead(b);
        btVector3 lin(0, 0, 0), ang(0, 0, 0);
        const bool had = b.body != nullptr;
        if (had) {
            lin = b.body->getLinearVelocity();
            ang = b.body->getAngularVelocity();
            if (b.inWorld) world.removeRigidBody(b.body.get());
            b.inWorld = false;
        }
        std::sort(b.children.begin(), b.children.end(), [](auto* x, auto* y) { return x->seq < y->seq; });
        const btTransform bp = bodyPose(b);
        auto compound = std::make_unique<btCompoundShape>(true, static_cast<int>(b.children.size()));
        for (size_t i = 0; i < b.children.size(); ++i) {
            ColliderEntry* c = b.children[i];
            c->childIndex = static_cast<int>(i);
            c->childLocal = bp.inverse() * colliderPose(*c);
            compound->addChildShape(c->childLocal, c->shape.get());
        }
        btCollisionShape* shape =
            b.children.empty() ? static_cast<btCollisionShape*>(&b.empty) : compound.get();
        btRigidBody::btRigidBodyConstructionInfo info(0.0f, nullptr, shape);
        auto body = std::make_unique<btRigidBody>(info);
        body->setUserPointer(&b);
        body->setFlags(body->getFlags() | BT_DISABLE_WORLD_GRAVITY);
        body->setWorldTransform(bp);
        body->setInterpolationWorldTransform(bp);
        b.body = std::move(body);
        b.compound = std::move(compound);
        b.structureDirty = false;
        b.mass = -1.0f;  // forces the settings (and the world insertion) below
        b.drag = -1.0f;
        applySettings(b, true);
        if (had) {
            b.body->setLinearVelocity(lin);
            b.body->setAngularVelocity(ang);
        } else {
            b.body->setLinearVelocity(bt(b.rb->velocity));
            b.body->setAngularVelocity(bt(b.rb->angularVelocity));
        }
        if (b.kinematic) {
            b.body->setLinearVelocity({0, 0, 0});
            b.body->setAngularVelocity({0, 0, 0});
        }
        b.lastVelocity = b.rb->velocity;
        b.lastAngular = b.rb->angularVelocity;
        b.stamp = b.rb->transform().worldStamp();
    }

    void applySettings(BodyEntry& b, bool force) {
        Rigidbody& rb = *b.rb;
        btRigidBody& body = *b.body;
        const float mass = std::max(rb.mass, 1e-3f);
        if (force || rb.isKinematic != b.kinematic || mass != b.mass) {
            if (b.inWorld) world.removeRigidBody(&body);
            if (rb.isKinematic) {
                body.setMassProps(0.0f, btVector3(0, 0, 0));
                body.setCollisionFlags((body.getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT) &
                                       ~btCollisionObject::CF_STATIC_OBJECT);
                body.setLinearVelocity({0, 0, 0});
                body.setAngularVelocity({0, 0, 0});
                // Asleep once it has stood still for Bullet's while, as a dynamic body rests; any
                // move of it wakes it.
                body.forceActivationState(ACTIVE_TAG);
                body.setDeactivationTime(0.0f);
            } else {
                btVector3 inertia(0, 0, 0);
                if (!b.children.empty()) body.getCollisionShape()->calculateLocalInertia(mass, inertia);
                if (inertia.fuzzyZero()) inertia = btVector3(mass, mass, mass) * 0.4f;
                body.setCollisionFlags(body.getCollisionFlags() & ~(btCollisionObject::CF_KINEMATIC_OBJECT |
                                                                    btCollisionObject::CF_STATIC_OBJECT));
                body.setMassProps(mass, inertia);
                body.forceActivationState(ACTIVE_TAG);
                body.setDeactivationTime(0.0f);
            }
            body.updateInertiaTensor();
            world.addRigidBody(&body);
            b.inWorld = true;
            body.activate(true);
            b.kinematic = rb.isKinematic;
            b.mass = mass;
            force = true;
        }
        if (force || rb.useGravity != b.gravity) {
            body.setGravity(rb.useGravity ? bt(gravity) : btVector3(0, 0, 0));
            b.gravity = rb.useGravity;
            body.activate(true);
        }
        if (force || rb.drag != b.drag) {
            body.setDamping(bulletDamping(rb.drag, lastDt), bulletDamping(kAngularDrag, lastDt));
            b.drag = rb.drag;
        }
        if (force || rb.freezeRotation != b.freeze) {
            body.setAngularFactor(rb.freezeRotation ? 0.0f : 1.0f);
            if (rb.freezeRotation) body.setAngularVelocity({0, 0, 0});
            b.freeze = rb.freezeRotation;
        }
    }

    // --- sync ------------------------------------------------------------------------------------------

    static bool nearlySame(const btTransform& a, const btTransform& b) {
        const float eps = 1e-6f;
        if ((a.getOrigin() - b.getOrigin()).length2() > eps * eps) return false;
        for (int r = 0; r < 3; ++r)
            if ((a.getBasis()[r] - b.getBasis()[r]).length2() > eps * eps) return false;
        return true;
    }

    // Where a query finds a thing that moved since the step, ahead of the broadphase.
    template <class E>
    void setAhead(E& e, btCollisionObject& o, const btTransform& t, uint64_t stamp, std::vector<E*>& list) {
        const bool wasUncovered = e.aheadObject && !e.aheadCovered;
        if (e.aheadObject != &o) {
            if (!e.aheadObject) {
                list.push_back(&e);
                e.aheadOrder = ++nextAheadOrder;
            }
            e.aheadObject = &o;
            e.aheadFrom = o.getWorldTransform();
        }
        o.setWorldTransform(t);
        o.getCollisionShape()->getAabb(t, e.aheadMin, e.aheadMax);
        // The broadphase keeps a moving leaf's bounds a little larger than the object: a small
        // move stays inside them, and every walk that could meet the object still does.
        const auto* proxy = static_cast<const btDbvtProxy*>(o.getBroadphaseHandle());
        e.aheadCovered =
            proxy && proxy->leaf && proxy->leaf->volume.Contain(btDbvtVolume::FromMM(e.aheadMin, e.aheadMax));
        if (wasUncovered && e.aheadCovered) leaveUncovered(e);
        if (!wasUncovered && !e.aheadCovered) {
            auto& un = uncoveredList(e);
            un.insert(std::upper_bound(un.begin(), un.end(), e.aheadOrder,
                                       [](uint64_t order, const E* x) { return order < x->aheadOrder; }),
                      &e);
            ++uncoveredAhead;
        }
        e.aheadStamp = stamp;
    }
    template <class E>
    void dropAhead(E& e) {
        if (!e.aheadObject) return;
        if (!e.aheadCovered) leaveUncovered(e);
        auto& list = aheadList(e);
        list.erase(std::remove(list.begin(), list.end(), &e), list.end());
        e.aheadObject = nullptr;
    }
    template <class E>
    void leaveUncovered(E& e) {
        auto& un = uncoveredList(e);
        un.erase(std::remove(un.begin(), un.end(), &e), un.end());
        --uncoveredAhead;
    }
    std::vector<ColliderEntry*>& aheadList(ColliderEntry&) { return aheadColliders; }
    std::vector<BodyEntry*>& aheadList(BodyEntry&) { return aheadBodies; }
    std::vector<ColliderEntry*>& uncoveredList(ColliderEntry&) { return uncoveredColliders; }
    std::vector<BodyEntry*>& uncoveredList(BodyEntry&) { return uncoveredBodies; }
    // Before the step's sync: everything as the last step left it, so that the step does the
    // same whether or not a query came between.
    void putBack() {
        for (ColliderEntry* e : aheadColliders) {
            if (e->object.get() == e->aheadObject) e->object->setWorldTransform(e->aheadFrom);
            e->aheadObject = nullptr;
        }
        for (BodyEntry* b : aheadBodies) {
            if (b->body.get() == b->aheadObject) b->body->setWorldTransform(b->aheadFrom);
            b->aheadObject = nullptr;
        }
        aheadColliders.clear();
        aheadBodies.clear();
        uncoveredColliders.clear();
        uncoveredBodies.clear();
        uncoveredAhead = 0;
    }
    // What a query meets besides the broadphase's walk: the objects it put ahead, with their
    // bounds there.
    template <class F>
    void forEachAhead(F&& f) const {
        if (uncoveredAhead == 0) return;
        for (const ColliderEntry* e : uncoveredColliders)
            if (e->object.get() == e->aheadObject && e->object->getBroadphaseHandle())
                f(*e->object, e->aheadMin, e->aheadMax);
        for (const BodyEntry* b : uncoveredBodies)
            if (b->body.get() == b->aheadObject && b->body->getBroadphaseHandle())
                f(*b->body, b->aheadMin, b->aheadMax);
    }

    // `full` at each step; queries and moves skip colliders on static objects, which only move
    // when something writes them, and are pushed at the next step. Only what the dirty lists hold
    // is looked at, unless a collider setting or registration changed since the last sync.
    // A query's sync builds what is new, but moves nothing in the broadphase: it puts what moved
    // ahead (see `aheadColliders`) and leaves it on the dirty lists for the step.
    void sync(bool full) {
        if (full) putBack();
        readSettings();
        gatherMoved();
        anyAsleep = -1;
        const uint64_t colliderWrites = physics::colliderWrites();
        // Nothing moved, touched or written since a query's sync left everything right.
        if (!full && !dirtyChanged && touchedBodies.empty() && colliderWrites == queriedColliderWrites &&
            entryChanges == queriedEntryChanges)
            return;
        // No setting written and nothing enlisted since: a collider's shape can only have changed
        // with its scale, which moves its stamp.
        const bool shapesAsLeft =
            colliderWrites == syncedColliderWrites && entryChanges == syncedEntryChanges;
        // A query's sync that saw the same settings has already put every movable collider right.
        const bool queried = colliderWrites == queriedColliderWrites && entryChanges == queriedEntryChanges;
        // And one that saw nothing move since has left on the dirty list only what waits for the
        // step where it stands.
        const bool walkDirty = full || !queried || dirtyChanged;
        if (full && engine.releases() != checkedReleases) {
            // Components leave through onDisable; this only catches one released without it (and
            // while nothing was released, every handle still holds).
            checkedReleases = engine.releases();
            for (size_t i = bodies.size(); i-- > 0;)
                if (!bodies[i]->ref.get()) removeBody(bodies[i].get());
            for (size_t i = colliders.size(); i-- > 0;)
                if (!colliders[i]->ref.get()) removeCollider(colliders[i].get());
        }
        if (full ? !shapesAsLeft : !queried) {
            // Only registrations changed: the entries they name, and what moved, are all a walk
            // over every collider would sync, in the order it would meet them.
            const bool narrow = colliderWrites == (full ? syncedColliderWrites : queriedColliderWrites);
            if (narrow) {
                gatherToSync(!full);
                for (ColliderEntry* e : toSync) syncCollider(*e, false, !full);
            }
            if (full) {
                movable.clear();
                for (auto& up : colliders) {
                    ColliderEntry& e = *up;
                    if (!narrow) syncCollider(e, false, false);
                    e.isMovable = e.controller || e.body || !e.c->gameObject().isStatic;
                    if (e.isMovable) {
                        movable.push_back(&e);
                        e.movableOrder = ++nextMovableOrder;
                    }
                }
            } else if (!narrow) {
                for (size_t i = 0; i < movable.size(); ++i) syncCollider(*movable[i], false, true);
            }
            queriedColliderWrites = colliderWrites;
            queriedEntryChanges = entryChanges;
        }
        if (full) {
            for (ColliderEntry* e : changedColliders) e->changed = false;
            changedColliders.clear();
        }
        if (walkDirty) walkDirtyColliders(full, shapesAsLeft);

        // A query's sync looks only at the bodies written or changed in shape since the last sync,
        // in the order they were registered, as the step does; one dirtied before then has been
        // put where it stands already.
        if (!full)
            std::sort(touchedBodies.begin(), touchedBodies.end(),
                      [](const BodyEntry* x, const BodyEntry* y) { return x->seq < y->seq; });
        for (size_t i = 0, n = full ? bodies.size() : touchedBodies.size(); i < n; ++i) {
            BodyEntry& b = full ? *bodies[i] : *touchedBodies[i];
            const bool dirty = b.dirty;
            if (b.structureDirty || !b.body) {
                b.dirty = false;
                rebuildBody(b);
                continue;
            }
            if (!full) {
                // A query needs only the pose; the rest, and the bounds, wait for the step.
                if (!dirty) continue;
                const uint64_t stamp = b.t->worldStamp();
                if (stamp != b.stamp && stamp != b.aheadStamp)
                    setAhead(b, *b.body, bodyPose(b), stamp, aheadBodies);
                continue;
            }
            b.dirty = false;
            // A query needs only poses; settings and velocities wait for the step.
            if ((full || dirty) && !b.settingsAsApplied()) applySettings(b, false);
            const uint64_t stamp = dirty ? b.t->worldStamp() : b.stamp;
            if (stamp != b.stamp) {
                // Written by game code or animation: a kinematic body moves (Bullet derives its
                // velocity), a dynamic one teleports and keeps its velocity.
                const btTransform t = bodyPose(b);
                wakeToMove(b);
                b.body->setWorldTransform(t);
                if (!b.kinematic) b.body->setInterpolationWorldTransform(t);
                updateBodyBounds(*b.body);
                b.stamp = stamp;
            }
            if (full && !b.kinematic) {
                if (b.rb->velocity != b.lastVelocity) {
                    b.body->setLinearVelocity(bt(b.rb->velocity));
                    b.body->activate(true);
                    b.lastVelocity = b.rb->velocity;
                }
                if (b.rb->angularVelocity != b.lastAngular) {
                    b.body->setAngularVelocity(bt(b.rb->angularVelocity));
                    b.body->activate(true);
                    b.lastAngular = b.rb->angularVelocity;
                }
            }
        }
        forgetTouched();
        if (!full) return;
        // Only the step has looked at every collider: a query's sync leaves the static ones'
        // changes for it to find.
        syncedColliderWrites = queriedColliderWrites = colliderWrites;
        syncedEntryChanges = queriedEntryChanges = entryChanges;
    }

    void walkDirtyColliders(bool full, bool shapesAsLeft) {
        dirtyChanged = false;
        if (full) {
            for (ColliderEntry* e : waitingColliders) {
                e->waiting = false;
                if (e->dirty && !e->queued) {
                    e->queued = true;
                    dirtyColliders.push_back(e);
                }
            }
            waitingColliders.clear();
        }
        // In registration order, as a walk of every collider would meet them.
        std::sort(dirtyColliders.begin(), dirtyColliders.end(),
                  [](const ColliderEntry* a, const ColliderEntry* b) { return a->seq < b->seq; });
        for (ColliderEntry* e : dirtyColliders) {
            e->queued = false;
            // A query's sync leaves static ones, and what it put ahead, for the step.
            if (!full && !e->isMovable) {
                wait(*e);
                continue;
            }
            // Put ahead where it stands now already: nothing to do till it moves again.
            const uint64_t now = e->t->worldStamp();
            // Stood where it was put last (a child its body's write-back carried): no setting or
            // owner in question, nothing syncCollider would do.
            if (now == e->stamp && shapesAsLeft && e->built && !e->ownerDirty) {
                e->dirty = false;
                continue;
            }
            const bool ahead = !full && e->built && e->aheadStamp == now && now != e->stamp;
            if (ahead || ((!full || shapesAsLeft) && !syncCollider(*e, shapesAsLeft, !full))) {
                wait(*e);
                continue;
            }
            e->dirty = false;
        }
        dirtyColliders.clear();
    }
    void wait(ColliderEntry& e) {
        if (e.waiting) return;
        e.waiting = true;
        waitingColliders.push_back(&e);
    }

    // `shapesAsLeft`: no setting can have changed, so an unmoved shape is as it was built.
    // False when a query's sync only put it ahead, and the step has still to move it.
    bool syncCollider(ColliderEntry& e, bool shapesAsLeft, bool query) {
        Collider& c = *e.c;
        const uint64_t stamp = e.t->worldStamp();
        const bool moved = stamp != e.stamp;
        const bool lookAtScale = moved && e.scaleAt != stamp;
        bool rebuild = !e.built || ((moved || !shapesAsLeft) && !sameShape(e, c, lookAtScale));
        if (lookAtScale && !rebuild) e.scaleAt = stamp;
        BodyEntry* owner = e.body;
        if (moved || e.ownerDirty || !e.built) {
            // A move alone keeps the owner found last while no object has changed parents, come,
            // gone or been shown or hidden since; a body coming or going marks its colliders.
            const uint64_t structure = engine.structureVersion();
            if (e.ownerDirty || !e.built || e.ownerAt != structure) {
                owner = resolveOwner(e);
                e.ownerAt = structure;
            }
            e.ownerDirty = false;
            if (owner != e.body) rebuild = true;
        }
        if (rebuild) {
            build(e, owner);
        } else if (moved && query) {
            e.posed = e.posedBounds = false;
            if (e.object && e.kind != Kind::Child) {
                e.aheadPose = colliderPose(e);
                e.posed = e.posedBounds = true;
                setAhead(e, *e.object, e.aheadPose, stamp, aheadColliders);
            } else if (BodyEntry* b = e.body; e.kind == Kind::Child && b && b->body && !b->structureDirty &&
                                              b->compound && e.childIndex >= 0) {
                // Moved with its body, it is where the body's pose puts it. Moved within its body,
                // it moves in the compound now (so the compound's own tree sees one more update
                // than without the query), and the body is met as one put ahead.
                const btTransform local = bodyPose(*b).inverse() * colliderPose(e);
                e.aheadPose = local;
                e.posed = true;
                if (!nearlySame(local, e.childLocal)) {
                    b->compound->updateChildTransform(e.childIndex, local, true);
                    setAhead(*b, *b->body, b->body->getWorldTransform(), b->aheadStamp, aheadBodies);
                }
            }
            e.aheadStamp = stamp;
            return false;
        } else if (moved) {
            updatePose(e);
        }
        e.stamp = stamp;
        return true;
    }

    // --- the step --------------------------------------------------------------------------------------

    void drainPending(BodyEntry& b, float dt) {
        Rigidbody::Pending& p = b.rb->pending;
        btRigidBody& body = *b.body;
        if (p.hasMove) {
            const Quat rot = b.rb->transform().rotation();
            const btTransform t = pose(p.move, rot);
            if (b.kinematic) wakeToMove(b);
            body.setWorldTransform(t);
            if (!b.kinematic) body.setInterpolationWorldTransform(t);
            updateBodyBounds(body);
            b.movedThisStep = true;
        }
        if (!b.kinematic) {
            const float m = b.mass;
            bool any = p.wake;
            auto nonZero = [&](const Vec3& v) {
                const bool nz = v != Vec3(0.0f);
                any = any || nz;
                return nz;
            };
            // Every term is looked at, so that `any` sees them all.
            const bool force = nonZero(p.force), acceleration = nonZero(p.acceleration);
            const bool impulse = nonZero(p.impulse), velocityChange = nonZero(p.velocityChange);
            const bool angularAcceleration = nonZero(p.angularAcceleration);
            const bool angularVelocityChange = nonZero(p.angularVelocityChange);
            if (force || acceleration) body.applyCentralForce(bt(p.force + p.acceleration * m));
            if (impulse || velocityChange) body.applyCentralImpulse(bt(p.impulse + p.velocityChange * m));
            if (nonZero(p.torque)) body.applyTorque(bt(p.torque));
            if (nonZero(p.angularImpulse)) body.applyTorqueImpulse(bt(p.angularImpulse));
            if (angularAcceleration || angularVelocityChange)
                body.setAngularVelocity(body.getAngularVelocity() +
                                        bt(p.angularAcceleration * dt + p.angularVelocityChange) *
                                            body.getAngularFactor());
            // One push per explosion, however many of the body's colliders it was given for.
            std::vector<Rigidbody::Pending::Explosion> seen;
            for (const auto& x : p.explosions) {
                const bool dup = std::any_of(seen.begin(), seen.end(), [&](const auto& s) {
                    return s.power == x.power && s.radius == x.radius && s.upwards == x.upwards &&
                           s.position == x.position && s.mode == x.mode;
                });
                if (dup) continue;
                seen.push_back(x);
                btVector3 mn, mx;
                body.getAabb(mn, mx);
                const Vec3 closest = glm::clamp(x.position, vec(mn), vec(mx));
                const float d = glm::length(closest - x.position);
                if (x.radius > 0.0f && d > x.radius) continue;
                const float falloff = x.radius > 0.0f ? 1.0f - d / x.radius : 1.0f;
                const Vec3 centre = vec(body.getCenterOfMassPosition());
                Vec3 dir = centre - (x.position - Vec3(0.0f, x.upwards, 0.0f));
                dir = glm::length(dir) > 1e-6f ? glm::normalize(dir) : Vec3(0.0f, 1.0f, 0.0f);
                const Vec3 push = dir * (x.power * falloff);
                switch (x.mode) {
                    case ForceMode::Force:
                        body.applyCentralForce(bt(push));
                        break;
                    case ForceMode::Acceleration:
                        body.applyCentralForce(bt(push * m));
                        break;
                    case ForceMode::Impulse:
                        body.applyCentralImpulse(bt(push));
                        break;
                    case ForceMode::VelocityChange:
                        body.applyCentralImpulse(bt(push * m));
                        break;
                }
                any = true;
            }
            if (any) body.activate(true);
        }
        p.clear();
    }

    void step(float dt) {
        lastDt = dt > 0.0f ? dt : lastDt;
        sync(true);
        for (auto& b : bodies) {
            if (!b->body) continue;
            if (b->rb->pending.queued) drainPending(*b, dt);
            b->preStepVelocity = vec(b->body->getLinearVelocity());
            b->asleepIntoStep = b->body->getActivationState() == ISLAND_SLEEPING;
        }
        ++stepCount;
        world.stepSimulation(dt, 0, dt);
        sleepStill();
        writeBack();
        reportContacts();
    }

    void writeBack() {
        for (auto& up : bodies) {
            BodyEntry& b = *up;
            if (!b.body) continue;
            if (b.kinematic) {
                // Bullet derives a kinematic body's velocity from its motion over the step; a
                // stale value from before it froze would read as moving for ever.
                b.rb->velocity = vec(b.body->getLinearVelocity());
                b.rb->angularVelocity = vec(b.body->getAngularVelocity());
                b.lastVelocity = b.rb->velocity;
                b.lastAngular = b.rb->angularVelocity;
                if (!b.movedThisStep) continue;
            } else if (b.asleepIntoStep && !b.movedThisStep &&
                       b.body->getActivationState() == ISLAND_SLEEPING) {
                // Asleep all through the step: the library left its pose and velocities alone, and
                // they stand as the last write-back, or the sync that left it asleep, had them.
                continue;
            }
            b.movedThisStep = false;
            Transform& t = b.rb->transform();
            const btTransform& w = b.body->getWorldTransform();
            const Vec3 p = vec(w.getOrigin());
            const Quat q = quat(w.getRotation());
            if (!math::isFinite(p) || !math::isFinite(q)) {
                logError("Rigidbody on '" + b.rb->gameObject().path() + "': the simulation diverged; reset");
                b.body->setWorldTransform(bodyPose(b));
                b.body->setInterpolationWorldTransform(bodyPose(b));
                b.body->setLinearVelocity({0, 0, 0});
                b.body->setAngularVelocity({0, 0, 0});
            } else if (b.kinematic || b.body->isActive()) {
                t.setPositionAndRotation(p, q);
            }
            b.stamp = t.worldStamp();
            for (ColliderEntry* c : b.children) c->stamp = c->c->transform().worldStamp();
            if (!b.kinematic) {
                b.rb->velocity = vec(b.body->getLinearVelocity());
                b.rb->angularVelocity = vec(b.body->getAngularVelocity());
                b.lastVelocity = b.rb->velocity;
                b.lastAngular = b.rb->angularVelocity;
            }
        }
    }

    Vec3 velocityOf(const ColliderEntry* e) const {
        if (e->controller) return static_cast<const CharacterController*>(e->c)->velocity();
        if (e->body && e->body->body) return e->body->preStepVelocity;
        return Vec3(0.0f);
    }

    bool registered(const Ref<Collider>& r) const {
        Collider* c = r.get();
        return c && colliderIndex.count(c);
    }

    // A side that hears no report of a kind is told nothing of it and costs one look a step. (A
    // listener added by a report hears that object's pairs from the next step on.)
    static constexpr uint32_t kHearsCollisions = static_cast<uint32_t>(Hook::CollisionEnter) |
                                                 static_cast<uint32_t>(Hook::CollisionStay) |
                                                 static_cast<uint32_t>(Hook::CollisionExit);
    // A side whose layer, body and every object's hooks stand as at its last look is only
    // marked. The rest of the look stays out of line: inlined, it made every ask a call.
    uint32_t wantsOf(ColliderEntry& e) const {
        if (e.wantsStep != stepCount) {
            e.wantsStep = stepCount;
            if (e.c->gameObject().layer != e.seenRawLayer || e.wantsStructure != lookStructure ||
                e.wantsBodySeq != (e.body ? e.body->seq : 0))
                lookAt(e);
        }
        return e.wants;
    }
    [[gnu::noinline]] void lookAt(ColliderEntry& e) const {
        e.seenRawLayer = e.c->gameObject().layer;
        if (const int layer = e.layer(); layer != e.seenLayer) {
            e.seenLayer = layer;
            e.rulesMoved = stepCount;
        }
        const uint64_t bodySeq = e.body ? e.body->seq : 0;
        if (e.wantsStructure == lookStructure && e.wantsBodySeq == bodySeq) return;
        e.wantsStructure = lookStructure;
        e.wantsBodySeq = bodySeq;
        const GameObject& own = e.c->gameObject();
        const GameObject* body =
            e.body && &e.body->rb->gameObject() != &own ? &e.body->rb->gameObject() : nullptr;
        if (e.wantsOwnVersion == own.hooksVersion() && e.wantsBody == body &&
            (!body || e.wantsBodyVersion == body->hooksVersion()))
            return;
        e.wantsOwnVersion = own.hooksVersion();
        e.wantsBody = body;
        e.wantsBodyVersion = body ? body->hooksVersion() : 0;
        const uint32_t was = e.wants;
        e.wants = Dispatch::hooksWanted(own);
        if (body) e.wants |= Dispatch::hooksWanted(*body);
        if (e.wants != was) e.rulesMoved = stepCount;
    }

    // A pair of last step goes on as it was when its one manifold was passed over by this step's
    // narrow phase (so holds the points the last reports read), and both sides would still be
    // paired and hear what they heard.
    // (Both sides asleep in the narrow phase: no manifold of theirs was made in it.)
    bool carriesOver(const PairState& st, btPersistentManifold* const* manifolds, size_t n,
                     const RestingMark* marks) {
        if (!st.carryable || st.left || st.sourceIndex >= n) return false;
        const btPersistentManifold* m = manifolds[st.sourceIndex];
        if (m != st.source) return false;
        const RestingMark& r = marks[st.sourceIndex];
        if (!(r.step == stepCount && r.manifold == m) &&
            !(ownerOf(m->getBody0())->asleepAt == stepCount && ownerOf(m->getBody1())->asleepAt == stepCount))
            return false;
        ColliderEntry* a = st.first;
        ColliderEntry* b = st.second;
        // Of the pair's rules only the ignored ones can have changed: a side's body, kind or
        // shape changes with its object, and so with the manifold. A side whose layer moved is
        // built afresh, which gives what carrying it would have where it is still paired.
        wantsOf(*a);
        wantsOf(*b);
        if (a->rulesMoved == stepCount || b->rulesMoved == stepCount) return false;
        return ignoresAsBefore || !pairIgnored(a, b);
    }

    void reportContacts() {
        lookStructure = engine.structureVersion();
        ignoresAsBefore = ignoreChanges == reportedIgnoreChanges;
        reportedIgnoreChanges = ignoreChanges;
        const int n = dispatcher.getNumManifolds();
        if (resting.size() < static_cast<size_t>(n)) resting.resize(n);
        // A carried pair's velocities are taken here: no game code runs before either path below
        // would have taken them.
        const size_t words = (static_cast<size_t>(n) + 63) / 64;
        carriedManifolds.assign(words, 0);
        // (The list is not resized in this pass: its length is read once.) Each pair goes to one
        // of the two lists, so both are sized for all and cut back after.
        const size_t pairs = touching.size();
        carried.resize(pairs);
        uncarried.resize(pairs);
        size_t* const carriedTo = carried.data();
        size_t* const uncarriedTo = uncarried.data();
        size_t nCarried = 0, nUncarried = 0;
        btPersistentManifold* const* const manifolds = dispatcher.getInternalManifoldPointer();
        const RestingMark* const marks = resting.data();
        uint64_t* const bits = carriedManifolds.data();
        for (size_t i = 0; i < pairs; ++i) {
            PairState& st = touching[i].second;
            if (carriesOver(st, manifolds, static_cast<size_t>(n), marks)) {
                bits[st.sourceIndex / 64] |= uint64_t{1} << (st.sourceIndex % 64);
                carriedTo[nCarried++] = i;
                carryOn(st);
            } else {
                uncarriedTo[nUncarried++] = i;
            }
        }
        carried.resize(nCarried);
        uncarried.resize(nUncarried);
        // Only the manifolds no carried pair stands on are read, in index order.
        found.clear();
        for (size_t w = 0; w < words; ++w) {
            uint64_t open = ~carriedManifolds[w];
            if (const size_t tail = static_cast<size_t>(n) - w * 64; tail < 64)
                open &= (uint64_t{1} << tail) - 1;
            for (; open; open &= open - 1) findPoints(static_cast<int>(w * 64 + std::countr_zero(open)));
        }
        // By pair, each pair's points in the order the manifolds gave them. A pair's points mostly
        // come together, so the runs are sorted rather than the points.
        runs.clear();
        runKeys.clear();
        for (size_t i = 0; i < found.size(); ++i)
            if (runs.empty() || runKeys.back() != found[i].key) {
                runs.emplace_back(i, i + 1);
                runKeys.push_back(found[i].key);
            } else {
                runs.back().second = i + 1;
            }
        if (runKeys != lastRunKeys) {
            runOrder.resize(runs.size());
            for (size_t i = 0; i < runOrder.size(); ++i) runOrder[i] = i;
            std::stable_sort(runOrder.begin(), runOrder.end(),
                             [&](size_t x, size_t y) { return runKeys[x] < runKeys[y]; });
            lastRunKeys.swap(runKeys);
        }
        const std::vector<PairKey>& keys = lastRunKeys;  // this step's, by run
        enters.clear();
        exits.clear();
        if (samePairs(keys)) {
            // The usual step: no pair came, went or was delisted. The others are rebuilt where
            // they stand, in key order, as the walk below would have. Last step's stays point
            // into the same list and stand while no rebuilt pair changed whether its stay is
            // told (a carried one hears what it heard).
            size_t o = 0;
            bool staysHold = true;
            for (const size_t t : uncarried) {
                PairState& st = touching[t].second;
                const bool told = staysTold(st);
                rebuild(st, keys, o);
                staysHold = staysHold && staysTold(st) == told;
            }
            if (!staysHold) {
                stays.clear();
                for (const auto& [key, st] : touching)
                    if (staysTold(st)) stays.push_back(&st);
            }
        } else {
            stays.clear();
            mergePairs(keys);
        }
        for (auto it = suspended.begin(); it != suspended.end();) {
            PairState& st = it->second;
            if (!st.a.get() || !st.b.get()) {
                it = suspended.erase(it);
            } else if (registered(st.a) && registered(st.b)) {
                const bool still = std::binary_search(
                    touching.begin(), touching.end(), it->first,
                    [](const auto& x, const auto& y) { return keyOfEntry(x) < keyOfEntry(y); });
                if (!still && !keyIgnored(st)) exits.push_back(st);
                it = suspended.erase(it);
            } else {
                ++it;
            }
        }
        // The reports below may take pairs out of `touching` (a side disabled, which only marks
        // them): nothing else changes the list until the next step.
        for (const PairState* st : enters) report(*st, 0);
        for (const PairState* st : stays) report(*st, 1);
        for (auto& st : exits) {
            st.contacts.clear();
            st.aWants = st.bWants = ~0u;  // taken a step ago or more: looked at afresh
            report(st, 2);
        }
    }

    // This step's pairs of manifold `i`, onto `found`.
    void findPoints(int i) {
        btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
        const btCollisionObject* o0 = m->getBody0();
        const btCollisionObject* o1 = m->getBody1();
        // A trigger pair's further points of the same two colliders add nothing; where neither
        // side is a body's compound, every point is of the same two.
        const ColliderEntry *lastA = nullptr, *lastB = nullptr;
        const bool onePair = !isCompound(o0) && !isCompound(o1);
        const size_t from = found.size();
        bool clean = true;
        for (int j = 0; j < m->getNumContacts(); ++j) {
            const btManifoldPoint& pt = m->getContactPoint(j);
            if (pt.getDistance() > kContactOffset) continue;
            ColliderEntry* ca = colliderAt(o0, pt.m_index0);
            ColliderEntry* cb = colliderAt(o1, pt.m_index1);
            if (ca == lastA && cb == lastB) continue;
            if (!ca || !cb || !pairAllowed(ca, cb)) {
                clean = false;
                continue;
            }
            const bool swap = cb->key < ca->key;
            ColliderEntry* first = swap ? cb : ca;
            ColliderEntry* second = swap ? ca : cb;
            const bool trigger = first->trigger() || second->trigger();
            found.push_back({PairKey{first->key, second->key}, first, second, swap, trigger ? nullptr : &pt,
                             m, static_cast<size_t>(i), true});
            if (found.back().key != found[from].key) clean = false;
            if (trigger) {
                if (onePair) break;
                lastA = ca;
                lastB = cb;
            }
        }
        if (!clean)
            for (size_t k = from; k < found.size(); ++k) found[k].clean = false;
    }

    // Whether this step's pairs are exactly last step's, none delisted: each of `touching` is
    // carried or has runs of its key, and no run has another key.
    bool samePairs(const std::vector<PairKey>& keys) const {
        size_t o = 0;
        for (const size_t t : uncarried) {
            const PairKey& k = touching[t].first;
            if (touching[t].second.left || o == runOrder.size() || keys[runOrder[o]] != k) return false;
            while (o < runOrder.size() && keys[runOrder[o]] == k) ++o;
        }
        return o == runOrder.size();
    }

    // Told to no side, a stay does nothing.
    static bool staysTold(const PairState& st) {
        const Hook stay = st.trigger ? Hook::TriggerStay : Hook::CollisionStay;
        return (st.aWants | st.bWants) & static_cast<uint32_t>(stay);
    }

    // A carried pair goes on as it was; only a collision tells of velocities, read afresh.
    void carryOn(PairState& st) const {
        if (st.trigger) return;
        st.aVelocity = velocityOf(st.first);
        st.bVelocity = velocityOf(st.second);
    }

    // Builds a pair's state from this step's runs of its key, from runOrder[o] on, and moves `o`
    // past them. The state's points are cleared, their room kept.
    void rebuild(PairState& st, const std::vector<PairKey>& keys, size_t& o) {
        const PairKey k = keys[runOrder[o]];
        const Found& f = found[runs[runOrder[o]].first];
        st.left = false;
        st.contacts.clear();
        st.a = f.first->ref;
        st.b = f.second->ref;
        st.aBody = f.first->body ? f.first->body->ref : Ref<Rigidbody>();
        st.bBody = f.second->body ? f.second->body->ref : Ref<Rigidbody>();
        st.trigger = f.first->trigger() || f.second->trigger();
        st.aVelocity = velocityOf(f.first);
        st.bVelocity = velocityOf(f.second);
        st.aWants = wantsOf(*f.first);
        st.bWants = wantsOf(*f.second);
        st.first = f.first;
        st.second = f.second;
        st.source = f.manifold;
        st.sourceIndex = f.index;
        st.carryable = f.clean;
        const bool points = !st.trigger && ((st.aWants | st.bWants) & kHearsCollisions);
        for (; o < runOrder.size() && keys[runOrder[o]] == k; ++o) {
            const auto [from, to] = runs[runOrder[o]];
            if (found[from].manifold != st.source || found[to - 1].manifold != st.source)
                st.carryable = false;
            if (!points) continue;
            for (size_t i = from; i < to; ++i) {
                const btManifoldPoint* pt = found[i].point;
                if (!pt) continue;
                const Vec3 normal = vec(pt->m_normalWorldOnB);  // toward o0's side
                st.contacts.push_back(
                    {(vec(pt->getPositionWorldOnA()) + vec(pt->getPositionWorldOnB())) * 0.5f,
                     found[i].swap ? -normal : normal, pt->getDistance()});
            }
        }
    }

    // Last step's pairs and this step's runs, both in key order: one walk carries pairs over,
    // builds the others, and finds the new pairs and the ended ones. A delisted pair is neither:
    // it waits in `suspended`. A pair that goes on takes over its last step's state, and with it
    // the room its points had; a carried one never shares a key with a run. The new list, built
    // over the states of two steps ago (building each afresh cost more than the rest of this
    // walk), becomes `touching`.
    void mergePairs(const std::vector<PairKey>& keys) {
        // Room for all first: the report lists point into it.
        current.reserve(touching.size() + runs.size());
        size_t used = 0;
        auto slot = [&]() -> std::pair<PairKey, PairState>& {
            if (used == current.size()) current.emplace_back();
            return current[used++];
        };
        size_t t = 0, c = 0;
        for (size_t o = 0; o < runOrder.size() || t < touching.size();) {
            if (t < touching.size() && (o == runOrder.size() || touching[t].first < keys[runOrder[o]])) {
                auto& [wasKey, was] = touching[t];
                if (c < carried.size() && carried[c] == t) {
                    ++c;
                    auto& [key, st] = slot();
                    key = wasKey;
                    static_cast<PairSides&>(st) = was;
                    st.contacts.swap(was.contacts);
                    if (staysTold(st)) stays.push_back(&st);
                } else if (!was.left && registered(was.a) && registered(was.b) && !keyIgnored(was)) {
                    exits.push_back(was);
                }
                ++t;
                continue;
            }
            const PairKey k = keys[runOrder[o]];
            auto& [key, st] = slot();
            key = k;
            const bool wentOn = t < touching.size() && touching[t].first == k && !touching[t].second.left;
            if (wentOn) st.contacts.swap(touching[t].second.contacts);
            if (t < touching.size() && touching[t].first == k) {
                if (c < carried.size() && carried[c] == t) ++c;
                ++t;
            }
            rebuild(st, keys, o);
            if (!wentOn) enters.push_back(&st);
            if (staysTold(st)) stays.push_back(&st);
        }
        current.resize(used);
        touching.swap(current);
    }

    static const PairKey& keyOfEntry(const PairKey& k) { return k; }
    static const PairKey& keyOfEntry(const std::pair<PairKey, PairState>& p) { return p.first; }

    bool keyIgnored(const PairState& st) const {
        auto a = colliderIndex.find(st.a.get());
        auto b = colliderIndex.find(st.b.get());
        if (a == colliderIndex.end() || b == colliderIndex.end()) return false;
        return pairIgnored(a->second, b->second);
    }

    // phase: 0 enter, 1 stay, 2 exit. Both sides hear of it, on the collider's object and on its
    // body's object; a side disabled by an earlier report hears nothing more.
    void report(const PairState& st, int phase) {
        static constexpr Hook kTriggerHooks[3] = {Hook::TriggerEnter, Hook::TriggerStay, Hook::TriggerExit};
        static constexpr Hook kCollisionHooks[3] = {Hook::CollisionEnter, Hook::CollisionStay,
                                                    Hook::CollisionExit};
        const Hook hook = st.trigger ? kTriggerHooks[phase] : kCollisionHooks[phase];
        for (int side = 0; side < 2; ++side) {
            if (!((side == 0 ? st.aWants : st.bWants) & static_cast<uint32_t>(hook))) continue;
            const Ref<Collider>& selfRef = side == 0 ? st.a : st.b;
            const Ref<Collider>& otherRef = side == 0 ? st.b : st.a;
            Collider* selfPtr = selfRef.get();
            Collider* otherPtr = otherRef.get();
            if (!selfPtr || !otherPtr) return;
            Collider& self = *selfPtr;
            Collider& other = *otherPtr;
            const Ref<Rigidbody>& selfBody = side == 0 ? st.aBody : st.bBody;
            GameObject* targets[2] = {&self.gameObject(), nullptr};
            if (Rigidbody* rb = selfBody.get(); rb && &rb->gameObject() != targets[0])
                targets[1] = &rb->gameObject();
            // Most pairs touch objects with no listener: nothing to build or tell on this side.
            // (Nothing runs before the next side, so whether both are registered can wait.)
            if (!Dispatch::anyWants(*targets[0], hook) &&
                !(targets[1] && Dispatch::anyWants(*targets[1], hook)))
                continue;
            if (!registered(selfRef) || !registered(otherRef)) return;
            Collision col;
            if (!st.trigger) {
                col.collider = otherRef;
                col.gameObject = Ref<GameObject>(&other.gameObject());
                col.rigidbody = side == 0 ? st.bBody : st.aBody;
                col.contacts = st.contacts;
                if (side == 1)
                    for (auto& c : col.contacts) c.normal = -c.normal;
                col.relativeVelocity = side == 0 ? st.bVelocity - st.aVelocity : st.aVelocity - st.bVelocity;
            }
            for (GameObject* obj : targets) {
                if (!obj || !otherRef.get()) continue;
                Dispatch::toObject(*obj, [&](Behaviour& b) {
                    Collider* o = otherRef.get();
                    if (!o) return;
                    if (st.trigger) {
                        if (phase == 0) Dispatch::triggerEnter(b, *o);
                        if (phase == 1) Dispatch::triggerStay(b, *o);
                        if (phase == 2) Dispatch::triggerExit(b, *o);
                    } else {
                        if (phase == 0) Dispatch::collisionEnter(b, col);
                        if (phase == 1) Dispatch::collisionStay(b, col);
                        if (phase == 2) Dispatch::collisionExit(b, col);
                    }
                });
            }
        }
    }

    // --- queries ---------------------------------------------------------------------------------------

    bool hitsTriggers(QueryTriggers q) const {
        return q == QueryTriggers::UseGlobal ? self.queriesHitTriggers : q == QueryTriggers::Collide;
    }

    static bool queryPasses(const ColliderEntry* e, int mask, bool triggers) {
        if (!e || !e->shape) return false;
        if (!((static_cast<uint32_t>(mask) >> e->layer()) & 1u)) return false;
        return triggers || !e->trigger();
    }

    btTransform worldPoseOf(const ColliderEntry& e) const {
        if (e.kind == Kind::Child && e.body && e.body->body)
            return e.body->body->getWorldTransform() * e.childLocal;
        if (e.object) return e.object->getWorldTransform();
        return colliderPose(e);
    }

    // Whether `p` lies inside the collider (concave meshes have no inside).
    bool contains(const ColliderEntry& e, const Vec3& p) const {
        constexpr float kIn = 1e-4f;
        const Vec3 l = vec(worldPoseOf(e).invXform(bt(p)));
        switch (e.type) {
            case ShapeType::Box:
                return std::abs(l.x) < e.half.x - kIn && std::abs(l.y) < e.half.y - kIn &&
                       std::abs(l.z) < e.half.z - kIn;
            case ShapeType::Sphere:
                return glm::length(l) < e.capsule.radius - kIn;
            case ShapeType::Capsule:
            case ShapeType::Controller: {
                // Distance to the nearest point of the segment between the two cap centres.
                Vec3 q(0.0f);
                const int a = e.capsule.axis;
                q[a] = std::clamp(l[a], -e.capsule.halfSegment, e.capsule.halfSegment);
                return glm::length(l - q) < e.capsule.radius - kIn;
            }
            case ShapeType::ConvexMesh:
                return e.planes.size() > 0 && btGeometryUtil::isPointInsidePlanes(e.planes, bt(l), -kIn);
            default:
                return false;
        }
    }

    struct RayHitRecord {
        ColliderEntry* entry = nullptr;
        float fraction = 1.0f;
        btVector3 normal{0, 0, 0};
    };

    // Walks the broadphase along the ray as Bullet's own ray test does, but looks at each
    // collider before any narrow phase: one that the mask, the triggers or the ray's origin rule
    // out costs nothing more, and boxes, spheres and capsules are solved in closed form. Meshes
    // go through Bullet.
    struct RayCallback : btBroadphaseRayCallback {
        const Impl& impl;
        Vec3 origin;
        btTransform from, to;
        int mask;
        bool triggers;
        bool all;
        float closest = 1.0f;  // stays 1 for `all`: every collider is wanted
        RayHitRecord best;
        // While the copy of the fixed set is walked: the fixed leaf of the proxy looked at. The
        // best's fixed leaf, when it came from that walk: a tie with it goes to whichever leaf the
        // library's own walk of the fixed set meets first.
        const btDbvtNode* walking = nullptr;
        const btDbvtNode* bestFixed = nullptr;
        std::map<uint64_t, RayHitRecord> hits;  // by collider seq: nearest hit of each

        RayCallback(const Impl& i, const Vec3& o, const Vec3& end, int m, bool t, bool a)
            : impl(i), origin(o), mask(m), triggers(t), all(a) {
            from.setIdentity();
            from.setOrigin(bt(o));
            to.setIdentity();
            to.setOrigin(bt(end));
            const btVector3 dir = (bt(end) - bt(o)).normalized();
            for (int k = 0; k < 3; ++k) {
                m_rayDirectionInverse[k] = dir[k] == 0.0f ? BT_LARGE_FLOAT : 1.0f / dir[k];
                m_signs[k] = m_rayDirectionInverse[k] < 0.0f;
            }
            m_lambda_max = dir.dot(bt(end) - bt(o));
        }

        void offer(ColliderEntry* e, float fraction, const btVector3& normal) {
            if (all) {
                auto [it, fresh] = hits.try_emplace(e->seq);
                if (fresh || fraction < it->second.fraction) it->second = {e, fraction, normal};
            } else if (fraction < closest || (fraction == closest && tieOpen() &&
                                              physics::RayBroadphase::walkedBefore(walking, bestFixed))) {
                closest = fraction;
                best = {e, fraction, normal};
                bestFixed = walking;
            }
        }
        bool tieOpen() const { return walking && bestFixed && walking != bestFixed; }
        // How far a shape's test looks: short of the best, or up to it while a tie can still win.
        float limit() const { return tieOpen() ? std::nextafter(closest, 2.0f) : closest; }

        bool process(const btBroadphaseProxy* proxy) override {
            if (closest == 0.0f && !tieOpen()) return false;
            auto* object = static_cast<btCollisionObject*>(proxy->m_clientObject);
            Owner* owner = ownerOf(object);
            if (!owner) return true;
            if (!owner->isBody) {
                test(*static_cast<ColliderEntry*>(owner), object, object->getWorldTransform());
                return true;
            }
            auto& body = *static_cast<BodyEntry*>(owner);
            const btCollisionShape* shape = object->getCollisionShape();
            if (body.children.empty() || !shape->isCompound()) return true;
            const auto& compound = *static_cast<const btCompoundShape*>(shape);
            const btTransform& at = object->getWorldTransform();
            // Children in the order of the compound's own tree, as Bullet visits them.
            struct Leaves : btDbvt::ICollide {
                RayCallback& ray;
                const BodyEntry& body;
                const btCompoundShape& compound;
                const btCollisionObject* object;
                const btTransform& at;
                Leaves(RayCallback& r, const BodyEntry& b, const btCompoundShape& c,
                       const btCollisionObject* o, const btTransform& t)
                    : ray(r), body(b), compound(c), object(o), at(t) {}
                void Process(const btDbvtNode* leaf) override { child(leaf->dataAsInt); }
                void child(int i) {
                    ColliderEntry* e =
                        i < static_cast<int>(body.children.size()) ? body.children[i] : nullptr;
                    if (e) ray.test(*e, object, at * compound.getChildTransform(i));
                }
            } leaves(*this, body, compound, object, at);
            if (const btDbvt* tree = compound.getDynamicAabbTree())
                btDbvt::rayTest(tree->m_root, at.inverseTimes(from).getOrigin(),
                                at.inverseTimes(to).getOrigin(), leaves);
            else
                for (int i = 0; i < compound.getNumChildShapes(); ++i) leaves.child(i);
            return true;
        }

        // A ray from inside a box, sphere or capsule enters nothing, so only the other shapes
        // need the origin looked at first.
        void test(ColliderEntry& e, const btCollisionObject* object, const btTransform& at) {
            if (!queryPasses(&e, mask, triggers)) return;
            if (e.type == ShapeType::Sphere && surelyMisses(at.getOrigin(), e.capsule.radius)) return;
            const float bound = limit();
            std::optional<physics::RayEntry> entry;
            const btMatrix3x3& basis = at.getBasis();
            auto local = [&](const btVector3& v) { return glm::dvec3(vec(basis.transpose() * v)); };
            const glm::dvec3 start = local(from.getOrigin() - at.getOrigin());
            const glm::dvec3 run = local(to.getOrigin() - from.getOrigin());
            switch (e.type) {
                case ShapeType::Box:
                    entry = physics::rayEnterBox(start, run, glm::dvec3(e.half), bound);
                    break;
                case ShapeType::Sphere:
                    entry = physics::rayEnterSphere(start, run, e.capsule.radius, bound);
                    break;
                case ShapeType::Capsule:
                case ShapeType::Controller:
                    entry = physics::rayEnterCapsule(start, run, e.capsule.axis, e.capsule.halfSegment,
                                                     e.capsule.radius, bound);
                    break;
                case ShapeType::ConvexMesh: {
                    // Most rays pass a hull by, meet it beyond what they already hit, or start on
                    // it (an eye on its own disc): the library's cast finds nothing for those.
                    const double scale = from.getOrigin().length() + at.getOrigin().length();
                    if (physics::hullRayFindsNothing(start, run, e.planes, e.faces, e.shape->getMargin(),
                                                     scale, bound))
                        return;
                    [[fallthrough]];
                }
                default:
                    if (!impl.contains(e, origin)) bulletTest(e, object, at);
                    return;
            }
            if (entry) offer(&e, static_cast<float>(entry->fraction), basis * bt(Vec3(entry->normal)));
        }

        // A sphere the ray starts well inside, heads away from or passes wide of, by margins far
        // beyond rounding, has no entry: the big trigger spheres a line starts in or passes by
        // are told so here, without the move into the sphere's own frame.
        bool surelyMisses(const btVector3& centre, float radius) const {
            const btVector3 w = from.getOrigin() - centre;
            const btVector3 d = to.getOrigin() - from.getOrigin();
            const float ww = w.length2(), dd = d.length2(), rr = radius * radius;
            if (ww < rr * (1.0f - 1e-4f)) return true;
            if (w.dot(d) > 1e-4f * std::sqrt(ww * dd)) return true;
            return w.cross(d).length2() > dd * (rr + 1e-4f * ww);
        }

        // Meshes: Bullet's own test of the one shape, its hits handed on.
        void bulletTest(ColliderEntry& e, const btCollisionObject* object, const btTransform& at) {
            struct Relay : btCollisionWorld::RayResultCallback {
                RayCallback& ray;
                ColliderEntry& e;
                Relay(RayCallback& r, ColliderEntry& c) : ray(r), e(c) {
                    m_flags = btTriangleRaycastCallback::kF_FilterBackfaces;
                    m_closestHitFraction = r.limit();
                }
                btScalar addSingleResult(btCollisionWorld::LocalRayResult& r,
                                         bool normalInWorldSpace) override {
                    ray.offer(&e, r.m_hitFraction,
                              normalInWorldSpace
                                  ? r.m_hitNormalLocal
                                  : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal);
                    m_closestHitFraction = ray.limit();
                    return m_closestHitFraction;
                }
            } relay(*this, e);
            btCollisionWorld::rayTestSingle(from, to, const_cast<btCollisionObject*>(object), e.shape.get(),
                                            at, relay);
        }
    };

    RaycastHit makeHit(const RayHitRecord& h, const Vec3& origin, const Vec3& dir, float length) const {
        RaycastHit hit;
        hit.distance = h.fraction * length;
        hit.point = origin + dir * hit.distance;
        hit.normal = h.normal.fuzzyZero() ? -dir : glm::normalize(vec(h.normal));
        hit.collider = h.entry->ref;
        hit.gameObject = Ref<GameObject>(&h.entry->c->gameObject());
        if (h.entry->body) hit.rigidbody = h.entry->body->ref;
        return hit;
    }

    static bool rayArgs(const Vec3& origin, const Vec3& direction, float& maxDistance, Vec3& dir) {
        if (!math::isFinite(origin) || !math::isFinite(direction) || std::isnan(maxDistance)) return false;
        const float len = glm::length(direction);
        if (len < 1e-8f || !(maxDistance > 0.0f)) return false;
        dir = direction / len;
        maxDistance = std::min(maxDistance, physics::kUnlimited);
        return true;
    }

    std::optional<RaycastHit> raycast(const Vec3& origin, const Vec3& direction, float maxDistance, int mask,
                                      QueryTriggers q) {
        Vec3 dir;
        if (!rayArgs(origin, direction, maxDistance, dir)) return std::nullopt;
        sync(false);
        RayCallback cb(*this, origin, origin + dir * maxDistance, mask, hitsTriggers(q), false);
        walkNearest(bt(origin), cb);
        if (!cb.best.entry) return std::nullopt;
        return makeHit(cb.best, origin, dir, maxDistance);
    }

    // The broadphase's walk along the ray (its moving set, then its fixed set), but no farther than
    // the nearest hit found so far: what starts beyond it cannot come nearer. A little slack keeps
    // a hit on the very face of its bounds. The fixed set is walked in its copy kept for rays,
    // whose ties `offer` settles in the fixed set's own order, so the answer is the same.
    static btScalar reachOf(const RayCallback& cb) { return cb.m_lambda_max * cb.closest * 1.0001f + 1e-3f; }
    void walkNearest(const btVector3& from, RayCallback& cb) {
        const physics::RaySlabs slabs(from, cb.m_rayDirectionInverse);
        walkTree<false>(broadphase.m_sets[btDbvtBroadphase::DYNAMIC_SET], slabs, cb);
        if (broadphase.raysWalkCopy) {
            walkTree<true>(broadphase.fixedCopy(), slabs, cb);
            cb.walking = nullptr;
        } else {
            walkTree<false>(broadphase.m_sets[btDbvtBroadphase::FIXED_SET], slabs, cb);
        }
        rayAhead(from, cb);
    }
    // `copy`: the tree is the fixed set's copy, walked the nearer child first (its order is its own).
    template <bool copy>
    void walkTree(const btDbvt& tree, const physics::RaySlabs& slabs, RayCallback& cb) {
        if (!tree.m_root) return;
        btScalar reach = reachOf(cb);
        // A walk down a binary tree holds at most one node a level and the one in hand, so room
        // for every leaf is enough and the walk needs no checks.
        if (rayStack.size() < static_cast<size_t>(tree.m_leaves) + 2) rayStack.resize(tree.m_leaves + 2);
        RayStep* stack = rayStack.data();
        size_t top = 0;
        // The reach only shrinks, so a child that starts beyond it now is never walked: it is
        // left out at once. The walk goes on with the child it would pop next in hand, and
        // stacks the other, so the leaves come in the same order as from a stack of both.
        const btDbvtNode* node = nullptr;
        if (btScalar in;
            slabs.meets(tree.m_root->volume.Mins(), tree.m_root->volume.Maxs(), in) && in < reach)
            node = tree.m_root;
        while (node) {
            if (node->isinternal()) {
                const btDbvtNode* first = node->childs[0];
                const btDbvtNode* second = node->childs[1];
                btScalar in[2];
                const unsigned met = slabs.meetsBoth(first->volume.Mins(), first->volume.Maxs(),
                                                     second->volume.Mins(), second->volume.Maxs(), in);
                const bool takeFirst = (met & 1u) && in[0] < reach;
                const bool takeSecond = (met & 2u) && in[1] < reach;
                if (takeSecond) {
                    if (copy && takeFirst && in[0] < in[1]) {
                        stack[top++] = {second, in[1]};
                        node = first;
                        continue;
                    }
                    if (takeFirst) stack[top++] = {first, in[0]};
                    node = second;
                    continue;
                }
                if (takeFirst) {
                    node = first;
                    continue;
                }
            } else {
                const auto* proxy = static_cast<const btBroadphaseProxy*>(node->data);
                if constexpr (copy) cb.walking = static_cast<const btDbvtProxy*>(proxy)->leaf;
                cb.process(proxy);
                reach = reachOf(cb);
            }
            // Whether a stacked node still starts within reach is asked now, with the reach as
            // the leaves after it was stacked left it.
            node = nullptr;
            while (top > 0) {
                const RayStep step = stack[--top];
                if (step.in < reach) {
                    node = step.node;
                    break;
                }
            }
        }
    }

    // The objects put ahead, where they stand now (met twice, they give the same hit).
    void rayAhead(const btVector3& from, RayCallback& cb) const {
        if (uncoveredAhead == 0) return;
        const physics::RaySlabs slabs(from, cb.m_rayDirectionInverse);
        forEachAhead([&](btCollisionObject& o, const btVector3& min, const btVector3& max) {
            if (slabs.enters(min, max, reachOf(cb))) cb.process(o.getBroadphaseHandle());
        });
    }
    // A contact test of `probe` against the objects put ahead, as the world's own test does.
    void contactAhead(btCollisionObject& probe, btCollisionWorld::ContactResultCallback& cb) {
        if (uncoveredAhead == 0) return;
        btVector3 pmin, pmax;
        probe.getCollisionShape()->getAabb(probe.getWorldTransform(), pmin, pmax);
        aheadMet.clear();
        forEachAhead([&](btCollisionObject& o, const btVector3& min, const btVector3& max) {
            if (&o != &probe && TestAabbAgainstAabb2(pmin, pmax, min, max) &&
                cb.needsCollision(o.getBroadphaseHandle()))
                aheadMet.push_back(&o);
        });
        for (btCollisionObject* o : aheadMet) world.contactPairTest(&probe, o, cb);
    }

    std::vector<RaycastHit> raycastAll(const Vec3& origin, const Vec3& direction, float maxDistance, int mask,
                                       QueryTriggers q) {
        Vec3 dir;
        std::vector<RaycastHit> out;
        if (!rayArgs(origin, direction, maxDistance, dir)) return out;
        sync(false);
        RayCallback cb(*this, origin, origin + dir * maxDistance, mask, hitsTriggers(q), true);
        broadphase.rayTest(bt(origin), bt(origin + dir * maxDistance), cb);
        rayAhead(bt(origin), cb);
        for (auto& [seq, h] : cb.hits) out.push_back(makeHit(h, origin, dir, maxDistance));
        std::stable_sort(out.begin(), out.end(), [](auto& a, auto& b) { return a.distance < b.distance; });
        return out;
    }

    struct OverlapCallback : btCollisionWorld::ContactResultCallback {
        const btCollisionObject* probe;
        int mask;
        bool triggers;
        std::map<uint64_t, ColliderEntry*> found;

        bool needsCollision(btBroadphaseProxy* proxy) const override {
            bool any = false;
            forEachCollider(ownerOf(static_cast<btCollisionObject*>(proxy->m_clientObject)),
                            [&](ColliderEntry* e) { any = any || queryPasses(e, mask, triggers); });
            return any;
        }
        btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int i0,
                                 const btCollisionObjectWrapper* w1, int, int i1) override {
            if (cp.getDistance() > 0.0f) return 0;
            const bool probeFirst = w0->getCollisionObject() == probe;
            const btCollisionObject* other = probeFirst ? w1->getCollisionObject() : w0->getCollisionObject();
            ColliderEntry* e = colliderAt(other, probeFirst ? i1 : i0);
            if (queryPasses(e, mask, triggers)) found[e->seq] = e;
            return 0;
        }
    };

    std::vector<Ref<Collider>> overlap(btConvexShape& shape, const btTransform& at, int mask,
                                       QueryTriggers q) {
        sync(false);
        btCollisionObject probe;
        probe.setCollisionShape(&shape);
        probe.setWorldTransform(at);
        OverlapCallback cb;
        cb.probe = &probe;
        cb.mask = mask;
        cb.triggers = hitsTriggers(q);
        world.contactTest(&probe, cb);
        contactAhead(probe, cb);
        std::vector<Ref<Collider>> out;
        for (auto& [seq, e] : cb.found) out.push_back(e->ref);
        return out;
    }

    // --- the character controller --------------------------------------------------------------------

    // What the capsule collides with: solid colliders other than its own object's and its
    // children's, under the layer matrix and the ignored pairs.
    bool blocksController(const ColliderEntry& cc, const ColliderEntry* e) const {
        if (!e || e == &cc || !e->shape || e->trigger()) return false;
        if (pairIgnored(&cc, e)) return false;
        return !e->c->transform().isChildOf(cc.c->transform());
    }

    struct SweepCallback : btCollisionWorld::ClosestConvexResultCallback {
        const Impl& impl;
        const ColliderEntry& cc;
        btVector3 dir;
        ColliderEntry* hitEntry = nullptr;

        SweepCallback(const Impl& i, const ColliderEntry& c, const btVector3& from, const btVector3& to)
            : ClosestConvexResultCallback(from, to), impl(i), cc(c), dir((to - from).normalized()) {}
        bool needsCollision(btBroadphaseProxy* proxy) const override {
            bool any = false;
            forEachCollider(ownerOf(static_cast<btCollisionObject*>(proxy->m_clientObject)),
                            [&](ColliderEntry* e) { any = any || impl.blocksController(cc, e); });
            return any;
        }
        btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
            ColliderEntry* e = colliderAt(r.m_hitCollisionObject,
                                          r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1);
            if (!impl.blocksController(cc, e)) return m_closestHitFraction;
            btVector3 n = normalInWorldSpace
                              ? r.m_hitNormalLocal
                              : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
            if (n.fuzzyZero()) return m_closestHitFraction;
            n.normalize();
            // Touching surfaces we move along or away from do not stop us.
            if (n.dot(dir) > -1e-4f) return m_closestHitFraction;
            if (r.m_hitFraction < m_closestHitFraction) {
                m_closestHitFraction = r.m_hitFraction;
                m_hitCollisionObject = r.m_hitCollisionObject;
                m_hitNormalWorld = n;
                m_hitPointWorld = r.m_hitPointLocal;
                hitEntry = e;
            }
            return m_closestHitFraction;
        }
    };

    struct Mover {
        Impl& impl;
        ColliderEntry& cc;
        btConvexShape& shape;
        float skin;
        float slopeCos;
        float bottomOffset;  // from the capsule's centre down to its lowest point
        std::vector<ControllerHitRecord> hits;

        struct Sweep {
            bool hit = false;
            float dist = 0.0f;
            Vec3 normal{0.0f}, point{0.0f};
            ColliderEntry* entry = nullptr;
        };

        Sweep sweep(const Vec3& from, const Vec3& dir, float len) const {
            Sweep s;
            const btVector3 a = bt(from);
            const btVector3 b = bt(from + dir * (len + skin));
            SweepCallback cb(impl, cc, a, b);
            const btTransform ta(btQuaternion::getIdentity(), a), tb(btQuaternion::getIdentity(), b);
            impl.world.convexSweepTest(&shape, ta, tb, cb, 0.0f);
            btVector3 smin, smax, emin, emax;
            shape.getAabb(ta, smin, smax);
            shape.getAabb(tb, emin, emax);
            smin.setMin(emin);
            smax.setMax(emax);
            impl.forEachAhead([&](btCollisionObject& o, const btVector3& omin, const btVector3& omax) {
                if (!TestAabbAgainstAabb2(smin, smax, omin, omax) ||
                    !cb.needsCollision(o.getBroadphaseHandle()))
                    return;
                btCollisionWorld::objectQuerySingle(&shape, ta, tb, &o, o.getCollisionShape(),
                                                    o.getWorldTransform(), cb, 0.0f);
            });
            if (!cb.hitEntry) return s;
            s.hit = true;
            s.dist = cb.m_closestHitFraction * (len + skin);
            s.normal = vec(cb.m_hitNormalWorld);
            s.point = vec(cb.m_hitPointWorld);
            s.entry = cb.hitEntry;
            return s;
        }

        bool walkable(const Vec3& n) const { return n.y >= slopeCos - 1e-4f; }

        // A steep contact normal on the rounded bottom can be the edge of a walkable step, or a
        // steep face. Looking straight down just past the contact tells them apart.
        bool onStepEdge(const Sweep& h) const {
            Vec3 flat(h.normal.x, 0.0f, h.normal.z);
            if (glm::length(flat) < 1e-4f) return false;
            flat = glm::normalize(flat);
            const Vec3 from = h.point - flat * 0.02f + Vec3(0.0f, 0.05f, 0.0f);
            const Vec3 to = from - Vec3(0.0f, 0.1f, 0.0f);
            struct Probe : btCollisionWorld::ClosestRayResultCallback {
                const Impl& impl;
                const ColliderEntry& cc;
                Probe(const Impl& i, const ColliderEntry& c, const btVector3& a, const btVector3& b)
                    : ClosestRayResultCallback(a, b), impl(i), cc(c) {}
                bool needsCollision(btBroadphaseProxy* proxy) const override {
                    bool any = false;
                    forEachCollider(ownerOf(static_cast<btCollisionObject*>(proxy->m_clientObject)),
                                    [&](ColliderEntry* e) { any = any || impl.blocksController(cc, e); });
                    return any;
                }
            } probe(impl, cc, bt(from), bt(to));
            impl.world.rayTest(bt(from), bt(to), probe);
            const btTransform tf(btQuaternion::getIdentity(), bt(from)),
                tt(btQuaternion::getIdentity(), bt(to));
            impl.forEachAhead([&](btCollisionObject& o, const btVector3& min, const btVector3& max) {
                btScalar param = 1.0f;
                btVector3 n;
                if (!btRayAabb(bt(from), bt(to), min, max, param, n) ||
                    !probe.needsCollision(o.getBroadphaseHandle()))
                    return;
                btCollisionWorld::rayTestSingle(tf, tt, &o, o.getCollisionShape(), o.getWorldTransform(),
                                                probe);
            });
            return probe.hasHit() && walkable(glm::normalize(vec(probe.m_hitNormalWorld)));
        }

        enum class Pass { Up, Side, Down };
        struct Outcome {
            int flags = kCollidedNone;
            bool landed = false;  // stood on walkable ground in the down pass
            float moved = 0.0f;
        };

        // Collide and slide along `disp`. `stepTop` is the highest point of an obstacle that the
        // side pass may still slide up onto (the step offset above the starting feet).
        void slide(Vec3& pos, Vec3 disp, Pass pass, float stepTop, Outcome& out) {
            const Vec3 original = disp;
            for (int iter = 0; iter < kSlideIterations; ++iter) {
                const float len = glm::length(disp);
                if (len < 1e-6f) break;
                const Vec3 dir = disp / len;
                const Sweep h = sweep(pos, dir, len);
                if (!h.hit) {
                    pos += disp;
                    out.moved += len;
                    break;
                }
                const float allowed = h.dist - skin;
                const bool blocked = allowed < len;
                bool standing = false;  // on walkable ground or on the edge of a step
                if (pass == Pass::Down && h.normal.y > 0.0f) {
                    out.flags |= kCollidedBelow;
                    standing = walkable(h.normal) || (h.point.y <= stepTop + skin && onStepEdge(h));
                    if (standing) out.landed = true;
                }
                if (!blocked) {
                    if (pass == Pass::Down && h.normal.y > 0.0f)
                        hits.push_back({h.entry, h.point, h.normal, dir, len});
                    pos += disp;
                    out.moved += len;
                    break;
                }
                const float go = std::max(0.0f, allowed);
                pos += dir * go;
                out.moved += go;
                hits.push_back({h.entry, h.point, h.normal, dir, go});
                Vec3 plane = h.normal;
                if (pass == Pass::Up) {
                    if (h.normal.y < 0.0f) out.flags |= kCollidedAbove;
                    break;
                }
                if (pass == Pass::Down) {
                    if (standing) break;
                } else {
                    const bool ground = walkable(h.normal) && h.point.y <= stepTop + skin;
                    if (!ground) {
                        out.flags |= kCollidedSides;
                        // Walls and steep ground push back horizontally only: no climbing them.
                        const Vec3 flat(h.normal.x, 0.0f, h.normal.z);
                        if (glm::length(flat) > 1e-4f) plane = glm::normalize(flat);
                    }
                }
                Vec3 rest = dir * (len - go);
                rest -= glm::dot(rest, plane) * plane;
                if (glm::dot(rest, original) <= 1e-7f) break;
                disp = rest;
            }
        }

        void place(const Vec3& pos) {
            cc.object->setWorldTransform(btTransform(btQuaternion::getIdentity(), bt(pos)));
        }

        // Pushes the capsule out of what it has come to overlap (a door closing on it, a teleport).
        // A loose body is no such thing: bodies that hit the capsule never move it, and the step
        // pushes them out of it instead.
        void recover(Vec3& pos) {
            struct Deepest : btCollisionWorld::ContactResultCallback {
                const Impl& impl;
                const ColliderEntry& cc;
                float depth = -1e-4f;
                btVector3 normal{0, 0, 0};
                Deepest(const Impl& i, const ColliderEntry& c) : impl(i), cc(c) {}
                bool needsCollision(btBroadphaseProxy* proxy) const override {
                    bool any = false;
                    forEachCollider(ownerOf(static_cast<btCollisionObject*>(proxy->m_clientObject)),
                                    [&](ColliderEntry* e) { any = any || impl.blocksController(cc, e); });
                    return any;
                }
                btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int i0,
                                         const btCollisionObjectWrapper* w1, int, int i1) override {
                    const bool selfFirst = w0->getCollisionObject() == cc.object.get();
                    const btCollisionObject* other =
                        selfFirst ? w1->getCollisionObject() : w0->getCollisionObject();
                    const ColliderEntry* e = colliderAt(other, selfFirst ? i1 : i0);
                    if (!impl.blocksController(cc, e) || isDynamic(e)) return 0;
                    if (cp.getDistance() < depth) {
                        depth = cp.getDistance();
                        normal = selfFirst ? cp.m_normalWorldOnB : -cp.m_normalWorldOnB;
                    }
                    return 0;
                }
            };
            for (int i = 0; i < 4; ++i) {
                place(pos);
                Deepest cb(impl, cc);
                impl.world.contactTest(cc.object.get(), cb);
                impl.contactAhead(*cc.object, cb);
                if (cb.normal.fuzzyZero()) break;
                pos += vec(cb.normal) * (-cb.depth + 1e-4f);
            }
        }

        int run(Vec3& pos, const Vec3& delta, bool lift, float stepOffset) {
            const float foot = pos.y - bottomOffset;
            const Vec3 horizontal(delta.x, 0.0f, delta.z);
            const bool sideways = glm::length(horizontal) > 1e-6f;
            const float up = std::max(delta.y, 0.0f);
            const float lifted = lift && sideways ? stepOffset : 0.0f;
            Outcome out;
            float liftDone = 0.0f;
            if (up + lifted > 0.0f) {
                Outcome o;
                slide(pos, Vec3(0.0f, up + lifted, 0.0f), Pass::Up, foot, o);
                if (up > 0.0f) out.flags |= o.flags;
                liftDone = std::max(0.0f, o.moved - up);
            }
            if (sideways) slide(pos, horizontal, Pass::Side, foot + lifted, out);
            const float down = std::max(-delta.y, 0.0f) + liftDone;
            if (down > 0.0f) slide(pos, Vec3(0.0f, -down, 0.0f), Pass::Down, foot + stepOffset, out);
            lastLanded = out.landed;
            return out.flags;
        }
        bool lastLanded = false;
    };

    int moveController(CharacterController& cc, const Vec3& delta) {
        if (!math::isFinite(delta)) {
            logError("CharacterController on '" + cc.gameObject().path() + "': non-finite move refused");
            return kCollidedNone;
        }
        sync(false);
        auto it = colliderIndex.find(&cc);
        if (it == colliderIndex.end() || !it->second->object) {
            logError("CharacterController on '" + cc.gameObject().path() +
                     "': move on an inactive controller");
            return kCollidedNone;
        }
        ColliderEntry& e = *it->second;
        const float skin = std::clamp(cc.skinWidth, 0.001f, e.capsule.radius);
        const float slopeCos = std::cos(std::clamp(cc.slopeLimit, 0.0f, 90.0f) * math::kDeg2Rad);
        Mover mover{*this, e,        static_cast<btConvexShape&>(*e.shape),
                    skin,  slopeCos, e.capsule.halfSegment + e.capsule.radius,
                    {}};

        Transform& t = cc.transform();
        const Vec3 start = vec(e.object->getWorldTransform().getOrigin());
        Vec3 pos = start;
        mover.recover(pos);
        const Vec3 recovered = pos;
        const bool lift = cc.state_.grounded && cc.stepOffset > 0.0f;
        int flags = mover.run(pos, delta, lift, std::max(cc.stepOffset, 0.0f));
        if (lift && !mover.lastLanded && glm::length(Vec3(delta.x, 0.0f, delta.z)) > 1e-6f) {
            // The step up found no ground to stand on: move again without stepping.
            pos = recovered;
            mover.hits.clear();
            flags = mover.run(pos, delta, false, 0.0f);
        }
        mover.place(pos);
        world.updateSingleAabb(e.object.get());
        dropAhead(e);  // in the broadphase where it now stands
        const Vec3 moved = pos - start;
        if (moved != Vec3(0.0f)) t.setPosition(t.position() + moved);
        e.stamp = t.worldStamp();
        const float dt = engine.time().deltaTime();
        cc.state_.velocity = dt > 0.0f ? moved / dt : Vec3(0.0f);
        cc.state_.flags = flags;
        cc.state_.grounded = (flags & kCollidedBelow) != 0;

        // Reported once the capsule is in its new place.
        std::vector<ControllerColliderHit> reports;
        for (const auto& h : mover.hits) {
            ControllerColliderHit r;
            r.controller = Ref<CharacterController>(&cc);
            r.collider = h.entry->ref;
            r.gameObject = Ref<GameObject>(&h.entry->c->gameObject());
            if (h.entry->body) r.rigidbody = h.entry->body->ref;
            r.point = h.point;
            r.normal = h.normal;
            r.moveDirection = h.direction;
            r.moveLength = h.length;
            reports.push_back(std::move(r));
        }
        const Ref<GameObject> owner(&cc.gameObject());
        for (const auto& r : reports) {
            if (!owner.get() || !r.collider.get()) continue;
            Dispatch::toObject(*owner.get(), [&](Behaviour& b) { Dispatch::controllerHit(b, r); });
        }
        return flags;
    }
};

bool PhysicsWorld::Impl::Filter::needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const {
    Owner* a = ownerOf(static_cast<btCollisionObject*>(p0->m_clientObject));
    Owner* b = ownerOf(static_cast<btCollisionObject*>(p1->m_clientObject));
    if (!a || !b) return true;
    auto fixed = [](Owner* o) { return !o->isBody && static_cast<ColliderEntry*>(o)->kind == Kind::Static; };
    if (fixed(a) && fixed(b)) return false;
    auto empty = [](Owner* o) { return o->isBody && static_cast<BodyEntry*>(o)->children.empty(); };
    return !empty(a) && !empty(b);
}

// --- PhysicsWorld ----------------------------------------------------------------------------------------

PhysicsWorld::PhysicsWorld(Engine& engine) : impl_(std::make_unique<Impl>(engine, *this)) {}
PhysicsWorld::~PhysicsWorld() = default;

std::optional<RaycastHit> PhysicsWorld::raycast(const Vec3& origin, const Vec3& direction, float maxDistance,
                                                int layerMask, QueryTriggers triggers) {
    ++rayCasts_;
    return impl_->raycast(origin, direction, maxDistance, layerMask, triggers);
}

void PhysicsWorld::walkStillCollidersOwnTree(bool on) {
    impl_->broadphase.raysWalkCopy = on;
}

std::vector<RaycastHit> PhysicsWorld::raycastAll(const Vec3& origin, const Vec3& direction, float maxDistance,
                                                 int layerMask, QueryTriggers triggers) {
    ++rayCasts_;
    return impl_->raycastAll(origin, direction, maxDistance, layerMask, triggers);
}

std::optional<RaycastHit> PhysicsWorld::linecast(const Vec3& start, const Vec3& end, int layerMask,
                                                 QueryTriggers triggers) {
    ++rayCasts_;
    const Vec3 d = end - start;
    const float len = glm::length(d);
    if (len < 1e-8f) return std::nullopt;
    return impl_->raycast(start, d, len, layerMask, triggers);
}

std::vector<Ref<Collider>> PhysicsWorld::overlapSphere(const Vec3& center, float radius, int layerMask,
                                                       QueryTriggers triggers) {
    if (!math::isFinite(center) || !std::isfinite(radius) || radius < 0.0f) return {};
    btSphereShape sphere(std::max(radius, 1e-5f));
    return impl_->overlap(sphere, pose(center, math::identity()), layerMask, triggers);
}

std::vector<Ref<Collider>> PhysicsWorld::overlapBox(const Vec3& center, const Vec3& halfExtents,
                                                    const Quat& orientation, int layerMask,
                                                    QueryTriggers triggers) {
    if (!math::isFinite(center) || !math::isFinite(halfExtents) || !math::isFinite(orientation)) return {};
    const Vec3 half = glm::max(glm::abs(halfExtents), Vec3(1e-5f));
    btBoxShape box(bt(half));
    box.setMargin(std::min(0.001f, std::min({half.x, half.y, half.z}) * 0.5f));
    return impl_->overlap(box, pose(center, glm::normalize(orientation)), layerMask, triggers);
}

void PhysicsWorld::ignoreCollision(Collider& a, Collider& b, bool ignore) {
    const PairKey k = ordered(keyOf(a), keyOf(b));
    ++impl_->ignoreChanges;
    if (ignore)
        impl_->ignoredPairs.insert(k);
    else
        impl_->ignoredPairs.erase(k);
    for (Collider* c : {&a, &b})
        if (auto it = impl_->colliderIndex.find(c); it != impl_->colliderIndex.end()) {
            it->second->ignoresSome = it->second->ignoresSome || ignore;
            impl_->wake(*it->second);
        }
}

bool PhysicsWorld::isCollisionIgnored(const Collider& a, const Collider& b) const {
    return impl_->ignoredPairs.count(ordered(keyOf(a), keyOf(b))) > 0;
}

void PhysicsWorld::ignoreLayerCollision(int layerA, int layerB, bool ignore) {
    if (layerA < 0 || layerA > 31 || layerB < 0 || layerB > 31) {
        logError("ignoreLayerCollision: layers must be 0 to 31, got " + std::to_string(layerA) + " and " +
                 std::to_string(layerB));
        return;
    }
    impl_->readSettings();
    impl_->setLayerIgnore(layerA, layerB, ignore);
    for (auto& c : impl_->colliders) impl_->wake(*c);
}

bool PhysicsWorld::isLayerCollisionIgnored(int layerA, int layerB) const {
    if (layerA < 0 || layerA > 31 || layerB < 0 || layerB > 31) return false;
    impl_->readSettings();
    return impl_->layersIgnored(layerA, layerB);
}

Vec3 PhysicsWorld::gravity() const {
    impl_->readSettings();
    return impl_->gravity;
}

void PhysicsWorld::setGravity(const Vec3& g) {
    if (!math::isFinite(g)) {
        logError("PhysicsWorld: non-finite gravity refused");
        return;
    }
    impl_->readSettings();
    impl_->setGravity(g);
}

void PhysicsWorld::physicsStep(float dt) {
    impl_->step(dt);
}

void PhysicsWorld::sceneLoaded(const std::string&) {
    impl_->readSettings();
}

void PhysicsWorld::enlist(Collider& c) {
    impl_->enlist(c);
}
void PhysicsWorld::delist(Collider& c) {
    impl_->delist(c);
}
void PhysicsWorld::enlist(Rigidbody& b) {
    impl_->enlist(b);
}
void PhysicsWorld::delist(Rigidbody& b) {
    impl_->delist(b);
}

int PhysicsWorld::moveController(CharacterController& cc, const Vec3& delta) {
    return impl_->moveController(cc, delta);
}

bool PhysicsWorld::isSleeping(const Rigidbody& b) const {
    auto it = impl_->bodyIndex.find(&b);
    if (it == impl_->bodyIndex.end() || !it->second->body) return false;
    return !it->second->kinematic && !it->second->body->isActive();
}

void PhysicsWorld::sync() {
    impl_->sync(true);
}

}  // namespace engine
