#pragma once
// The avoidance sampler's settings, and how near a wall must be for it to feel it.
#include <DetourCommon.h>
#include <DetourObstacleAvoidance.h>

namespace engine {

// The agents' own sampler settings.
inline dtObstacleAvoidanceParams avoidanceParams() {
    dtObstacleAvoidanceParams p{};
    p.velBias = 0.4f;
    p.weightDesVel = 2.0f;
    p.weightCurVel = 0.75f;
    p.weightSide = 0.75f;
    p.weightToi = 2.5f;
    p.horizTime = 2.5f;
    p.gridSize = 33;
    p.adaptiveDivs = 7;
    p.adaptiveRings = 2;
    p.adaptiveDepth = 5;
    return p;
}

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
