// Rays walk the still colliders in a tree of their own, beside the broadphase's: that tree must
// hold exactly the broadphase's still leaves through every way in and out of them, and a ray must
// answer through it what it answers through the broadphase's own tree, ties between colliders hit
// at the same distance included (they go to the one the broadphase's walk meets first).
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <btBulletCollisionCommon.h>

#include "engine/physics/Physics.h"
#include "engine/physics/RayBroadphase.h"
#include "support/Bundled.h"
#include "support/Fixture.h"

namespace still_ray_tree_test {

using engine::physics::RayBroadphase;

// --- the tree beside the broadphase ----------------------------------------------------------

struct Broadphase {
    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher{&config};
    RayBroadphase broadphase;
    btCollisionWorld world{&dispatcher, &broadphase, &config};
    btBoxShape shape{btVector3(0.5f, 0.5f, 0.5f)};
    std::vector<std::unique_ptr<btCollisionObject>> objects;
    uint32_t seed = 12345;

    Broadphase() { world.setForceUpdateAllAabbs(false); }
    ~Broadphase() {
        for (auto& o : objects)
            if (o) world.removeCollisionObject(o.get());
    }
    float next(float span) {
        seed = seed * 1664525u + 1013904223u;
        return span * static_cast<float>(seed >> 8) / static_cast<float>(1u << 24);
    }
    void add() {
        auto o = std::make_unique<btCollisionObject>();
        o->setCollisionShape(&shape);
        o->getWorldTransform().setOrigin(btVector3(next(40), next(4), next(40)));
        o->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT);
        world.addCollisionObject(o.get());
        o->setActivationState(ISLAND_SLEEPING);
        objects.push_back(std::move(o));
    }
    void move(size_t i) {
        objects[i]->getWorldTransform().setOrigin(btVector3(next(40), next(4), next(40)));
        world.updateSingleAabb(objects[i].get());
    }
    void remove(size_t i) {
        world.removeCollisionObject(objects[i].get());
        objects[i].reset();
    }
    void step() { world.computeOverlappingPairs(); }

    // The copy holds the broadphase's fixed leaves, each with its bounds to the bit, in a sound tree.
    void expectCopyIsTheFixedSet() {
        std::map<const void*, const btDbvtNode*> fixed;
        struct Take : btDbvt::ICollide {
            std::map<const void*, const btDbvtNode*>& into;
            explicit Take(std::map<const void*, const btDbvtNode*>& m) : into(m) {}
            void Process(const btDbvtNode* leaf) override { into[leaf->data] = leaf; }
        } take(fixed);
        const btDbvt& own = broadphase.m_sets[btDbvtBroadphase::FIXED_SET];
        if (own.m_root) btDbvt::enumLeaves(own.m_root, take);
        const btDbvt& copy = broadphase.fixedCopy();
        ASSERT_EQ(copy.m_leaves, own.m_leaves);
        size_t leaves = 0;
        std::vector<const btDbvtNode*> open;
        if (copy.m_root) open.push_back(copy.m_root);
        EXPECT_TRUE(!copy.m_root || copy.m_root->parent == nullptr);
        while (!open.empty()) {
            const btDbvtNode* n = open.back();
            open.pop_back();
            if (n->isleaf()) {
                ++leaves;
                const auto it = fixed.find(n->data);
                ASSERT_NE(it, fixed.end()) << "a leaf the fixed set does not hold";
                EXPECT_EQ(std::memcmp(&n->volume, &it->second->volume, sizeof(btDbvtVolume)), 0);
                EXPECT_EQ(static_cast<const btDbvtProxy*>(n->data)->leaf, it->second);
                continue;
            }
            for (const btDbvtNode* c : n->childs) {
                ASSERT_NE(c, nullptr);
                EXPECT_EQ(c->parent, n);
                EXPECT_TRUE(n->volume.Contain(c->volume));
                open.push_back(c);
            }
        }
        EXPECT_EQ(leaves, fixed.size());
    }
};

TEST(StillRayTree, HoldsTheFixedSetThroughEveryWayInAndOut) {
    Broadphase b;
    for (int i = 0; i < 120; ++i) b.add();
    for (int s = 0; s < 3; ++s) b.step();  // all come to rest
    b.expectCopyIsTheFixedSet();
    const int built = b.broadphase.copyBuilds();
    struct Case {
        const char* what;
        std::vector<size_t> moved, removed;
        int added;
    };
    const Case cases[] = {
        {"one moved, out of the fixed set", {3}, {}, 0},
        {"moved again while out", {3}, {}, 0},
        {"a few moved, one of them again", {5, 6, 3}, {}, 0},
        {"one removed while fixed", {}, {10}, 0},
        {"one removed while moving", {7}, {7}, 0},
        {"new ones, not yet at rest", {}, {}, 3},
        {"nothing", {}, {}, 0},
        {"nothing, the new ones come to rest", {}, {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (size_t i : c.moved) b.move(i);
        for (size_t i : c.removed) b.remove(i);
        for (int i = 0; i < c.added; ++i) b.add();
        b.step();
        b.expectCopyIsTheFixedSet();
    }
    for (int s = 0; s < 3; ++s) b.step();  // the moved ones rest again
    b.expectCopyIsTheFixedSet();
    EXPECT_EQ(b.broadphase.copyBuilds(), built) << "a few changes are kept a leaf at a time";
    // Many changes: built again, and right.
    for (size_t i = 20; i < 80; ++i) b.move(i);
    for (int s = 0; s < 3; ++s) b.step();
    b.expectCopyIsTheFixedSet();
    EXPECT_GT(b.broadphase.copyBuilds(), built);
}

TEST(StillRayTree, OrdersFixedLeavesAsTheWalkOfTheFixedSetMeetsThem) {
    Broadphase b;
    for (int i = 0; i < 60; ++i) b.add();
    for (int s = 0; s < 3; ++s) b.step();
    std::vector<const btDbvtNode*> walked;  // the second child's leaves before the first's
    std::vector<const btDbvtNode*> open{b.broadphase.m_sets[btDbvtBroadphase::FIXED_SET].m_root};
    while (!open.empty()) {
        const btDbvtNode* n = open.back();
        open.pop_back();
        if (n->isleaf()) {
            walked.push_back(n);
        } else {
            open.push_back(n->childs[0]);
            open.push_back(n->childs[1]);
        }
    }
    ASSERT_EQ(walked.size(), 60u);
    for (size_t i = 0; i < walked.size(); ++i) {
        EXPECT_FALSE(RayBroadphase::walkedBefore(walked[i], walked[i]));
        for (size_t j = i + 1; j < walked.size(); ++j) {
            EXPECT_TRUE(RayBroadphase::walkedBefore(walked[i], walked[j])) << i << " " << j;
            EXPECT_FALSE(RayBroadphase::walkedBefore(walked[j], walked[i])) << j << " " << i;
        }
    }
}

// --- rays through it -----------------------------------------------------------------------

template <class T>
bool sameBits(const T& a, const T& b) {
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

// The hit through the rays' tree and through the broadphase's own, alike to the bit.
void expectSameHit(engine::PhysicsWorld& physics, const engine::Vec3& from, const engine::Vec3& dir,
                   float reach, int mask, engine::QueryTriggers triggers, const std::string& what) {
    physics.walkStillCollidersOwnTree(true);
    const auto mine = physics.raycast(from, dir, reach, mask, triggers);
    physics.walkStillCollidersOwnTree(false);
    const auto own = physics.raycast(from, dir, reach, mask, triggers);
    physics.walkStillCollidersOwnTree(true);
    ASSERT_EQ(mine.has_value(), own.has_value()) << what;
    if (!mine) return;
    EXPECT_EQ(mine->collider.get(), own->collider.get()) << what;
    EXPECT_TRUE(sameBits(mine->distance, own->distance)) << what;
    EXPECT_TRUE(sameBits(mine->point, own->point)) << what;
    EXPECT_TRUE(sameBits(mine->normal, own->normal)) << what;
}

// Floor tiles overlapping with their tops in one plane, a tile twice in one place, walls flush
// with each other, two balls on one centre, a zone, a mesh ramp and colliders on other layers:
// rays meet many of them at the very same distance.
constexpr const char* kTies = R"({ "objects": [
    { "name": "TileA", "static": true, "components": [ { "type": "BoxCollider", "size": [4, 1, 4] } ] },
    { "name": "TileB", "position": [3, 0, 0], "static": true, "components": [ { "type": "BoxCollider", "size": [4, 1, 4] } ] },
    { "name": "TileC", "position": [0, 0, 3], "static": true, "components": [ { "type": "BoxCollider", "size": [4, 1, 4] } ] },
    { "name": "TileTwin", "position": [3, 0, 0], "static": true, "components": [ { "type": "BoxCollider", "size": [4, 1, 4] } ] },
    { "name": "LowTile", "position": [6, -0.25, 0], "static": true, "components": [ { "type": "BoxCollider", "size": [4, 1.5, 4] } ] },
    { "name": "WallA", "position": [0, 1.5, 6], "static": true, "components": [ { "type": "BoxCollider", "size": [4, 2, 1] } ] },
    { "name": "WallB", "position": [3, 1.5, 6], "static": true, "components": [ { "type": "BoxCollider", "size": [4, 2, 1] } ] },
    { "name": "WallOther", "position": [6, 1.5, 6], "layer": 9, "static": true, "components": [ { "type": "BoxCollider", "size": [4, 2, 1] } ] },
    { "name": "BallA", "position": [0, 2, -4], "static": true, "components": [ { "type": "SphereCollider", "radius": 0.75 } ] },
    { "name": "BallB", "position": [0, 2, -4], "static": true, "components": [ { "type": "SphereCollider", "radius": 0.75 } ] },
    { "name": "Pill", "position": [4, 2, -4], "static": true, "components": [ { "type": "CapsuleCollider", "radius": 0.5, "height": 2 } ] },
    { "name": "Zone", "position": [2, 1, 2], "static": true, "components": [ { "type": "BoxCollider", "isTrigger": true, "size": [6, 2, 6] } ] },
    { "name": "Ramp", "position": [-5, 0.5, 0], "static": true,
      "components": [ { "type": "MeshCollider",
        "vertices": [[-2, 0, -2], [2, 0, -2], [2, 0, 2], [-2, 0, 2]], "triangles": [0, 2, 1, 0, 3, 2] } ] },
    { "name": "Ignored", "position": [0, 3, 0], "layer": 2, "static": true, "components": [ { "type": "BoxCollider", "size": [2, 0.2, 2] } ] }
] })";

struct TiesWorld : fixture::World {
    engine::PhysicsWorld& physics() { return *engine::physics::world(); }
    int ties = 0;  // rays that met two colliders at one distance

    // A fan of rays down onto the floor, along the walls and through the balls, with the masks and
    // trigger settings a game asks with.
    void castAll(const std::string& when) {
        const int masks[] = {engine::physics::kAllLayers, engine::physics::kDefaultRaycastLayers, 1 << 9};
        const engine::QueryTriggers triggers[] = {engine::QueryTriggers::Collide,
                                                  engine::QueryTriggers::Ignore};
        std::vector<std::pair<engine::Vec3, engine::Vec3>> rays;
        for (float x = -6.0f; x <= 8.0f; x += 0.5f)
            for (float z = -5.0f; z <= 6.0f; z += 0.5f) rays.push_back({{x, 4.0f, z}, {0.0f, -1.0f, 0.0f}});
        for (float x = -2.0f; x <= 8.0f; x += 0.5f) rays.push_back({{x, 1.5f, 2.0f}, {0.0f, 0.0f, 1.0f}});
        for (float y = 1.0f; y <= 3.0f; y += 0.25f) rays.push_back({{-3.0f, y, -4.0f}, {1.0f, 0.0f, 0.0f}});
        rays.push_back({{-8.0f, 5.0f, -6.0f}, {1.0f, -0.6f, 1.1f}});
        rays.push_back({{1.5f, 0.5f, 1.5f}, {0.0f, -1.0f, 0.0f}});  // from inside two tiles
        for (const auto& [from, dir] : rays) {
            for (int mask : masks)
                for (auto t : triggers) expectSameHit(physics(), from, dir, 20.0f, mask, t, when);
            const auto all = physics().raycastAll(from, dir, 20.0f, engine::physics::kAllLayers,
                                                  engine::QueryTriggers::Collide);
            for (size_t i = 1; i < all.size(); ++i)
                if (all[i].distance == all[0].distance) {
                    ++ties;
                    break;
                }
        }
    }
};

TEST(StillRayTree, RaysAnswerAsThroughTheBroadphasesOwnTree) {
    TiesWorld w;
    w.load(kTies);
    w.runFrames(3);  // everything at rest in the fixed set
    w.castAll("at rest");
    EXPECT_GT(w.ties, 20) << "the fixture must have rays that meet colliders at one distance";
    // Moved out of the still set and back, taken away, put back: each way in and out.
    w.find("TileTwin")->transform().setPosition(engine::Vec3(0, 0, 3));
    w.find("WallB")->transform().setPosition(engine::Vec3(0, 1.5f, 6));
    w.runFrames(1);
    w.castAll("two moved onto others");
    w.runFrames(4);
    w.castAll("those two at rest again");
    const auto ball = w.find("BallA");
    const auto tile = w.find("TileA");
    ball->setActive(false);
    tile->setActive(false);
    w.runFrames(1);
    w.castAll("two switched off");
    ball->setActive(true);
    tile->setActive(true);
    w.runFrames(1);
    w.castAll("switched on again");
    w.runFrames(4);
    w.castAll("at rest again");
    engine::destroy(w.find("TileC"));
    w.runFrames(1);
    w.castAll("one destroyed");
}

// The bundled house, its hunters about: rays from where the player and the hunters stand, every way,
// through the moments of a day.
TEST(StillRayTree, RaysInTheBundledHouseAnswerAsThroughTheBroadphasesOwnTree) {
    fixture::World w;
    w.engine.settings().setInt(game::keys::kIntroOnOff, 1);
    ASSERT_TRUE(fixture::loadBundled(w, "Scene"));
    auto& physics = *engine::physics::world();
    const char* from[] = {"Player/Head/Main Camera", "HexinaParent/Hexina", "GranpaParent/Granpa", "Chaser"};
    for (const char* name : from) EXPECT_TRUE(w.find(name)) << name;
    for (int moment = 0; moment < 6; ++moment) {
        w.runSeconds(5.0);
        for (const char* name : from) {
            const auto o = w.find(name);
            if (!o) continue;  // a hunter may be put away for a while
            const engine::Vec3 at = o->transform().position() + engine::Vec3(0, 0.5f, 0);
            for (int k = 0; k < 48; ++k) {
                const float yaw = 0.1309f * static_cast<float>(k);
                const float pitch = -0.6f + 0.1f * static_cast<float>(k % 13);
                const engine::Vec3 dir(std::cos(yaw) * std::cos(pitch), std::sin(pitch),
                                       std::sin(yaw) * std::cos(pitch));
                for (float reach : {4.0f, 30.0f, engine::physics::kUnlimited})
                    expectSameHit(physics, at, dir, reach, engine::physics::kDefaultRaycastLayers,
                                  engine::QueryTriggers::UseGlobal,
                                  std::string(name) + " at moment " + std::to_string(moment));
            }
        }
    }
}

}  // namespace still_ray_tree_test
