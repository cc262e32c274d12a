// Walls the avoidance sampler cannot feel are left out of its question: its answer must be the same
// velocity, bit for bit, as with every wall in, over agents, neighbours and walls of every kind.
#include <DetourObstacleAvoidance.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <random>
#include <vector>

#include "engine/navigation/NavSampleReach.h"

namespace {

struct Seg {
    float p[3], q[3];
};
struct Circle {
    float pos[3], vel[3], dvel[3];
};

struct Ask {
    float pos[3]{}, vel[3]{}, dvel[3]{};
    float rad = 0.4f, vmax = 3.5f;
    std::vector<Circle> circles;
    std::vector<Seg> segs;
};

// The sampler's velocity with the walls `keep` lets in.
template <class Keep>
std::vector<float> sample(dtObstacleAvoidanceQuery& q, const Ask& a, Keep keep) {
    q.reset();
    for (const Circle& c : a.circles) q.addCircle(c.pos, a.rad, c.vel, c.dvel);
    for (const Seg& s : a.segs)
        if (keep(s)) q.addSegment(s.p, s.q);
    const dtObstacleAvoidanceParams p = engine::avoidanceParams();
    float out[3] = {};
    q.sampleVelocityAdaptive(a.pos, a.rad, a.vmax, a.vel, a.dvel, out, &p);
    return {out[0], out[1], out[2]};
}

bool sameBits(const std::vector<float>& x, const std::vector<float>& y) {
    return std::memcmp(x.data(), y.data(), sizeof(float) * 3) == 0;
}

}  // namespace

TEST(NavSampleReach, WallsOutOfReachChangeNoVelocityAndWallsWithinItDo) {
    dtObstacleAvoidanceQuery* q = dtAllocObstacleAvoidanceQuery();
    ASSERT_TRUE(q && q->init(8, 64));
    std::mt19937 rng(61);
    const auto uni = [&](float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(rng); };
    const auto onCircle = [&](float* v, float radius) {
        const float t = uni(0.0f, 6.2831853f), l = uni(0.0f, radius);
        v[0] = std::cos(t) * l;
        v[1] = 0.0f;
        v[2] = std::sin(t) * l;
    };
    int dropped = 0, cases = 0, feltInside = 0;
    for (int n = 0; n < 3000; ++n) {
        Ask a;
        a.pos[0] = uni(-5, 5);
        a.pos[2] = uni(-5, 5);
        // Now and then standing still or crawling: the reach shrinks to the slack.
        a.vmax = n % 10 == 0 ? 0.0f : n % 10 == 1 ? uni(0.0f, 0.05f) : uni(0.5f, 5.0f);
        a.rad = uni(0.2f, 0.6f);
        onCircle(a.vel, a.vmax);
        onCircle(a.dvel, a.vmax);
        const int circles = static_cast<int>(rng() % 3);
        for (int i = 0; i < circles; ++i) {
            Circle c{};
            float d[3];
            onCircle(d, 6.0f);
            for (int k = 0; k < 3; ++k) c.pos[k] = a.pos[k] + d[k];
            onCircle(c.vel, 3.0f);
            onCircle(c.dvel, 3.0f);
            a.circles.push_back(c);
        }
        // Walls from touching to the time horizon's reach and beyond, most of them about the reach.
        const int segs = 1 + static_cast<int>(rng() % 12);
        for (int i = 0; i < segs; ++i) {
            const float reach = a.vmax + 0.001f;
            const float d =
                i % 3 == 0 ? uni(0.0f, 3.0f * reach + 0.5f) : reach * uni(0.9f, 1.3f) + uni(0.0f, 0.05f);
            const float t = uni(0.0f, 6.2831853f), turn = uni(0.0f, 6.2831853f), half = uni(0.05f, 4.0f);
            // The foot of the wall at distance d, the wall across the line to it (or turned).
            const float fx = a.pos[0] + std::cos(t) * d, fz = a.pos[2] + std::sin(t) * d;
            const float dx = i % 2 ? -std::sin(t) : std::cos(turn), dz = i % 2 ? std::cos(t) : std::sin(turn);
            a.segs.push_back({{fx - dx * half, 0, fz - dz * half}, {fx + dx * half, 0, fz + dz * half}});
        }
        const auto reaches = [&](const Seg& s) { return engine::sampleReaches(a.pos, s.p, s.q, a.vmax); };
        const auto all = sample(*q, a, [](const Seg&) { return true; });
        const auto kept = sample(*q, a, reaches);
        EXPECT_TRUE(sameBits(all, kept)) << "case " << n << ": (" << all[0] << ", " << all[2] << ") against ("
                                         << kept[0] << ", " << kept[2] << ")";
        for (const Seg& s : a.segs) dropped += !reaches(s);
        ++cases;
        // A reach a fifth short drops walls the sampler does feel: the rows can tell.
        const auto shortReach = [&](const Seg& s) {
            return engine::sampleReaches(a.pos, s.p, s.q, a.vmax) &&
                   engine::sampleReaches(a.pos, s.p, s.q, 0.8f * a.vmax - 0.03f);
        };
        feltInside += !sameBits(all, sample(*q, a, shortReach));
    }
    EXPECT_GT(dropped, cases) << "most cases leave walls out";
    EXPECT_GT(feltInside, 20) << "walls just inside the reach turn the agent";
    dtFreeObstacleAvoidanceQuery(q);
}
