#pragma once
// The library's broadphase, unchanged, with a copy of its tree of still leaves (the fixed set)
// kept for rays. The fixed tree grows by insertion as leaves come to rest, and a ray walking it
// meets many more boxes than the leaves it finds; the copy holds the same leaves with the same
// bounds, split where the boxes' surface is least, so a walk of it meets fewer. The copy's order
// is its own: a walk that must give what a walk of the library's tree gives settles a tie between
// two fixed leaves with `walkedBefore`.
//
// A leaf joins the fixed set only when the library's pair update moves a resting stage there, and
// leaves it when it is moved (its bounds set) or its proxy destroyed: those calls keep the copy,
// a leaf at a time the tree's plain way, until enough has changed to build it again. Pairs, their
// order and everything else the library does stay its own.
#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>
#include <vector>

namespace engine::physics {

class RayBroadphase : public btDbvtBroadphase {
public:
    RayBroadphase() = default;
    RayBroadphase(const RayBroadphase&) = delete;
    RayBroadphase& operator=(const RayBroadphase&) = delete;

    void destroyProxy(btBroadphaseProxy* proxy, btDispatcher* dispatcher) override;
    void setAabb(btBroadphaseProxy* proxy, const btVector3& aabbMin, const btVector3& aabbMax,
                 btDispatcher* dispatcher) override;
    void calculateOverlappingPairs(btDispatcher* dispatcher) override;
    void resetPool(btDispatcher* dispatcher) override;

    // The copy of the fixed set as it stands (built again first once enough changed). Its leaves'
    // data are the proxies, as the fixed set's are.
    const btDbvt& fixedCopy();

    // Whether fixed leaf `a` comes before fixed leaf `b` in a walk of the fixed set that takes a
    // node's second child before its first.
    static bool walkedBefore(const btDbvtNode* a, const btDbvtNode* b);

    // Off, rays walk the library's own fixed tree: what a walk of the copy must agree with.
    bool raysWalkCopy = true;

    // How often the copy was built from the whole fixed set.
    int copyBuilds() const { return builds_; }

private:
    void joined(btDbvtProxy& proxy);
    void left(const btBroadphaseProxy& proxy);
    btDbvtNode*& leafOf(const btBroadphaseProxy& proxy);
    void build();
    btDbvtNode* split(btDbvtNode* parent, size_t begin, size_t end);

    btDbvt copy_;
    std::vector<btDbvtNode*> leafOf_;    // by proxy id: its leaf in the copy, if any
    std::vector<btDbvtProxy*> resting_;  // the stage the pair update is about to move
    std::vector<const btDbvtNode*> items_;
    int changes_ = 0;  // leaves put in or taken out since the copy was built
    bool built_ = false;
    int builds_ = 0;
};

}  // namespace engine::physics
