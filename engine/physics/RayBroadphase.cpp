/*
 * Keeps a second tree over the proxies in Bullet's fixed set, cut for cheap ray walks, beside the
 * broadphase's own. The overridden calls watch a proxy's stage and report entries to joined and
 * exits to left, which patch the copy leaf by leaf. fixedCopy hands the tree out, first rebuilding
 * it through build and split when it is missing, much patched or miscounted. leafOf_ ties the two
 * together by mapping a proxy's id to its leaf in the copy.
 */
#include "engine/physics/RayBroadphase.h"

#include <LinearMath/btAlignedAllocator.h>
#include <algorithm>
#include <array>
#include <new>

namespace engine::physics {

namespace {

int depthOf(const btDbvtNode* n) {
    int d = 0;
    for (; n->parent; n = n->parent) ++d;
    return d;
}

// Half the box's surface: costs are only compared with each other, so the factor of two drops out.
btScalar surface(const btDbvtVolume& v) {
    const btVector3 e = v.Lengths();
    return e.x() * e.y() + e.y() * e.z() + e.z() * e.x();
}

btVector3 centreOf(const btDbvtNode* leaf) {
    return leaf->volume.Center();
}

// A node as the tree's own code makes one, so that its own insert, remove and clear take it.
btDbvtNode* newNode(btDbvtNode* parent, const btDbvtVolume& volume) {
    auto* node = new (btAlignedAlloc(sizeof(btDbvtNode), 16)) btDbvtNode();
    node->parent = parent;
    node->volume = volume;
    // A null childs[1] marks a leaf; data shares storage with childs[0], so split sets data after
    // this.
    node->childs[0] = node->childs[1] = nullptr;
    return node;
}

constexpr int kBins = 32;

}  // namespace

void RayBroadphase::destroyProxy(btBroadphaseProxy* proxy, btDispatcher* dispatcher) {
    // Must come first: the base call frees the proxy, and left still reads its id.
    if (static_cast<btDbvtProxy*>(proxy)->stage == STAGECOUNT) left(*proxy);
    btDbvtBroadphase::destroyProxy(proxy, dispatcher);
}

void RayBroadphase::setAabb(btBroadphaseProxy* proxy, const btVector3& aabbMin, const btVector3& aabbMax,
                            btDispatcher* dispatcher) {
    auto* p = static_cast<btDbvtProxy*>(proxy);
    const bool wasFixed = p->stage == STAGECOUNT;
    btDbvtBroadphase::setAabb(proxy, aabbMin, aabbMax, dispatcher);
    // The base call puts a fixed proxy back into the current stage, so only exits can happen here.
    if (wasFixed && p->stage != STAGECOUNT) left(*p);
}

void RayBroadphase::calculateOverlappingPairs(btDispatcher* dispatcher) {
    // The pair update moves the stage after the current one into the fixed set.
    resting_.clear();
    // Listed beforehand because the base call advances m_stageCurrent and relinks links[1] as it
    // moves the proxies.
    for (btDbvtProxy* p = m_stageRoots[(m_stageCurrent + 1) % STAGECOUNT]; p; p = p->links[1])
        resting_.push_back(p);
    btDbvtBroadphase::calculateOverlappingPairs(dispatcher);
    for (btDbvtProxy* p : resting_)
        if (p->stage == STAGECOUNT) joined(*p);
}

void RayBroadphase::resetPool(btDispatcher* dispatcher) {
    btDbvtBroadphase::resetPool(dispatcher);
    // The old leaves stay until build clears them; meanwhile joined and left do nothing.
    built_ = false;
}

const btDbvt& RayBroadphase::fixedCopy() {
    // The count agreeing is a check that no way into or out of the fixed set was missed.
    const int leaves = m_sets[FIXED_SET].m_leaves;
    // With 80 leaves the copy takes 16 + 10 = 26 patches, and a 27th brings a rebuild at the next
    // call.
    if (!built_ || changes_ > 16 + leaves / 8 || copy_.m_leaves != leaves) build();
    return copy_;
}

btDbvtNode*& RayBroadphase::leafOf(const btBroadphaseProxy& proxy) {
    const auto id = static_cast<size_t>(proxy.m_uniqueId);
    // Growing can move the slots, so a returned reference holds only until the next call; null
    // means no leaf in the copy.
    if (leafOf_.size() <= id) leafOf_.resize(id + 1, nullptr);
    return leafOf_[id];
}

void RayBroadphase::joined(btDbvtProxy& proxy) {
    if (!built_) return;
    btDbvtNode*& leaf = leafOf(proxy);
    if (leaf) copy_.remove(leaf);
    leaf = copy_.insert(proxy.leaf->volume, &proxy);
    ++changes_;
}

void RayBroadphase::left(const btBroadphaseProxy& proxy) {
    if (!built_) return;
    btDbvtNode*& leaf = leafOf(proxy);
    if (!leaf) return;
    copy_.remove(leaf);
    leaf = nullptr;
    ++changes_;
}

void RayBroadphase::build() {
    copy_.clear();
    copy_.m_leaves = 0;
    std::fill(leafOf_.begin(), leafOf_.end(), nullptr);
    items_.clear();
    struct Take : btDbvt::ICollide {
        std::vector<const btDbvtNode*>& items;
        explicit Take(std::vector<const btDbvtNode*>& i) : items(i) {}
        void Process(const btDbvtNode* leaf) override { items.push_back(leaf); }
    } take(items_);
    if (m_sets[FIXED_SET].m_root) btDbvt::enumLeaves(m_sets[FIXED_SET].m_root, take);
    if (!items_.empty()) copy_.m_root = split(nullptr, 0, items_.size());
    // split links nodes without insert, which would have counted them, and fixedCopy compares this
    // number.
    copy_.m_leaves = static_cast<int>(items_.size());
    changes_ = 0;
    built_ = true;
    ++builds_;
}

// The node for the fixed leaves items_[begin, end): cut at the one of a few evenly spaced places
// across the centres' longest extent that leaves the least surface times count on its two sides.
btDbvtNode* RayBroadphase::split(btDbvtNode* parent, size_t begin, size_t end) {
    btDbvtVolume volume = items_[begin]->volume;
    if (end - begin == 1) {
        auto* proxy = static_cast<btDbvtProxy*>(items_[begin]->data);
        btDbvtNode* leaf = newNode(parent, volume);
        leaf->data = proxy;
        leafOf(*proxy) = leaf;
        return leaf;
    }
    btVector3 cmin = centreOf(items_[begin]), cmax = cmin;
    for (size_t i = begin + 1; i < end; ++i) {
        Merge(volume, items_[i]->volume, volume);
        const btVector3 c = centreOf(items_[i]);
        cmin.setMin(c);
        cmax.setMax(c);
    }
    btDbvtNode* node = newNode(parent, volume);
    auto mid = static_cast<std::ptrdiff_t>(begin + (end - begin) / 2);
    btScalar best = BT_LARGE_FLOAT;
    int bestAxis = -1, bestCut = -1;
    const btVector3 extent = cmax - cmin;
    auto binOf = [&](const btDbvtNode* leaf, int axis) {
        // With an extent of 8, a centre 2 along falls in bin 2 / 8 * 32 = 8; one at the far end
        // gives 32 and is clamped to 31.
        return std::min(kBins - 1,
                        static_cast<int>((centreOf(leaf)[axis] - cmin[axis]) / extent[axis] * kBins));
    };
    for (int axis = 0; axis < 3; ++axis) {
        // Centres that all agree on this axis cannot be cut here, and binOf would divide by zero.
        if (!(extent[axis] > 0)) continue;
        std::array<btDbvtVolume, kBins> bounds;
        std::array<int, kBins> counts{};
        for (size_t i = begin; i < end; ++i) {
            const int b = binOf(items_[i], axis);
            if (counts[b]++ == 0)
                bounds[b] = items_[i]->volume;
            else
                Merge(bounds[b], items_[i]->volume, bounds[b]);
        }
        // The cost of cutting before bin k: the left side's from below, the right side's from above.
        std::array<btScalar, kBins> below{};
        btDbvtVolume acc;
        int count = 0;
        auto take = [&](int k) {
            if (!counts[k]) return;
            if (count == 0)
                acc = bounds[k];
            else
                Merge(acc, bounds[k], acc);
            count += counts[k];
        };
        for (int k = 0; k < kBins - 1; ++k) {
            take(k);
            // The left cost of bins 0 to k, stored under the cut that follows them.
            below[k + 1] = count ? count * surface(acc) : 0;
        }
        count = 0;
        for (int k = kBins - 1; k > 0; --k) {
            take(k);
            // A cut with an empty side separates nothing.
            if (count == 0 || count == static_cast<int>(end - begin)) continue;
            if (const btScalar cost = below[k] + count * surface(acc); cost < best) {
                best = cost;
                bestAxis = axis;
                bestCut = k;
            }
        }
    }
    // Uses the same binOf as the counting, so the two sides are the ones that were costed.
    if (bestAxis >= 0)
        mid = std::partition(items_.begin() + static_cast<std::ptrdiff_t>(begin),
                             items_.begin() + static_cast<std::ptrdiff_t>(end),
                             [&](const btDbvtNode* leaf) { return binOf(leaf, bestAxis) < bestCut; }) -
              items_.begin();
    // Reached when all centres coincide: halving by count keeps both sides non-empty, so the
    // recursion ends.
    if (mid <= static_cast<std::ptrdiff_t>(begin) || mid >= static_cast<std::ptrdiff_t>(end))
        mid = static_cast<std::ptrdiff_t>(begin + (end - begin) / 2);
    node->childs[0] = split(node, begin, static_cast<size_t>(mid));
    node->childs[1] = split(node, static_cast<size_t>(mid), end);
    return node;
}

// Tells whether a walk that stacks childs[0], then childs[1], and pops the last reaches a before
// b. Both nodes are raised to equal depth, then climb together until they are siblings; the one
// under childs[1] comes first. They must belong to the same tree, or the climb finds no shared
// parent.
bool RayBroadphase::walkedBefore(const btDbvtNode* a, const btDbvtNode* b) {
    int da = depthOf(a), db = depthOf(b);
    for (; da > db; --da) a = a->parent;
    for (; db > da; --db) b = b->parent;
    if (a == b) return false;  // the same leaf, or one under the other: no order between them
    while (a->parent != b->parent) {
        a = a->parent;
        b = b->parent;
    }
    return a->parent->childs[1] == a;
}

}  // namespace engine::physics
