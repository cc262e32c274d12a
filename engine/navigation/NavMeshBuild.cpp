/*
 * Turns static colliders into tile-cache layers for Detour, and stores such a build as a binary
 * bake that can be loaded instead of built again. The settings come from JSON, the colliders'
 * triangles are gathered into one world-space mesh, and Recast voxelises that mesh tile by tile.
 * navBuildKey hashes the same geometry and settings, so a stored key can be compared with that of
 * the current scene. bakeOf and gridOf convert between the live grid and plain byte copies.
 * writeNavBake and readNavBake must agree on the order and type of each field, and the reader
 * checks each layer and tile before it returns them.
 */
#include "engine/navigation/NavMeshBuild.h"

#include <DetourAlloc.h>
#include <DetourCommon.h>
#include <DetourNavMesh.h>
#include <DetourStatus.h>
#include <Recast.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <initializer_list>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

// --- settings --------------------------------------------------------------------------------------

namespace {

// One row for each float setting. The member pointer lets a single check and a single store serve
// them all; minInclusive is false where the minimum itself is refused.
struct SettingRule {
    const char* key;
    float NavBuildSettings::*member;
    float min;
    float max;
    bool minInclusive;
    const char* expected;
};

// A row added here is accepted by readNavSettings at once, but the list of known names in its
// error text is written out separately.
const SettingRule kFloatRules[] = {
    {"agentRadius", &NavBuildSettings::agentRadius, 0.0f, 100.0f, false, "a number above 0"},
    {"agentHeight", &NavBuildSettings::agentHeight, 0.0f, 100.0f, false, "a number above 0"},
    {"agentClimb", &NavBuildSettings::agentClimb, 0.0f, 100.0f, true, "a number of at least 0"},
    {"agentSlope", &NavBuildSettings::agentSlope, 0.0f, 89.9f, true, "degrees from 0 to 89.9"},
    {"cellSize", &NavBuildSettings::cellSize, 0.0f, 10.0f, false, "a number above 0"},
    {"cellHeight", &NavBuildSettings::cellHeight, 0.0f, 10.0f, false, "a number above 0"},
};

}  // namespace

// A bad entry is logged and skipped, so that setting keeps its default while the others still
// apply. Null means no settings were given and is not an error.
NavBuildSettings readNavSettings(const Json& nav, const std::string& where) {
    NavBuildSettings s;
    if (nav.is_null()) return s;
    const std::string prefix = where + ": settings.navigation";
    if (!nav.is_object()) {
        logError(prefix + ": expected an object, got " + nav.dump());
        return s;
    }
    for (auto it = nav.begin(); it != nav.end(); ++it) {
        const std::string& key = it.key();
        const Json& v = it.value();
        if (key == "tileSize") {
            // The type test comes first, so get<int> runs on integers only.
            if (!v.is_number_integer() || v.get<int>() < 8 || v.get<int>() > 200)
                logError(prefix + ".tileSize: expected a whole number from 8 to 200, got " + v.dump());
            else
                s.tileSize = v.get<int>();
            continue;
        }
        const SettingRule* rule = nullptr;
        for (const auto& r : kFloatRules)
            if (key == r.key) rule = &r;
        if (!rule) {
            logError(prefix + ": unknown setting \"" + key +
                     "\" (known: agentRadius, agentHeight, agentClimb, agentSlope, cellSize, cellHeight, "
                     "tileSize)");
            continue;
        }
        // The range is tested on the float that will be stored, not on the double: 1e-50 is above
        // 0 as a double but becomes 0 as a float, and is refused where 0 is.
        const bool ok = v.is_number() && std::isfinite(v.get<double>()) &&
                        (rule->minInclusive ? v.get<float>() >= rule->min : v.get<float>() > rule->min) &&
                        v.get<float>() <= rule->max;
        if (!ok) {
            logError(prefix + "." + key + ": expected " + rule->expected + ", got " + v.dump());
            continue;
        }
        s.*(rule->member) = v.get<float>();
    }
    return s;
}

// --- geometry --------------------------------------------------------------------------------------

NavGeometry collectStaticGeometry(const Engine& e) {
    std::vector<Vec3> verts;
    NavGeometry g;
    for (const auto& o : e.objects()) {
        if (!o->isStatic || !o->activeInHierarchy() || o->destroyed()) continue;
        for (const auto& c : o->getAll<Collider>()) {
            // Only what blocks and stays put belongs in the mesh. Triggers stop nobody, and
            // character controllers and colliders on a rigidbody can move after the build.
            if (!c->enabled() || c->isTrigger || c.as<CharacterController>() || c->attachedRigidbody())
                continue;
            c->appendWorldTriangles(verts, g.tris);
        }
    }
    // Without triangles there may be no vertex either, and front() below needs one.
    if (g.tris.empty()) return g;
    g.verts.reserve(verts.size() * 3);
    // Starting from a real vertex keeps the world origin out of the bounds.
    g.bmin = g.bmax = verts.front();
    for (const Vec3& v : verts) {
        // Flattened in the same order, so the indices already in g.tris stay right.
        g.verts.insert(g.verts.end(), {v.x, v.y, v.z});
        g.bmin = glm::min(g.bmin, v);
        g.bmax = glm::max(g.bmax, v);
    }
    return g;
}

// --- tile layers -----------------------------------------------------------------------------------

TileLayerData& TileLayerData::operator=(TileLayerData&& o) noexcept {
    // Assigning an object to itself would otherwise free the very buffer it is meant to keep.
    if (this != &o) {
        // The buffers come from Detour's allocator, through dtBuildTileCacheLayer or the dtAlloc
        // in gridOf, so they must go back through dtFree.
        if (data_) dtFree(data_);
        data_ = o.release();
        size_ = o.size_;
    }
    return *this;
}

TileLayerData::~TileLayerData() {
    if (data_) dtFree(data_);
}

dtStatus PlainCopyCompressor::compress(const unsigned char* buffer, const int bufferSize,
                                       unsigned char* compressed, const int maxCompressedSize,
                                       int* compressedSize) {
    if (bufferSize > maxCompressedSize) return DT_FAILURE | DT_BUFFER_TOO_SMALL;
    // Layers stay uncompressed in memory, and layerFits counts on it when it works out a layer's
    // exact size. The squeezing is left to pack, when a bake is written.
    std::memcpy(compressed, buffer, static_cast<size_t>(bufferSize));
    *compressedSize = bufferSize;
    return DT_SUCCESS;
}

dtStatus PlainCopyCompressor::decompress(const unsigned char* compressed, const int compressedSize,
                                         unsigned char* buffer, const int maxBufferSize, int* bufferSize) {
    if (compressedSize > maxBufferSize) return DT_FAILURE | DT_BUFFER_TOO_SMALL;
    std::memcpy(buffer, compressed, static_cast<size_t>(compressedSize));
    *bufferSize = compressedSize;
    return DT_SUCCESS;
}

namespace {

// Recast objects have free functions of their own. With these deleters each early `continue` in
// the tile loop still releases what the tile had allocated.
struct HeightfieldFree {
    void operator()(rcHeightfield* p) const { rcFreeHeightField(p); }
};
struct CompactFree {
    void operator()(rcCompactHeightfield* p) const { rcFreeCompactHeightfield(p); }
};
struct LayerSetFree {
    void operator()(rcHeightfieldLayerSet* p) const { rcFreeHeightfieldLayerSet(p); }
};

// Cell counts from lengths; the small slack keeps an exact multiple (radius / (radius / 3)) exact.
int cellsUp(float length, float cell) {
    // A radius of 0.5 over cells of a third of it can divide to 3.0000002, which a bare ceil would
    // make 4.
    return static_cast<int>(std::ceil(length / cell - 1e-4f));
}
int cellsDown(float length, float cell) {
    // The same slack the other way: 2.9999998 counts as 3, not 2.
    return static_cast<int>(std::floor(length / cell + 1e-4f));
}

}  // namespace

// Sorts the triangles into tiles, then takes each tile through rasterising, filtering, eroding and
// splitting into layers. Empty geometry gives an empty grid. Tiles without triangles add no
// layers, so a layer's place is known from its header and not from its index in the list.
NavTileGrid buildTileLayers(const NavGeometry& g, const NavBuildSettings& s, dtTileCacheCompressor& comp) {
    NavTileGrid grid;
    if (g.empty()) return grid;
    const float cs = s.cs();
    const float ch = s.ch();
    // Height and radius round up and climb rounds down, so rounding errs toward a bigger, less
    // able agent. With cells 0.3 high, a height of 2 becomes 7 cells and a climb of 0.4 becomes 1.
    // Recast needs a height of at least 3 cells.
    const int walkableHeight = std::max(3, cellsUp(s.agentHeight, ch));
    const int walkableClimb = cellsDown(s.agentClimb, ch);
    const int walkableRadius = cellsUp(s.agentRadius, cs);
    // Each tile is built with a rim of its neighbours' ground. Erosion eats inward from the edge
    // of the field by the radius, so with a narrower rim it would cut a gap along each seam.
    const int border = walkableRadius + 3;
    // A layer's width and height are stored in single bytes, so the tile and both borders are held
    // to 255 cells. A radius of 25 cells makes the border 28 and the limit 199, which shortens a
    // tileSize of 200.
    const int tileCells = std::min(s.tileSize, 255 - 2 * border);
    const float tileWorld = static_cast<float>(tileCells) * cs;

    grid.origin = g.bmin;
    grid.tileWorldSize = tileWorld;
    grid.tileCells = tileCells;
    // Rounded up so that the last, partly filled tile counts: 50 units over tiles of 16 make 4.
    // The max gives geometry with no extent along an axis one tile.
    grid.tilesX = std::max(1, static_cast<int>(std::ceil((g.bmax.x - g.bmin.x) / tileWorld)));
    grid.tilesZ = std::max(1, static_cast<int>(std::ceil((g.bmax.z - g.bmin.z) / tileWorld)));

    const int nverts = static_cast<int>(g.verts.size() / 3);
    const int ntris = static_cast<int>(g.tris.size() / 3);
    // False turns off Recast's own logging and timers.
    rcContext ctx(false);
    // Marking changes only the triangles within the slope limit. The others keep RC_NULL_AREA but
    // are still rasterised, so steep walls act as obstacles.
    std::vector<unsigned char> areas(static_cast<size_t>(ntris), RC_NULL_AREA);
    rcMarkWalkableTriangles(&ctx, s.agentSlope, g.verts.data(), nverts, g.tris.data(), ntris, areas.data());

    // Each triangle goes to every tile its footprint (with the tile border) touches.
    std::vector<std::vector<int>> tileTris(static_cast<size_t>(grid.tilesX * grid.tilesZ));
    const float pad = static_cast<float>(border) * cs;
    for (int t = 0; t < ntris; ++t) {
        float mnx = 1e30f, mxx = -1e30f, mnz = 1e30f, mxz = -1e30f;
        for (int k = 0; k < 3; ++k) {
            const float* v = &g.verts[static_cast<size_t>(g.tris[static_cast<size_t>(t * 3 + k)]) * 3];
            mnx = std::min(mnx, v[0]);
            mxx = std::max(mxx, v[0]);
            mnz = std::min(mnz, v[2]);
            mxz = std::max(mxz, v[2]);
        }
        // The clamps matter at the rim: a triangle at the lowest x, less the pad, falls in tile -1
        // and is put in tile 0, and one at the highest x may fall one past the last tile.
        const int x0 =
            std::clamp(static_cast<int>(std::floor((mnx - pad - g.bmin.x) / tileWorld)), 0, grid.tilesX - 1);
        const int x1 =
            std::clamp(static_cast<int>(std::floor((mxx + pad - g.bmin.x) / tileWorld)), 0, grid.tilesX - 1);
        const int z0 =
            std::clamp(static_cast<int>(std::floor((mnz - pad - g.bmin.z) / tileWorld)), 0, grid.tilesZ - 1);
        const int z1 =
            std::clamp(static_cast<int>(std::floor((mxz + pad - g.bmin.z) / tileWorld)), 0, grid.tilesZ - 1);
        for (int z = z0; z <= z1; ++z)
            for (int x = x0; x <= x1; ++x) tileTris[static_cast<size_t>(x + z * grid.tilesX)].push_back(t);
    }

    // Must match the bounds below: size * cs equals tileWorld + 2 * pad.
    const int size = tileCells + 2 * border;
    std::vector<int> tris;
    std::vector<unsigned char> triAreas;
    for (int tz = 0; tz < grid.tilesZ; ++tz) {
        for (int tx = 0; tx < grid.tilesX; ++tx) {
            const auto& mine = tileTris[static_cast<size_t>(tx + tz * grid.tilesX)];
            if (mine.empty()) continue;
            // Widened by the border on x and z. The y range is that of the whole geometry, so each
            // tile counts its height cells from the same base.
            float bmin[3] = {g.bmin.x + static_cast<float>(tx) * tileWorld - pad, g.bmin.y,
                             g.bmin.z + static_cast<float>(tz) * tileWorld - pad};
            float bmax[3] = {g.bmin.x + static_cast<float>(tx + 1) * tileWorld + pad, g.bmax.y,
                             g.bmin.z + static_cast<float>(tz + 1) * tileWorld + pad};
            std::unique_ptr<rcHeightfield, HeightfieldFree> hf(rcAllocHeightfield());
            // A tile that cannot be allocated is logged and left out, and the loop goes on with
            // the next.
            if (!hf || !rcCreateHeightfield(&ctx, *hf, size, size, bmin, bmax, cs, ch)) {
                logError("navigation: out of memory building tile " + std::to_string(tx) + "," +
                         std::to_string(tz));
                continue;
            }
            tris.clear();
            triAreas.clear();
            for (int t : mine) {
                // Only the indices are picked out for the tile; they still point into the full
                // vertex array, which is why nverts is passed unchanged. One area goes with each
                // three indices.
                tris.insert(tris.end(), g.tris.begin() + t * 3, g.tris.begin() + t * 3 + 3);
                triAreas.push_back(areas[static_cast<size_t>(t)]);
            }
            rcRasterizeTriangles(&ctx, g.verts.data(), nverts, tris.data(), triAreas.data(),
                                 static_cast<int>(triAreas.size()), *hf, walkableClimb);
            // This filter can make a span walkable again, such as a kerb low enough to step on, so
            // it has to run before the two that take walkability away. Run later, it would undo
            // the ledge filter.
            rcFilterLowHangingWalkableObstacles(&ctx, walkableClimb, *hf);
            rcFilterLedgeSpans(&ctx, walkableHeight, walkableClimb, *hf);
            rcFilterWalkableLowHeightSpans(&ctx, walkableHeight, *hf);

            std::unique_ptr<rcCompactHeightfield, CompactFree> chf(rcAllocCompactHeightfield());
            if (!chf || !rcBuildCompactHeightfield(&ctx, walkableHeight, walkableClimb, *hf, *chf)) continue;
            // The compact field holds what the later steps need, so the solid one is released
            // before more is allocated.
            hf.reset();
            // Pulls the walkable area back from walls and drops by the agent's radius, so that
            // later the agent can be treated as a point.
            rcErodeWalkableArea(&ctx, walkableRadius, *chf);

            std::unique_ptr<rcHeightfieldLayerSet, LayerSetFree> lset(rcAllocHeightfieldLayerSet());
            // The border is cut off here: it has shaped the filtering and the erosion, and the
            // layers cover just the tile's own cells.
            if (!lset || !rcBuildHeightfieldLayers(&ctx, *chf, border, walkableHeight, *lset)) continue;
            // A layer is a flat grid with one height per cell, so floors above one another, such
            // as a bridge and the road below it, land in separate layers. The tile's x, its z and
            // this index together identify one.
            for (int i = 0; i < lset->nlayers; ++i) {
                const rcHeightfieldLayer& layer = lset->layers[i];
                dtTileCacheLayerHeader header{};
                header.magic = DT_TILECACHE_MAGIC;
                header.version = DT_TILECACHE_VERSION;
                header.tx = tx;
                // Detour calls the second grid axis y; in the world it is z. The same goes for
                // miny and maxy below.
                header.ty = tz;
                header.tlayer = i;
                std::copy(layer.bmin, layer.bmin + 3, header.bmin);
                std::copy(layer.bmax, layer.bmax + 3, header.bmax);
                header.width = static_cast<unsigned char>(layer.width);
                header.height = static_cast<unsigned char>(layer.height);
                header.minx = static_cast<unsigned char>(layer.minx);
                header.maxx = static_cast<unsigned char>(layer.maxx);
                header.miny = static_cast<unsigned char>(layer.miny);
                header.maxy = static_cast<unsigned char>(layer.maxy);
                header.hmin = static_cast<unsigned short>(layer.hmin);
                header.hmax = static_cast<unsigned short>(layer.hmax);
                // dtBuildTileCacheLayer allocates this buffer and leaves it to the caller; the
                // TileLayerData made below takes it over and frees it.
                unsigned char* data = nullptr;
                int dataSize = 0;
                if (dtStatusFailed(dtBuildTileCacheLayer(&comp, &header, layer.heights, layer.areas,
                                                         layer.cons, &data, &dataSize))) {
                    logError("navigation: could not store layer " + std::to_string(i) + " of tile " +
                             std::to_string(tx) + "," + std::to_string(tz));
                    continue;
                }
                grid.layers.emplace_back(data, dataSize);
            }
        }
    }
    return grid;
}

// --- reuse and bakes --------------------------------------------------------------------------------

namespace {

// FNV-1a: the key only has to tell geometries apart, and a bake's checksum only has to notice damage.
struct Fnv {
    uint64_t h = 0xcbf29ce484222325ull;
    void bytes(const void* p, size_t n) {
        const auto* b = static_cast<const unsigned char*>(p);
        for (size_t i = 0; i < n; ++i) h = (h ^ b[i]) * 0x100000001b3ull;
    }
    template <class T>
    void value(const T& v) {
        // Hashes the raw memory, so T must have no padding: stray bytes there would give equal
        // values different hashes.
        bytes(&v, sizeof v);
    }
};

// Raised whenever the file layout or what the layers hold changes, so an old bake reads as stale.
constexpr uint32_t kBakeVersion = 3;
// The closing zero is part of the mark, so sizeof gives the 8 bytes that are written and compared.
constexpr char kBakeMagic[8] = {'N', 'A', 'V', 'B', 'A', 'K', 'E', '\0'};
constexpr uint32_t kMaxBakeLayers = 1u << 14;  // the most a build keeps

// A cursor over a bake's bytes. Each read first checks what is left, and a failed one moves
// nothing. at_ never passes the end, so the subtraction in those checks cannot wrap around.
class BakeReader {
public:
    explicit BakeReader(std::string_view b) : b_(b) {}
    template <class T>
    bool value(T& v) {
        if (b_.size() - at_ < sizeof v) return false;
        // Copied rather than cast, because a value after packed data can start at any address.
        std::memcpy(&v, b_.data() + at_, sizeof v);
        at_ += sizeof v;
        return true;
    }
    bool bytes(std::vector<unsigned char>& out, size_t n) {
        if (b_.size() - at_ < n) return false;
        out.assign(b_.begin() + static_cast<std::ptrdiff_t>(at_),
                   b_.begin() + static_cast<std::ptrdiff_t>(at_ + n));
        at_ += n;
        return true;
    }
    size_t left() const { return b_.size() - at_; }

private:
    std::string_view b_;
    size_t at_ = 0;
};

template <class T>
void put(std::string& out, const T& v) {
    // Writes the value as it lies in memory, in the machine's byte order. BakeReader::value must
    // read it back with a type of the same size.
    out.append(reinterpret_cast<const char*>(&v), sizeof v);
}

// Layers are mostly long runs of one byte: each control byte c below 128 is followed by c + 1 bytes
// as they are, one from 128 up by one byte that repeats c - 125 times.
constexpr size_t kMinRun = 3;
// Comes to 130, the length that control byte 255 stands for; 128 stands for the shortest run, 3.
constexpr size_t kMaxRun = 255 - 128 + kMinRun;
constexpr size_t kMaxLiteral = 128;

// Scans for runs and leaves the bytes between them pending as literals. The input 5 6 7 7 7 7
// becomes 1 5 6 129 7: two bytes as they are, then a run of four.
void pack(const std::vector<unsigned char>& in, std::string& out) {
    size_t i = 0;
    size_t literal = 0;  // where the literal bytes not yet written start
    const auto flush = [&](size_t end) {
        while (literal < end) {
            // A long literal is split to fit the control byte: 300 bytes go out as 128, 128 and
            // 44.
            const size_t n = std::min(kMaxLiteral, end - literal);
            out.push_back(static_cast<char>(n - 1));
            out.append(reinterpret_cast<const char*>(in.data() + literal), n);
            literal += n;
        }
    };
    while (i < in.size()) {
        size_t run = 1;
        while (i + run < in.size() && run < kMaxRun && in[i + run] == in[i]) ++run;
        if (run < kMinRun) {
            // Runs of one or two stay in the pending literal, since a pair coded as a run would
            // take two bytes as well.
            i += run;
            continue;
        }
        // The pending bytes come before the run in the input, so they must be written before it.
        flush(i);
        out.push_back(static_cast<char>(128 + run - kMinRun));
        out.push_back(static_cast<char>(in[i]));
        i += run;
        literal = i;
    }
    // Writes what follows the last run, or the whole input if it had none.
    flush(in.size());
}

// Reverses pack. `size` is the unpacked length the bake claims, and the data must produce exactly
// that; on false, `out` may hold a part of it.
bool unpack(const std::vector<unsigned char>& in, size_t size, std::vector<unsigned char>& out) {
    out.clear();
    out.reserve(size);
    size_t i = 0;
    while (i < in.size()) {
        const unsigned c = in[i++];
        if (c < 128) {
            const size_t n = c + 1;
            // Tested before the copy on both sides: n bytes must remain in the input, and n must
            // still fit within `size`. As `out` never grows past `size`, the second subtraction
            // cannot wrap.
            if (in.size() - i < n || size - out.size() < n) return false;
            out.insert(out.end(), in.begin() + static_cast<std::ptrdiff_t>(i),
                       in.begin() + static_cast<std::ptrdiff_t>(i + n));
            i += n;
        } else {
            // Control byte 129 gives 4 copies of the byte after it.
            const size_t n = c - 128 + kMinRun;
            if (i >= in.size() || size - out.size() < n) return false;
            out.insert(out.end(), n, in[i++]);
        }
    }
    // Input that ends early passes the checks in the loop and is caught here.
    return out.size() == size;
}

// What the tile cache reads of a layer without checking it itself.
bool layerFits(const std::vector<unsigned char>& l, const NavBake& b) {
    dtTileCacheLayerHeader h;
    // The cell data starts after the header, rounded up to a multiple of 4 bytes.
    const size_t headerSize = static_cast<size_t>(dtAlign4(sizeof h));
    if (l.size() < headerSize) return false;
    std::memcpy(&h, l.data(), sizeof h);
    // Tile coordinates must lie in the bake's grid and the used area within the layer. After the
    // header come three grids of one byte per cell, for heights, areas and connections, so a layer
    // of 48 by 48 cells holds exactly 6912 bytes of them.
    return h.magic == DT_TILECACHE_MAGIC && h.version == DT_TILECACHE_VERSION && h.tx >= 0 &&
           h.tx < b.tilesX && h.ty >= 0 && h.ty < b.tilesZ && h.tlayer >= 0 && h.tlayer < 255 &&
           h.width == b.tileCells && h.height == b.tileCells && h.minx <= h.maxx && h.maxx < h.width &&
           h.miny <= h.maxy && h.maxy < h.height &&
           l.size() == headerSize + size_t{h.width} * size_t{h.height} * 3;
}

// A nav-mesh tile whose parts, by the header's counts, fill it exactly: Detour lays them out by
// those counts and reads them unchecked.
bool tileFits(const std::vector<unsigned char>& t, const NavBake& b) {
    dtMeshHeader h;
    if (t.size() < sizeof h) return false;
    std::memcpy(&h, t.data(), sizeof h);
    if (h.magic != DT_NAVMESH_MAGIC || h.version != DT_NAVMESH_VERSION || h.x < 0 || h.x >= b.tilesX ||
        h.y < 0 || h.y >= b.tilesZ || h.layer < 0)
        return false;
    // Limits the counts before they are multiplied, so that each part's size stays within the int
    // that dtAlign4 takes.
    constexpr int kMaxCount = 1 << 20;
    const int counts[] = {h.polyCount,       h.vertCount,      h.maxLinkCount, h.detailMeshCount,
                          h.detailVertCount, h.detailTriCount, h.bvNodeCount,  h.offMeshConCount};
    for (const int c : counts)
        if (c < 0 || c > kMaxCount) return false;
    const auto part = [](size_t each, int count) {
        return static_cast<size_t>(dtAlign4(static_cast<int>(each * static_cast<size_t>(count))));
    };
    // One term for each array in a Detour tile, each padded to 4 bytes. If any count were off, the
    // sum would no longer match the size of the data.
    const size_t size = part(sizeof(dtMeshHeader), 1) + part(sizeof(float) * 3, h.vertCount) +
                        part(sizeof(dtPoly), h.polyCount) + part(sizeof(dtLink), h.maxLinkCount) +
                        part(sizeof(dtPolyDetail), h.detailMeshCount) +
                        part(sizeof(float) * 3, h.detailVertCount) + part(4, h.detailTriCount) +
                        part(sizeof(dtBVNode), h.bvNodeCount) +
                        part(sizeof(dtOffMeshConnection), h.offMeshConCount);
    return size == t.size() && h.offMeshBase <= h.polyCount;
}

}  // namespace

// Hashes what the build depends on. The settings go in one by one, with the cell sizes as the
// build uses them, and each array is preceded by its length so that the line between vertices and
// indices counts too. The same triangles in another order give another key, which costs a rebuild
// but no wrong mesh.
uint64_t navBuildKey(const NavGeometry& g, const NavBuildSettings& s) {
    Fnv f;
    f.value(kBakeVersion);
    f.value(DT_TILECACHE_VERSION);
    for (const float v : {s.agentRadius, s.agentHeight, s.agentClimb, s.agentSlope, s.cs(), s.ch()})
        f.value(v);
    f.value(s.tileSize);
    f.value(g.verts.size());
    f.bytes(g.verts.data(), g.verts.size() * sizeof(float));
    f.value(g.tris.size());
    f.bytes(g.tris.data(), g.tris.size() * sizeof(int));
    f.value(g.bmin);
    f.value(g.bmax);
    return f.h;
}

NavBake bakeOf(uint64_t key, const NavTileGrid& grid) {
    NavBake b;
    b.key = key;  // the tiles come once the layers made a mesh
    b.origin = grid.origin;
    b.tilesX = grid.tilesX;
    b.tilesZ = grid.tilesZ;
    b.tileCells = grid.tileCells;
    b.tileWorldSize = grid.tileWorldSize;
    b.layers.reserve(grid.layers.size());
    // Copies the bytes, so the bake does not depend on the grid's buffers.
    for (const TileLayerData& l : grid.layers) b.layers.emplace_back(l.data(), l.data() + l.size());
    return b;
}

NavTileGrid gridOf(const NavBake& b) {
    NavTileGrid g;
    g.origin = b.origin;
    g.tilesX = b.tilesX;
    g.tilesZ = b.tilesZ;
    g.tileCells = b.tileCells;
    g.tileWorldSize = b.tileWorldSize;
    g.layers.reserve(b.layers.size());
    for (const auto& l : b.layers) {
        // TileLayerData frees its buffer with dtFree, so the copy has to come from dtAlloc.
        auto* data = static_cast<unsigned char*>(dtAlloc(l.size(), DT_ALLOC_PERM));
        if (!data) break;
        std::memcpy(data, l.data(), l.size());
        g.layers.emplace_back(data, static_cast<int>(l.size()));
    }
    return g;
}

// Layout: mark, version, key, grid, then the layers and the tiles, and last a checksum. Each list
// starts with its count, and each entry with its unpacked and packed sizes. Any change here needs
// the same change in readNavBake and a higher kBakeVersion.
std::string writeNavBake(const NavBake& b) {
    std::string out(kBakeMagic, sizeof kBakeMagic);
    put(out, kBakeVersion);
    put(out, b.key);
    put(out, b.origin);
    put(out, b.tilesX);
    put(out, b.tilesZ);
    put(out, b.tileCells);
    put(out, b.tileWorldSize);
    std::string packed;
    // Layers go first because the reader holds the number of tiles against the number of layers.
    for (const auto* list : {&b.layers, &b.tiles}) {
        put(out, static_cast<uint32_t>(list->size()));
        for (const auto& l : *list) {
            packed.clear();
            pack(l, packed);
            put(out, static_cast<uint32_t>(l.size()));
            put(out, static_cast<uint32_t>(packed.size()));
            out += packed;
        }
    }
    // Covers everything written so far, the mark included, so it has to be the last thing added.
    Fnv sum;
    sum.bytes(out.data(), out.size());
    put(out, sum.h);
    return out;
}

// Reads in the order writeNavBake writes and gives up at the first mismatch, with the reason in
// `why` if the caller passed one.
std::optional<NavBake> readNavBake(std::string_view bytes, std::string* why) {
    const auto refuse = [&](const std::string& what) -> std::optional<NavBake> {
        if (why) *why = what;
        return std::nullopt;
    };
    if (bytes.size() < sizeof kBakeMagic || std::memcmp(bytes.data(), kBakeMagic, sizeof kBakeMagic) != 0)
        return refuse("not a navigation bake (no header)");
    uint64_t sum = 0;
    // Keeps the subtractions below from wrapping: the mark and the checksum alone take 16 bytes.
    if (bytes.size() < sizeof kBakeMagic + sizeof sum) return refuse("truncated");
    std::memcpy(&sum, bytes.data() + bytes.size() - sizeof sum, sizeof sum);
    // Sees only what lies between the mark and the checksum, so a wrong length inside cannot make
    // it read the checksum as data.
    BakeReader r(bytes.substr(sizeof kBakeMagic, bytes.size() - sizeof kBakeMagic - sizeof sum));
    uint32_t version = 0;
    if (!r.value(version)) return refuse("truncated");
    // Tested before the checksum, so a bake in another format is reported as that and not as
    // damaged.
    if (version != kBakeVersion)
        return refuse("format " + std::to_string(version) + ", this build reads " +
                      std::to_string(kBakeVersion));
    Fnv check;
    check.bytes(bytes.data(), bytes.size() - sizeof sum);
    if (check.h != sum) return refuse("damaged or truncated (checksum mismatch)");
    NavBake b;
    uint32_t count = 0;
    if (!r.value(b.key) || !r.value(b.origin) || !r.value(b.tilesX) || !r.value(b.tilesZ) ||
        !r.value(b.tileCells) || !r.value(b.tileWorldSize) || !r.value(count))
        return refuse("truncated");
    // Has to come before the lists: layerFits and tileFits measure against these values, and
    // `count` sizes the vector below. The negated comparison turns away a NaN tile size too.
    if (b.tilesX < 1 || b.tilesZ < 1 || b.tilesX > 4096 || b.tilesZ > 4096 || b.tileCells < 1 ||
        b.tileCells > 255 || !(b.tileWorldSize > 0.0f) || !std::isfinite(b.tileWorldSize) ||
        !math::isFinite(b.origin) || count > kMaxBakeLayers)
        return refuse("its tile grid is out of range");
    b.layers.resize(count);
    std::vector<unsigned char> packedBytes;
    for (uint32_t i = 0; i < count; ++i) {
        uint32_t size = 0, packedSize = 0;
        if (!r.value(size) || !r.value(packedSize) || !r.bytes(packedBytes, packedSize))
            return refuse("truncated");
        // Unpacking comes first, since layerFits reads the header from the unpacked bytes.
        if (!unpack(packedBytes, size, b.layers[i]))
            return refuse("layer " + std::to_string(i) + " is malformed");
        if (!layerFits(b.layers[i], b)) return refuse("layer " + std::to_string(i) + " is malformed");
    }
    uint32_t tiles = 0;
    if (!r.value(tiles)) return refuse("truncated");
    // A layer yields at most one tile, so a larger number cannot be right; this also limits the
    // resize below.
    if (tiles > count) return refuse("has more tiles than layers");
    b.tiles.resize(tiles);
    for (uint32_t i = 0; i < tiles; ++i) {
        uint32_t size = 0, packedSize = 0;
        if (!r.value(size) || !r.value(packedSize) || !r.bytes(packedBytes, packedSize))
            return refuse("truncated");
        if (!unpack(packedBytes, size, b.tiles[i]) || !tileFits(b.tiles[i], b))
            return refuse("tile " + std::to_string(i) + " is malformed");
    }
    // Leftover bytes mean the counts do not describe the content, even though the checksum
    // matched.
    if (r.left() != 0) return refuse("has bytes after its last tile");
    return b;
}

}  // namespace engine
