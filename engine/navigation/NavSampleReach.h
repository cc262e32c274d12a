#pragma once
// How near a wall must be for the avoidance sampler to feel it.
#include <DetourCommon.h>

namespace engine {

// The sampler meets a wall segment only along one second of a candidate velocity (or when it all
// but touches it), and no candidate is faster than the top speed and a millimetre; a segment
// further from the agent than that changes no sample's penalty, so it may be left out. The slack
// is far more than the rounding of the sampler's own tests.
inline bool sampleReaches(const float* pos, const float* p, const float* q, float maxSpeed) {
    const float reach = (maxSpeed + 0.001f) * 1.01f + 0.02f;
    float t = 0.0f;
    return dtDistancePtSegSqr2D(pos, p, q, t) <= reach * reach;
}

}  // namespace engine
