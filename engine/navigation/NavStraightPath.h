#pragma once
// The corners of an agent's corridor, found by the funnel Detour's straight-path search walks (no
// crossings asked for), float for float, with each turn of the funnel kept. The next search of
// the same agent goes on from a kept turn rather than walking the corridor again: to an end that
// moved, from the last turn found before the end was looked at; from a start that moved, once
// the walk from there turns where a kept turn stood over the same tail of the corridor. Internal
// to the navigation module.
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <cstdint>
#include <vector>

namespace engine {

class NavStraightPath {
public:
    // As dtPathCorridor::findCorners for a corridor standing at `pos` with `target` over `path`:
    // at most `maxCorners` corners, those within a centimetre of `pos` at its start left out.
    int corners(const dtNavMeshQuery& query, const float* pos, const float* target, const dtPolyRef* path,
                int n, float* verts, unsigned char* flags, int maxCorners);
    // What is kept describes a mesh that changed.
    void forget();

    // Searches that went on from a kept turn. For tests and profiling.
    uint64_t resumed = 0;

private:
    struct Turn {
        float apex[3];
        int index;  // in the path searched
        int reach;  // the furthest portal read before it
        int count;  // vertices out after it
        bool appended;
        unsigned char lastFlag;  // the last vertex's flag and polygon right after it
        dtPolyRef lastRef;
    };
    // A search: what it was asked, what it found, and the funnel's turns on the way.
    struct Record {
        bool valid = false;
        int max = 0;
        float pos[3]{}, target[3]{}, start[3]{}, end[3]{};
        std::vector<dtPolyRef> path;
        std::vector<float> verts;
        std::vector<unsigned char> flags;
        std::vector<dtPolyRef> refs;
        int count = 0;
        std::vector<Turn> turns;
        int reach = -1;
    };
    enum class Walk { Done, Turned, Failed };

    bool search(const dtNavMeshQuery& query, const float* pos, const float* target, const dtPolyRef* path,
                int n, int maxCorners);
    Walk walk(const dtNavMesh& nav, const float* from, int apexIndex, int first, bool stopAtTurn);
    bool append(const float* p, unsigned char flag, dtPolyRef ref, bool& appended);
    bool splice(int n);

    // A polygon of a path as the mesh holds it.
    struct Poly {
        const dtMeshTile* tile = nullptr;
        const dtPoly* poly = nullptr;
        dtPolyRef ref = 0;
    };
    static bool lookUp(const dtNavMesh& nav, dtPolyRef ref, Poly& p);
    static bool portal(const dtNavMesh& nav, const Poly& from, dtPolyRef toRef, Poly& to, float* left,
                       float* right, unsigned char& toType);
    // The portals read so far on this mesh, by the polygons either side: a corridor is walked
    // again and again over the same polygons. A slot holds the last pair that fell on it.
    struct Portal {
        dtPolyRef from = 0, to = 0;  // none while `from` is 0
        float left[3]{}, right[3]{};
    };
    static constexpr unsigned kPortalSlots = 256;
    std::vector<Portal> portals_;
    bool portalBetween(const dtNavMesh& nav, const dtPolyRef* path, int i, Poly& at, float* left,
                       float* right);

    // The search in hand and the one before it; a search swaps their parts, not their contents.
    Record records_[2];
    int current_ = 0;
    Record& cur() { return records_[current_]; }
    const Record& cur() const { return records_[current_]; }
    const Record& old() const { return records_[1 - current_]; }
};

}  // namespace engine
