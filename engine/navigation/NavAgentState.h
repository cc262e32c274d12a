#pragma once
// An agent's live Detour state. Internal to the navigation module.
#include <DetourLocalBoundary.h>
#include <DetourNavMesh.h>
#include <DetourPathCorridor.h>

#include <cstdint>
#include <vector>

#include "engine/math/Math.h"
#include "engine/navigation/NavStraightPath.h"

namespace engine {

struct NavAgentState {
    static constexpr int kMaxPath = 1024;
    static constexpr int kMaxCorners = 128;

    // The last corner search and the corridor it was made on: the same mesh, ends and polygons
    // give the same corners, so a plan and the step after it search once.
    struct Corners {
        bool valid = false;
        uint64_t meshVersion = 0;
        float pos[3]{}, target[3]{};
        std::vector<dtPolyRef> path;
        int count = 0;
        float verts[kMaxCorners * 3]{};
        unsigned char flags[kMaxCorners]{};
        NavStraightPath funnel;  // the turns of the searches, for the next one
    };

    // The last plan made while the agent had no path, and its answer: the goal's snap and the
    // search read the mesh, the start polygon, where the agent stands and the goal alone, so the
    // same question on the same mesh gets this answer (an agent asked again for the spot it reached).
    struct Asked {
        bool valid = false;
        uint64_t meshVersion = 0;
        dtPolyRef start = 0;
        Vec3 pos{0.0f}, goal{0.0f};
        dtPolyRef goalRef = 0;
        Vec3 at{0.0f};
        bool complete = false;
        float target[3]{};
        std::vector<dtPolyRef> path;
    };

    NavAgentState() { corridor.init(kMaxPath); }

    dtPathCorridor corridor;
    dtLocalBoundary boundary;
    bool boundaryValid = false;
    // The boundary's polygons as last checked against the mesh: the answer stands until the
    // mesh or the boundary changes.
    bool boundaryChecked = false;
    bool boundaryOnMesh = false;
    uint64_t boundaryCheckedAt = 0;
    bool registered = false;
    bool placed = false;
    bool warned = false;  // a complaint was logged since the agent was last placed

    Vec3 pos{0.0f};      // on the mesh
    Vec3 written{0.0f};  // the object's position after our last write
    uint64_t stamp = 0;  // the transform's stamp after our last write or look
    uint64_t meshVersion = 0;

    Vec3 goal{0.0f};  // the last goal as asked for
    dtPolyRef goalRef = 0;
    bool complete = false;  // the path reaches the goal's polygon
    float travel = 0.0f;    // how far the goal has moved since the path was last searched for
    Vec3 desired{0.0f};     // desired velocity, for the others' avoidance
    Corners corners;
    Asked asked;
};

}  // namespace engine
