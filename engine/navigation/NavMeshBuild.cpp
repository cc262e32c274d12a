#include "engine/navigation/NavMeshBuild.h"

#include <DetourAlloc.h>
#include <DetourStatus.h>
#include <Recast.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

// --- settings --------------------------------------------------------------------------------------

namespace {

struct SettingRule {
    const char* key;
    float NavBuildSettings::*member;
    float min;
    float max;
    bool minInclusive;
    const char* expected;
};

const SettingRule kFloatRules[] = {
    {"agentRadius", &NavBuildSettings::agentRadius, 0.0f, 100.0f, false, "a number above 0"},
    {"agentHeight", &NavBuildSettings::agentHeight, 0.0f, 100.0f, false, "a number above 0"},
    {"agentClimb", &NavBuildSettings::agentClimb, 0.0f, 100.0f, true, "a number of at least 0"},
    {"agentSlope", &NavBuildSettings::agentSlope, 0.0f, 89.9f, true, "degrees from 0 to 89.9"},
    {"cellSize", &NavBuildSettings::cellSize, 0.0f, 10.0f, false, "a number above 0"},
    {"cellHeight", &NavBuildSettings::cellHeight, 0.0f, 10.0f, false, "a number above 0"},
};

}  // namespace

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
            if (!c->enabled() || c->isTrigger || c.as<CharacterController>() || c->attachedRigidbody())
                continue;
            c->appendWorldTriangles(verts, g.tris);
        }
    }
    if (g.tris.empty()) return g;
    g.verts.reserve(verts.size() * 3);
    g.bmin = g.bmax = verts.front();
    for (const Vec3& v : verts) {
        g.verts.insert(g.verts.end(), {v.x, v.y, v.z});
        g.bmin = glm::min(g.bmin, v);
        g.bmax = glm::max(g.bmax, v);
    }
    return g;
}

// --- tile layers -----------------------------------------------------------------------------------

TileLayerData& TileLayerData::operator=(TileLayerData&& o) noexcept {
    if (this != &o) {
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
    return static_cast<int>(std::ceil(length / cell - 1e-4f));
}
int cellsDown(float length, float cell) {
    return static_cast<int>(std::floor(length / cell + 1e-4f));
}

}  // namespace

NavTileGrid buildTileLayers(const NavGeometry& g, const NavBuildSettings& s, dtTileCacheCompressor& comp) {
    NavTileGrid grid;
    if (g.empty()) return grid;
    const float cs = s.cs();
    const float ch = s.ch();
    const int walkableHeight = std::max(3, cellsUp(s.agentHeight, ch));
    const int walkableClimb = cellsDown(s.agentClimb, ch);
    const int walkableRadius = cellsUp(s.agentRadius, cs);
    const int border = walkableRadius + 3;
    const int tileCells = std::min(s.tileSize, 255 - 2 * border);
    const float tileWorld = static_cast<float>(tileCells) * cs;

    grid.origin = g.bmin;
    grid.tileWorldSize = tileWorld;
    grid.tileCells = tileCells;
    grid.tilesX = std::max(1, static_cast<int>(std::ceil((g.bmax.x - g.bmin.x) / tileWorld)));
    grid.tilesZ = std::max(1, static_cast<int>(std::ceil((g.bmax.z - g.bmin.z) / tileWorld)));

    const int nverts = static_cast<int>(g.verts.size() / 3);
    const int ntris = static_cast<int>(g.tris.size() / 3);
    rcContext ctx(false);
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

    const int size = tileCells + 2 * border;
    std::vector<int> tris;
    std::vector<unsigned char> triAreas;
    for (int tz = 0; tz < grid.tilesZ; ++tz) {
        for (int tx = 0; tx < grid.tilesX; ++tx) {
            const auto& mine = tileTris[static_cast<size_t>(tx + tz * grid.tilesX)];
            if (mine.empty()) continue;
            float bmin[3] = {g.bmin.x + static_cast<float>(tx) * tileWorld - pad, g.bmin.y,
                             g.bmin.z + static_cast<float>(tz) * tileWorld - pad};
            float bmax[3] = {g.bmin.x + static_cast<float>(tx + 1) * tileWorld + pad, g.bmax.y,
                             g.bmin.z + static_cast<float>(tz + 1) * tileWorld + pad};
            std::unique_ptr<rcHeightfield, HeightfieldFree> hf(rcAllocHeightfield());
            if (!hf || !rcCreateHeightfield(&ctx, *hf, size, size, bmin, bmax, cs, ch)) {
                logError("navigation: out of memory building tile " + std::to_string(tx) + "," +
                         std::to_string(tz));
                continue;
            }
            tris.clear();
            triAreas.clear();
            for (int t : mine) {
                tris.insert(tris.end(), g.tris.begin() + t * 3, g.tris.begin() + t * 3 + 3);
                triAreas.push_back(areas[static_cast<size_t>(t)]);
            }
            rcRasterizeTriangles(&ctx, g.verts.data(), nverts, tris.data(), triAreas.data(),
                                 static_cast<int>(triAreas.size()), *hf, walkableClimb);
            rcFilterLowHangingWalkableObstacles(&ctx, walkableClimb, *hf);
            rcFilterLedgeSpans(&ctx, walkableHeight, walkableClimb, *hf);
            rcFilterWalkableLowHeightSpans(&ctx, walkableHeight, *hf);

            std::unique_ptr<rcCompactHeightfield, CompactFree> chf(rcAllocCompactHeightfield());
            if (!chf || !rcBuildCompactHeightfield(&ctx, walkableHeight, walkableClimb, *hf, *chf)) continue;
            hf.reset();
            rcErodeWalkableArea(&ctx, walkableRadius, *chf);

            std::unique_ptr<rcHeightfieldLayerSet, LayerSetFree> lset(rcAllocHeightfieldLayerSet());
            if (!lset || !rcBuildHeightfieldLayers(&ctx, *chf, border, walkableHeight, *lset)) continue;
            for (int i = 0; i < lset->nlayers; ++i) {
                const rcHeightfieldLayer& layer = lset->layers[i];
                dtTileCacheLayerHeader header{};
                header.magic = DT_TILECACHE_MAGIC;
                header.version = DT_TILECACHE_VERSION;
                header.tx = tx;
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

}  // namespace engine
