#include "engine/services/Random.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
uint64_t splitmix(uint64_t& x) {
    uint64_t z = (x += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}
uint64_t rotl(uint64_t x, int k) {
    return (x << k) | (x >> (64 - k));
}
}  // namespace

void Random::setSeed(uint64_t seed) {
    for (auto& s : s_) s = splitmix(seed);
}

// xoshiro256**
uint64_t Random::next() {
    const uint64_t result = rotl(s_[1] * 5, 7) * 9;
    const uint64_t t = s_[1] << 17;
    s_[2] ^= s_[0];
    s_[3] ^= s_[1];
    s_[1] ^= s_[2];
    s_[0] ^= s_[3];
    s_[2] ^= t;
    s_[3] = rotl(s_[3], 45);
    return result;
}

double Random::unit() {
    return static_cast<double>(next() >> 11) * (1.0 / 9007199254740992.0);
}

int Random::range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
    return static_cast<int>(minInclusive + static_cast<int64_t>(next() % span));
}

float Random::value() {
    // 2^24 + 1 steps so that both ends can come up.
    return static_cast<float>(next() % 16777217ULL) / 16777216.0f;
}

float Random::range(float a, float b) {
    // a + (b - a) * 1 can round a little past b; both ends may come up, nothing beyond them.
    return std::clamp(a + (b - a) * value(), std::min(a, b), std::max(a, b));
}

Vec2 Random::insideUnitCircle() {
    const double r = std::sqrt(unit());
    const double t = unit() * 2.0 * 3.14159265358979323846;
    return {static_cast<float>(r * std::cos(t)), static_cast<float>(r * std::sin(t))};
}

Vec3 Random::onUnitSphere() {
    const double z = unit() * 2.0 - 1.0;
    const double t = unit() * 2.0 * 3.14159265358979323846;
    const double r = std::sqrt(std::max(0.0, 1.0 - z * z));
    return {static_cast<float>(r * std::cos(t)), static_cast<float>(r * std::sin(t)), static_cast<float>(z)};
}

// The radius is drawn before the direction, in statements of their own: the operands of one
// expression may be evaluated in either order.
Vec3 Random::insideUnitSphere() {
    const float radius = static_cast<float>(std::cbrt(unit()));
    return onUnitSphere() * radius;
}

}  // namespace engine
