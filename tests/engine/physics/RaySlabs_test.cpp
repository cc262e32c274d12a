// The tree walk's slab test answers as Bullet's scalar one does, float for float: the ray walk
// meets the very same leaves, so every ray keeps its answer.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <random>

#include <LinearMath/btAabbUtil2.h>

#include "engine/physics/RaySlabs.h"

using engine::physics::RaySlabs;

namespace {

struct Ray {
    btVector3 from, inverse;
    unsigned signs[3];
};

// As the ray callbacks set it up: a zero component stands in as a large finite inverse.
Ray rayAlong(const btVector3& from, const btVector3& dir) {
    Ray r{from, {}, {}};
    for (int k = 0; k < 3; ++k) {
        r.inverse[k] = dir[k] == 0.0f ? BT_LARGE_FLOAT : 1.0f / dir[k];
        r.signs[k] = r.inverse[k] < 0.0f;
    }
    return r;
}

bool bulletSays(const Ray& r, const btVector3& mins, const btVector3& maxs, float reach) {
    const btVector3 bounds[2] = {mins, maxs};
    btScalar tmin = 1.0f;
    return btRayAabb2(r.from, r.inverse, r.signs, bounds, tmin, 0.0f, reach);
}

bool slabsSay(const Ray& r, const btVector3& mins, const btVector3& maxs, float reach) {
    return RaySlabs(r.from, r.inverse).enters(mins, maxs, reach);
}

bool sameFloat(float a, float b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// `meetsBoth` gives, for each box of the pair in either order, the very answer and entry `meets` does.
bool bothAsEach(const Ray& r, const btVector3& mins0, const btVector3& maxs0, const btVector3& mins1,
                const btVector3& maxs1) {
    const RaySlabs slabs(r.from, r.inverse);
    float in0 = 0.0f, in1 = 0.0f, both[2];
    const unsigned met =
        (slabs.meets(mins0, maxs0, in0) ? 1u : 0u) | (slabs.meets(mins1, maxs1, in1) ? 2u : 0u);
    // An entry counts only for a box met.
    if (slabs.meetsBoth(mins0, maxs0, mins1, maxs1, both) != met) return false;
    if (((met & 1u) && !sameFloat(both[0], in0)) || ((met & 2u) && !sameFloat(both[1], in1))) return false;
    const unsigned swapped = ((met & 1u) << 1) | (met >> 1);
    if (slabs.meetsBoth(mins1, maxs1, mins0, maxs0, both) != swapped) return false;
    return !(((met & 2u) && !sameFloat(both[0], in1)) || ((met & 1u) && !sameFloat(both[1], in0)));
}

TEST(RaySlabs, AnswersAsTheScalarTestInTheCasesThatDecideAWalk) {
    const btVector3 lo(-1, -1, -1), hi(1, 1, 1);
    struct Case {
        const char* what;
        btVector3 from, dir;
        float reach;
        bool enters;
    };
    const Case cases[] = {
        {"straight at it", {-5, 0, 0}, {1, 0, 0}, 10, true},
        {"stops short of it", {-5, 0, 0}, {1, 0, 0}, 3.9f, false},
        {"reaches its face exactly", {-5, 0, 0}, {1, 0, 0}, 4, false},
        {"starts inside", {0, 0, 0}, {0, 1, 0}, 0.1f, true},
        {"points away", {-5, 0, 0}, {-1, 0, 0}, 100, false},
        {"passes beside, parallel", {-5, 2, 0}, {1, 0, 0}, 100, false},
        {"slides along a face", {-5, 1, 0}, {1, 0, 0}, 100, false},
        {"diagonal through a corner", {-3, -3, -3}, {1, 1, 1}, 10, true},
        {"diagonal past a corner", {-3, -1.5f, -3}, {1, 1.5f, -1}, 10, false},
        {"backwards through it", {5, 4, -3}, {-5, -4, 3}, 7, true},
        {"ends on its far side", {0, 0, 5}, {0, 0, -1}, 7, true},
    };
    for (const Case& c : cases) {
        const Ray r = rayAlong(c.from, c.dir.normalized());
        EXPECT_EQ(bulletSays(r, lo, hi, c.reach), c.enters) << c.what;
        EXPECT_EQ(slabsSay(r, lo, hi, c.reach), c.enters) << c.what;
    }
}

TEST(RaySlabs, AgreesWithTheScalarTestOnManyRaysAndBoxes) {
    std::mt19937 rng(61);
    std::uniform_real_distribution<float> coord(-20.0f, 20.0f), size(0.0f, 6.0f), reach(0.0f, 60.0f);
    std::uniform_int_distribution<int> zeroed(0, 5);
    int entered = 0;
    std::uniform_real_distribution<float> aim(-0.3f, 1.3f);
    btVector3 lastMins(0, 0, 0), lastMaxs(1, 1, 1);
    for (int i = 0; i < 20000; ++i) {
        const btVector3 from(coord(rng), coord(rng), coord(rng));
        btVector3 mins(coord(rng), coord(rng), coord(rng));
        btVector3 maxs = mins + btVector3(size(rng), size(rng), size(rng));
        // Boxes whose faces pass through the ray's origin, and flat ones.
        if (i % 7 == 0) {
            mins.setX(from.x());
            maxs.setX(mins.x() + size(rng));
        }
        if (i % 11 == 0) maxs.setY(mins.y());
        // Aimed at the box or near it; some along an axis or a plane, where a component's inverse
        // is the large stand-in.
        const btVector3 span = maxs - mins;
        btVector3 dir =
            mins + btVector3(span.x() * aim(rng), span.y() * aim(rng), span.z() * aim(rng)) - from;
        if (const int z = zeroed(rng); z < 3) dir[z] = 0.0f;
        if (dir.fuzzyZero()) continue;
        const Ray r = rayAlong(from, dir.normalized());
        // A tree's bounds leave the fourth lane as it comes, which may be anything.
        const float junk[] = {0.0f, std::nanf(""), INFINITY, -INFINITY, 1e30f};
        mins.setW(junk[i % 5]);
        maxs.setW(junk[(i / 5) % 5]);
        const float far = reach(rng);
        const bool bullet = bulletSays(r, mins, maxs, far);
        ASSERT_EQ(slabsSay(r, mins, maxs, far), bullet) << "case " << i;
        entered += bullet;
        // A walk asks a node's two children at once and their reach later: the same answers,
        // with this box as either child and the last one as the other.
        float in = 0.0f;
        ASSERT_EQ(RaySlabs(r.from, r.inverse).meets(mins, maxs, in) && in < far, bullet) << "case " << i;
        ASSERT_TRUE(bothAsEach(r, mins, maxs, lastMins, lastMaxs)) << "case " << i;
        // A component too small to invert overflows to an infinite inverse, and a face through
        // the origin then gives a not-a-number: the pair still answers as each alone.
        Ray tiny = r;
        const int axis = i % 3;
        tiny.inverse[axis] = 1.0f / (r.inverse[axis] < 0.0f ? -1e-40f : 1e-40f);
        btVector3 low = mins, high = maxs;
        high[axis] = r.from[axis];
        low[axis] = high[axis] - 1.0f;
        ASSERT_TRUE(bothAsEach(tiny, mins, maxs, lastMins, lastMaxs)) << "case " << i;
        ASSERT_TRUE(bothAsEach(tiny, low, high, lastMins, lastMaxs)) << "case " << i;
        lastMins = mins;
        lastMaxs = maxs;
    }
    // The table above would be easy to pass with a test that never or always enters.
    EXPECT_GT(entered, 1000);
    EXPECT_LT(entered, 19000);
}

}  // namespace
