#pragma once
#include <cstdint>

#include "engine/math/Math.h"

namespace engine {

// Seeded and deterministic on every platform (own mapping, not the standard distributions).
class Random {
public:
    explicit Random(uint64_t seed = 1) { setSeed(seed); }
    void setSeed(uint64_t seed);
    int range(int minInclusive, int maxExclusive);  // min when the range is empty
    float range(float minInclusive, float maxInclusive);
    float value();  // 0..1, both included
    Vec2 insideUnitCircle();
    Vec3 insideUnitSphere();
    Vec3 onUnitSphere();

private:
    uint64_t next();
    double unit();  // [0, 1)
    uint64_t s_[4]{};
};

}  // namespace engine
