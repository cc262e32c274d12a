// The seeded random source: ranges, shapes and determinism.
#include <ostream>
#include <set>

#include <gtest/gtest.h>

#include "engine/services/Random.h"

namespace {

// Enough draws that chance does not fail the coverage checks: the widest integer case has 7
// values, about 2857 draws for each, and a band of one hundredth of a float range gets about 200.
constexpr int kDraws = 20000;

// The range is half open: lo can be drawn, hi cannot. The stream operator lets a failing case
// print as "-2..2".
struct IntCase {
    int lo, hi;
    friend std::ostream& operator<<(std::ostream& os, const IntCase& c) { return os << c.lo << ".." << c.hi; }
};

class RandomInts : public ::testing::TestWithParam<IntCase> {};

TEST_P(RandomInts, CoverTheRangeAndNeverReachTheUpperBound) {
    const auto [lo, hi] = GetParam();
    engine::Random r(42);
    std::set<int> seen;
    for (int i = 0; i < kDraws; ++i) {
        const int v = r.range(lo, hi);
        ASSERT_GE(v, lo);
        ASSERT_LT(v, hi);
        seen.insert(v);
    }
    // All draws are within the bounds, so this many distinct values means that none was missed:
    // -2..2 must give -2, -1, 0 and 1, which is four.
    EXPECT_EQ(seen.size(), static_cast<size_t>(hi - lo));
}

INSTANTIATE_TEST_SUITE_P(Random, RandomInts,
                         ::testing::Values(IntCase{0, 1}, IntCase{0, 3}, IntCase{-2, 2}, IntCase{10, 17}));

TEST(Random, AnEmptyIntRangeGivesItsLowerBound) {
    engine::Random r(1);
    EXPECT_EQ(r.range(5, 5), 5);
    // A reversed range is treated like an empty one, and its bounds are not swapped.
    EXPECT_EQ(r.range(5, 2), 5);
}

struct FloatCase {
    float lo, hi;
    friend std::ostream& operator<<(std::ostream& os, const FloatCase& c) {
        return os << c.lo << ".." << c.hi;
    }
};

class RandomFloats : public ::testing::TestWithParam<FloatCase> {};

TEST_P(RandomFloats, StayInsideBothBounds) {
    const auto [lo, hi] = GetParam();
    engine::Random r(3);
    // Both start at the opposite end, so the first draw already moves them to a value that was
    // really drawn.
    float least = hi, most = lo;
    for (int i = 0; i < kDraws; ++i) {
        const float v = r.range(lo, hi);
        ASSERT_GE(v, lo);
        // Unlike the integer form, the float form may return its upper bound.
        ASSERT_LE(v, hi);
        least = std::min(least, v);
        most = std::max(most, v);
    }
    // The draws must also come close to both ends: for 0..1, one below 0.01 and one above 0.99.
    EXPECT_LT(least, lo + (hi - lo) * 0.01f);
    EXPECT_GT(most, hi - (hi - lo) * 0.01f);
}

INSTANTIATE_TEST_SUITE_P(Random, RandomFloats,
                         ::testing::Values(FloatCase{0, 1}, FloatCase{-1.7f, 0.7f}, FloatCase{-0.3f, 0.9f},
                                           FloatCase{100, 100.5f}));

TEST(Random, ValueIsBetweenZeroAndOne) {
    engine::Random r(9);
    for (int i = 0; i < kDraws; ++i) {
        const float v = r.value();
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
    }
}

TEST(Random, PointsFallInTheirShapes) {
    engine::Random r(11);
    for (int i = 0; i < 2000; ++i) {
        EXPECT_LE(glm::length(r.insideUnitCircle()), 1.0f + 1e-6f);
        EXPECT_LE(glm::length(r.insideUnitSphere()), 1.0f + 1e-6f);
        EXPECT_NEAR(glm::length(r.onUnitSphere()), 1.0f, 1e-5f);
    }
}

// One draw for the radius, then the direction's two: the point lies on the ray of the sphere point
// that a twin source draws after one draw of its own, whatever order a compiler gives operands.
TEST(Random, APointInsideTheSphereDrawsItsRadiusFirst) {
    for (uint64_t seed : {1u, 7u, 99u}) {
        engine::Random a(seed), b(seed);
        for (int i = 0; i < 50; ++i) {
            const engine::Vec3 inside = a.insideUnitSphere();
            // Spends the one draw that the other source used for its radius, so both take their
            // direction from the same place in the sequence.
            b.value();
            const engine::Vec3 direction = b.onUnitSphere();
            // A point almost at the centre has no dependable direction, and normalizing it would
            // enlarge the rounding error.
            ASSERT_GT(glm::length(inside), 1e-3f);
            EXPECT_NEAR(glm::dot(glm::normalize(inside), direction), 1.0f, 1e-5f)
                << "seed " << seed << " draw " << i;
        }
    }
}

TEST(Random, TheSameSeedGivesTheSameSequence) {
    engine::Random a(1234), b(1234), c(1235);
    bool differs = false;
    for (int i = 0; i < 100; ++i) {
        // Kept in a variable because it is compared twice; a second call would move this source
        // one draw ahead of the others.
        const int va = a.range(0, 1000000);
        EXPECT_EQ(va, b.range(0, 1000000));
        // Two seeds may agree on a single draw by chance, so one difference in a hundred is
        // enough.
        if (va != c.range(0, 1000000)) differs = true;
    }
    EXPECT_TRUE(differs);
    a.setSeed(5);
    b.setSeed(5);
    EXPECT_EQ(a.range(0.0f, 1.0f), b.range(0.0f, 1.0f));
    EXPECT_EQ(a.onUnitSphere(), b.onUnitSphere());
}

}  // namespace
