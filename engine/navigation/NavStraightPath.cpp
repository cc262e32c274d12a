/*
 * Finds the corners of the straight path through a corridor of polygons with Detour's funnel walk,
 * reusing the last search where it can. `corners` calls `search`, which alternates between two
 * records so that the last result stays readable while the new one is written. From an unchanged
 * start it keeps the leading turns and walks on from there; from a moved start it walks to the
 * first turn and tries to attach the old tail. Portals stay cached between searches until `forget`
 * drops them. When the walk fails, `corners` asks Detour instead.
 */
#include "engine/navigation/NavStraightPath.h"

#include <DetourCommon.h>
#include <DetourStatus.h>

#include <algorithm>
#include <cstring>

namespace engine {

namespace {

// Compares bits, not values: 0.0 and -0.0 count as different, which only costs some reuse, while a
// match means that the same arithmetic follows.
bool same3(const float* a, const float* b) {
    return std::memcmp(a, b, 3 * sizeof(float)) == 0;
}

}  // namespace

bool NavStraightPath::lookUp(const dtNavMesh& nav, dtPolyRef ref, Poly& p) {
    // The ref is stored even when the lookup fails, so a matching ref alone does not prove that
    // the tile and polygon were filled in.
    p.ref = ref;
    return dtStatusSucceed(nav.getTileAndPolyByRef(ref, &p.tile, &p.poly));
}

// The portal from one polygon of a path to the next, as Detour's search reads it; false for an
// off-mesh link (our meshes have none) or a broken one, which the caller leaves to Detour. The
// next polygon, looked up here, is the next portal's first.
bool NavStraightPath::portal(const dtNavMesh& nav, const Poly& from, dtPolyRef toRef, Poly& to, float* left,
                             float* right, unsigned char& toType) {
    if (!lookUp(nav, toRef, to)) return false;
    const dtMeshTile* ft = from.tile;
    const dtPoly* fp = from.poly;
    toType = to.poly->getType();
    if (fp->getType() != DT_POLYTYPE_GROUND || toType != DT_POLYTYPE_GROUND) return false;
    const dtLink* link = nullptr;
    for (unsigned int i = fp->firstLink; i != DT_NULL_LINK; i = ft->links[i].next)
        if (ft->links[i].ref == toRef) {
            link = &ft->links[i];
            break;
        }
    if (!link) return false;
    const float* v0 = &ft->verts[fp->verts[link->edge] * 3];
    const float* v1 = &ft->verts[fp->verts[(link->edge + 1) % static_cast<int>(fp->vertCount)] * 3];
    dtVcopy(left, v0);
    dtVcopy(right, v1);
    // A link over a tile's edge covers part of the polygon's edge.
    if (link->side != 0xff && (link->bmin != 0 || link->bmax != 255)) {
        // `bmin` and `bmax` are positions along the edge in steps of 1/255: 51 and 204 give 0.2
        // and 0.8, so on an edge from x = 0 to x = 10 the portal runs from 2 to 8.
        const float s = 1.0f / 255.0f;
        const float tmin = link->bmin * s;
        const float tmax = link->bmax * s;
        dtVlerp(left, v0, v1, tmin);
        dtVlerp(right, v0, v1, tmax);
    }
    return true;
}

void NavStraightPath::forget() {
    // Invalidating the current record is enough: the next search makes it the old one, finds
    // nothing to reuse, and overwrites the other.
    cur().valid = false;
    portals_.clear();
}

// The portal out of path[i] into path[i + 1], as `portal` reads it; `at` is the polygon last looked
// up, so that a walk looks each polygon up once.
bool NavStraightPath::portalBetween(const dtNavMesh& nav, const dtPolyRef* path, int i, Poly& at, float* left,
                                    float* right) {
    const dtPolyRef from = path[i], to = path[i + 1];
    if (portals_.empty()) portals_.resize(kPortalSlots);
    // A pair of refs has one slot, which another pair may overwrite. Both refs are compared, so a
    // collision costs a fresh read but cannot give the wrong portal.
    Portal& slot = portals_[(((from * 0x9E3779B1u) ^ (to * 0x85EBCA77u)) >> 24) % kPortalSlots];
    if (slot.from == from && slot.to == to && from) {
        dtVcopy(left, slot.left);
        dtVcopy(right, slot.right);
        return true;
    }
    // A cache hit returns without moving `at`, so after one or more hits it still holds an earlier
    // polygon.
    if (at.ref != from || !at.poly) {
        if (!lookUp(nav, from, at)) return false;
    }
    Poly next;
    unsigned char toType = DT_POLYTYPE_GROUND;
    if (!portal(nav, at, to, next, left, right, toType)) return false;
    at = next;
    slot.from = from;
    slot.to = to;
    dtVcopy(slot.left, left);
    dtVcopy(slot.right, right);
    return true;
}

// Returns true when the walk must stop: the record is full or the end was added. A point equal to
// the last vertex adds nothing and replaces that vertex's flag and ref, so the later meaning wins;
// this returns false even for the end.
bool NavStraightPath::append(const float* p, unsigned char flag, dtPolyRef ref, bool& appended) {
    Record& r = cur();
    appended = false;
    if (r.count > 0 && dtVequal(&r.verts[static_cast<size_t>(r.count - 1) * 3], p)) {
        r.flags[static_cast<size_t>(r.count - 1)] = flag;
        r.refs[static_cast<size_t>(r.count - 1)] = ref;
        return false;
    }
    dtVcopy(&r.verts[static_cast<size_t>(r.count) * 3], p);
    r.flags[static_cast<size_t>(r.count)] = flag;
    r.refs[static_cast<size_t>(r.count)] = ref;
    ++r.count;
    appended = true;
    return r.count >= r.max || flag == DT_STRAIGHTPATH_END;
}

// Widest view from the apex through the portals so far, narrowed portal by portal. `first` is the
// first portal to read. Failed means a portal could not be read, Turned that `stopAtTurn` ended
// the walk after one turn, Done that the record is complete or full.
NavStraightPath::Walk NavStraightPath::walk(const dtNavMesh& nav, const float* from, int apexIndex, int first,
                                            bool stopAtTurn) {
    Record& r = cur();
    const int n = static_cast<int>(r.path.size());
    const dtPolyRef* path = r.path.data();
    float apex[3], portalLeft[3], portalRight[3];
    dtVcopy(apex, from);
    dtVcopy(portalLeft, apex);
    dtVcopy(portalRight, apex);
    int leftIndex = apexIndex, rightIndex = apexIndex;
    unsigned char leftType = 0, rightType = 0;
    dtPolyRef leftRef = path[apexIndex], rightRef = path[apexIndex];
    // A turn: the apex moves to a side of the funnel, which is walked again from there.
    const auto turn = [&](const float* side, int sideIndex, dtPolyRef sideRef, unsigned char sideType,
                          int& i) -> bool {
        dtVcopy(apex, side);
        apexIndex = sideIndex;
        unsigned char flag = 0;
        if (!sideRef)
            flag = DT_STRAIGHTPATH_END;
        else if (sideType == DT_POLYTYPE_OFFMESH_CONNECTION)
            flag = DT_STRAIGHTPATH_OFFMESH_CONNECTION;
        bool appended = false;
        const bool stop = append(apex, flag, sideRef, appended);
        // A snapshot from which a later search can resume: the apex, its portal, the vertices so
        // far, and in `reach` the furthest portal that had a say in this turn.
        Turn t{};
        dtVcopy(t.apex, apex);
        t.index = apexIndex;
        t.reach = r.reach;
        t.count = r.count;
        t.appended = appended;
        // Kept apart from the record, where a later vertex on the same point replaces the flag and
        // ref.
        t.lastFlag = r.flags[static_cast<size_t>(r.count - 1)];
        t.lastRef = r.refs[static_cast<size_t>(r.count - 1)];
        r.turns.push_back(t);
        // With both sides on the apex, the next portal is taken whole, which also sets both refs
        // and indices anew. A resumed walk can therefore start without knowing the old ones.
        dtVcopy(portalLeft, apex);
        dtVcopy(portalRight, apex);
        leftIndex = rightIndex = apexIndex;
        // The loop's increment then moves on to the portal after the corner, so portals already
        // seen are read again from the new apex.
        i = apexIndex;
        return stop;
    };
    Poly at;
    for (int i = first; i < n; ++i) {
        float left[3], right[3];
        // Only ground portals are walked here (an off-mesh link fails the walk), so the polygon
        // beyond is ground too.
        const unsigned char toType = DT_POLYTYPE_GROUND;
        if (i + 1 < n) {
            if (!portalBetween(nav, path, i, at, left, right)) return Walk::Failed;
            // Starting right at the first portal: it is passed.
            if (i == 0) {
                float t;
                if (dtDistancePtSegSqr2D(apex, left, right, t) < dtSqr(0.001f)) {
                    // A passed portal counts as well, since passing it depended on where it lies.
                    r.reach = std::max(r.reach, i);
                    continue;
                }
            }
        } else {
            // The end acts as a last portal of zero width, so corners that hide it from the apex
            // are still found. Its ref is 0, which `turn` marks as the end.
            dtVcopy(left, r.end);
            dtVcopy(right, r.end);
        }
        r.reach = std::max(r.reach, i);
        // The right side moves only if that does not widen the funnel. If it would cross the left
        // side, the left point is a corner. The left side below mirrors this.
        if (dtTriArea2D(apex, portalRight, right) <= 0.0f) {
            if (dtVequal(apex, portalRight) || dtTriArea2D(apex, portalLeft, right) > 0.0f) {
                dtVcopy(portalRight, right);
                rightRef = i + 1 < n ? path[i + 1] : 0;
                rightType = toType;
                rightIndex = i;
            } else {
                if (turn(portalLeft, leftIndex, leftRef, leftType, i)) return Walk::Done;
                if (stopAtTurn) return Walk::Turned;
                continue;
            }
        }
        if (dtTriArea2D(apex, portalLeft, left) >= 0.0f) {
            if (dtVequal(apex, portalLeft) || dtTriArea2D(apex, portalRight, left) < 0.0f) {
                dtVcopy(portalLeft, left);
                leftRef = i + 1 < n ? path[i + 1] : 0;
                leftType = toType;
                leftIndex = i;
            } else {
                if (turn(portalRight, rightIndex, rightRef, rightType, i)) return Walk::Done;
                if (stopAtTurn) return Walk::Turned;
                continue;
            }
        }
    }
    bool appended = false;
    append(r.end, DT_STRAIGHTPATH_END, 0, appended);
    return Walk::Done;
}

// The walk from a moved start turned where the last search turned, over the same tail of the
// same corridor to the same end: from there on that search's vertices and turns stand.
bool NavStraightPath::splice(int n) {
    Record& r = cur();
    const Record& o = old();
    const Turn& t = r.turns.back();
    const int n0 = static_cast<int>(o.path.size());
    // A turn that only rewrote the previous vertex has none of its own to join at, and a full old
    // record may have been cut off before the end.
    if (!t.appended || o.max != r.max || o.count >= o.max || !same3(r.end, o.end)) return false;
    for (size_t k = 0; k < o.turns.size(); ++k) {
        const Turn& u = o.turns[k];
        // The same number of polygons must remain: with 8 in the new path and 10 in the old, a
        // turn at index 2 matches one at index 4, as 6 follow either.
        if (!u.appended || !same3(u.apex, t.apex) || n - t.index != n0 - u.index) continue;
        if (!std::equal(r.path.begin() + t.index, r.path.end(), o.path.begin() + u.index)) continue;
        const int tail = o.count - u.count;
        // A result that would fill the record is left to the walk, which knows where to stop.
        if (r.count + tail >= r.max) return false;
        const auto at = static_cast<size_t>(r.count);
        const auto from = static_cast<size_t>(u.count);
        std::copy(o.verts.begin() + static_cast<long>(from * 3), o.verts.begin() + o.count * 3,
                  r.verts.begin() + static_cast<long>(at * 3));
        std::copy(o.flags.begin() + static_cast<long>(from), o.flags.begin() + o.count,
                  r.flags.begin() + static_cast<long>(at));
        std::copy(o.refs.begin() + static_cast<long>(from), o.refs.begin() + o.count,
                  r.refs.begin() + static_cast<long>(at));
        // Later turns onto the same point changed its flag after the turn.
        r.flags[at - 1] = o.flags[from - 1];
        r.refs[at - 1] = o.refs[from - 1];
        // Old turns are renumbered for the new record. With the turn at index 2 against 4, and 2
        // vertices against 3, `shift` is -2 and `moved` is -1, so an old turn at index 7 with 4
        // vertices becomes index 5 with 3.
        const int shift = t.index - u.index;
        const int moved = r.count - u.count;
        // Copied out first, because `push_back` below may reallocate the turns and leave `t`
        // dangling.
        const int reach = t.reach;
        for (size_t j = k + 1; j < o.turns.size(); ++j) {
            Turn v = o.turns[j];
            v.index += shift;
            // The new walk may have looked further ahead before its turn than the old one did, and
            // the later turns rest on that too.
            v.reach = std::max(reach, v.reach + shift);
            v.count += moved;
            r.turns.push_back(v);
        }
        r.reach = std::max(reach, o.reach + shift);
        r.count += tail;
        return true;
    }
    return false;
}

bool NavStraightPath::search(const dtNavMeshQuery& query, const float* pos, const float* target,
                             const dtPolyRef* path, int n, int maxCorners) {
    const dtNavMesh* nav = query.getAttachedNavMesh();
    if (!nav || !dtVisfinite(pos) || !dtVisfinite(target) || n <= 0 || !path[0] || maxCorners <= 0)
        return false;
    // The record last written becomes the old one. The new one stays invalid until the search
    // succeeds, so a half-written record is never reused.
    current_ = 1 - current_;
    Record& r = cur();
    const Record& o = old();
    r.valid = false;
    // With another corner limit the old search may have stopped elsewhere.
    const bool kept = o.valid && o.max == maxCorners;
    const int n0 = static_cast<int>(o.path.size());
    const bool sameStart = kept && same3(pos, o.pos) && path[0] == o.path[0];
    if (sameStart) {
        dtVcopy(r.start, o.start);
    } else if (dtStatusFailed(query.closestPointOnPolyBoundary(path[0], pos, r.start))) {
        return false;
    }
    if (kept && path[n - 1] == o.path.back() && same3(target, o.target)) {
        dtVcopy(r.end, o.end);
    } else if (dtStatusFailed(query.closestPointOnPolyBoundary(path[n - 1], target, r.end))) {
        return false;
    }
    dtVcopy(r.pos, pos);
    dtVcopy(r.target, target);
    r.path.assign(path, path + n);
    r.max = maxCorners;
    r.verts.resize(static_cast<size_t>(maxCorners) * 3);
    r.flags.resize(static_cast<size_t>(maxCorners));
    r.refs.resize(static_cast<size_t>(maxCorners));
    r.count = 0;
    r.turns.clear();
    r.reach = -1;

    if (sameStart) {
        // The first portal whose reading differs from the last search's: turns found before the walk
        // reached it stand.
        int differs = 0;
        // Portal i depends on path[i] and path[i + 1], and the last one on the end point. For old
        // A B C D and new A B C E, portals 0 and 1 agree and 2 does not, so `differs` is 2 and
        // turns with a reach of 0 or 1 stand.
        for (const int m = std::min(n, n0); differs < m; ++differs) {
            if (path[differs] != o.path[static_cast<size_t>(differs)]) break;
            if (differs + 1 < n) {
                if (differs + 1 >= n0 || path[differs + 1] != o.path[static_cast<size_t>(differs + 1)]) break;
            } else if (differs + 1 != n0 || !same3(r.end, o.end)) {
                break;
            }
        }
        int last = -1;
        // `reach` never falls from one turn to the next, so the turns that stand are a prefix.
        for (size_t k = 0; k < o.turns.size() && o.turns[k].reach < differs; ++k) last = static_cast<int>(k);
        if (last >= 0) {
            const Turn& t = o.turns[static_cast<size_t>(last)];
            std::copy(o.verts.begin(), o.verts.begin() + t.count * 3, r.verts.begin());
            std::copy(o.flags.begin(), o.flags.begin() + t.count, r.flags.begin());
            std::copy(o.refs.begin(), o.refs.begin() + t.count, r.refs.begin());
            r.count = t.count;
            // The copied vertex may carry a flag and ref set after this turn; the walk needs those
            // from the turn itself.
            r.flags[static_cast<size_t>(t.count - 1)] = t.lastFlag;
            r.refs[static_cast<size_t>(t.count - 1)] = t.lastRef;
            r.turns.assign(o.turns.begin(), o.turns.begin() + last + 1);
            r.reach = t.reach;
            ++resumed;
            if (walk(*nav, t.apex, t.index, t.index + 1, false) == Walk::Failed) return false;
            r.valid = true;
            return true;
        }
    }

    bool appended = false;
    // True here only for a limit of one corner: the start is then the whole result.
    if (append(r.start, DT_STRAIGHTPATH_START, path[0], appended)) {
        r.valid = true;
        return true;
    }
    if (n > 1) {
        // Stopping at the first turn pays only when there is an old search to join.
        Walk w = walk(*nav, r.start, 0, 0, kept);
        if (w == Walk::Turned) {
            if (splice(n)) {
                ++resumed;
                r.valid = true;
                return true;
            }
            // A copy, since the walk adds to `r.turns` and could invalidate a reference.
            const Turn t = r.turns.back();
            w = walk(*nav, t.apex, t.index, t.index + 1, false);
        }
        if (w == Walk::Failed) return false;
    } else {
        append(r.end, DT_STRAIGHTPATH_END, 0, appended);
    }
    r.valid = true;
    return true;
}

int NavStraightPath::corners(const dtNavMeshQuery& query, const float* pos, const float* target,
                             const dtPolyRef* path, int n, float* verts, unsigned char* flags,
                             int maxCorners) {
    int count = 0;
    if (search(query, pos, target, path, n, maxCorners)) {
        count = cur().count;
        std::copy(cur().verts.begin(), cur().verts.begin() + count * 3, verts);
        std::copy(cur().flags.begin(), cur().flags.begin() + count, flags);
    } else {
        // Nothing from the failed search may serve the next one, and Detour's answer is not
        // recorded.
        cur().valid = false;
        std::vector<dtPolyRef> refs(static_cast<size_t>(std::max(maxCorners, 1)));
        query.findStraightPath(pos, target, path, n, verts, flags, refs.data(), &count, maxCorners);
    }
    // As the corridor gives them: none right at the start, none past an off-mesh link.
    constexpr float kMinTargetDist = 0.01f;
    // The start vertex normally goes here. It stays when `pos` lies more than a centimetre outside
    // the first polygon, because the path then begins at the nearest point on that polygon.
    int skip = 0;
    while (skip < count && !(flags[skip] & DT_STRAIGHTPATH_OFFMESH_CONNECTION) &&
           dtVdist2DSqr(&verts[skip * 3], pos) <= dtSqr(kMinTargetDist))
        ++skip;
    if (skip > 0) {
        count -= skip;
        std::memmove(flags, flags + skip, static_cast<size_t>(count));
        std::memmove(verts, verts + skip * 3, sizeof(float) * 3 * static_cast<size_t>(count));
    }
    for (int i = 0; i < count; ++i)
        if (flags[i] & DT_STRAIGHTPATH_OFFMESH_CONNECTION) {
            // The link's own corner is kept as the last one.
            count = i + 1;
            break;
        }
    return count;
}

}  // namespace engine
