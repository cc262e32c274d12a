#include "engine/navigation/NavigationWorld.h"

#include <DetourAlloc.h>
#include <DetourCommon.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <DetourNavMeshQuery.h>
#include <DetourObstacleAvoidance.h>
#include <DetourStatus.h>
#include <DetourTileCache.h>
#include <DetourTileCacheBuilder.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "engine/content/Content.h"
#include "engine/content/TextFile.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/navigation/NavAgentState.h"
#include "engine/navigation/NavSampleReach.h"

namespace engine {

namespace {

constexpr int kMaxObstacles = 1024;
constexpr int kMaxNodes = 4096;
constexpr int kMaxCorners = NavAgentState::kMaxCorners;
// Tile-cache requests between updates: eight obstacles touch at most the 64 tiles one update takes.
constexpr int kRequestBatch = 8;
constexpr float kArrived = 1e-3f;  // metres from the path's end that count as there
constexpr float kStill = 1e-5f;    // a step that moves less than this stands still
constexpr int kMaxNeighbours = 6;
constexpr float kAvoidRange = 12.0f;  // agent radii: what avoidance steers round
// A path whose end is walked after a moving goal is searched anew once the goal has gone, in all,
// further than this or than this share of the way still to go (a single move that far is a
// jump): the walked end keeps to the goal's own track, which a search may cut short by at most
// twice that distance.
constexpr float kFollowBudget = 2.0f;
constexpr float kFollowShare = 0.1f;

struct NavMeshFree {
    void operator()(dtNavMesh* p) const { dtFreeNavMesh(p); }
};
struct TileCacheFree {
    void operator()(dtTileCache* p) const { dtFreeTileCache(p); }
};
struct QueryFree {
    void operator()(dtNavMeshQuery* p) const { dtFreeNavMeshQuery(p); }
};
struct AvoidanceFree {
    void operator()(dtObstacleAvoidanceQuery* p) const { dtFreeObstacleAvoidanceQuery(p); }
};

// Tiles come out of the tile cache without flags, and the query filter passes flagged polygons only.
struct FlagPolygons : dtTileCacheMeshProcess {
    void process(dtNavMeshCreateParams* params, unsigned char*, unsigned short* flags) override {
        for (int i = 0; i < params->polyCount; ++i) flags[i] = 1;
    }
};

const float* f3(const Vec3& v) {
    return &v.x;
}
float* f3(Vec3& v) {
    return &v.x;
}
Vec3 v3(const float* p) {
    return {p[0], p[1], p[2]};
}
Vec3 flat(const Vec3& v) {
    return {v.x, 0.0f, v.z};
}
bool sameBits(const Vec3& a, const Vec3& b) {
    return std::memcmp(&a.x, &b.x, sizeof(float) * 3) == 0;
}
bool sameBits(float a, float b) {
    return std::memcmp(&a, &b, sizeof(float)) == 0;
}

std::string describe(const Vec3& v) {
    char buf[96];
    std::snprintf(buf, sizeof buf, "(%g, %g, %g)", static_cast<double>(v.x), static_cast<double>(v.y),
                  static_cast<double>(v.z));
    return buf;
}

// An obstacle in world space: the middle of the shape, its half extents (a cylinder's are
// radius, half height, radius) and its turn about the vertical.
struct WorldShape {
    bool cylinder = false;
    Vec3 center{0.0f};
    Vec3 half{0.0f};
    float yaw = 0.0f;
};

WorldShape worldShape(const NavMeshObstacle& o) {
    const Transform& t = o.transform();
    const Vec3 scale = glm::abs(t.lossyScale());
    WorldShape w;
    w.center = t.transformPoint(o.center);
    if (o.shape == NavObstacleShape::Cylinder) {
        const float r = std::abs(o.radius) * std::max(scale.x, scale.z);
        w.cylinder = true;
        w.half = {r, 0.5f * std::abs(o.height) * scale.y, r};
        return w;
    }
    const Vec3 h = 0.5f * glm::abs(o.size) * scale;
    const Quat q = t.rotation();
    if ((q * math::kUp).y > 0.9999f) {
        const Vec3 f = q * math::kForward;
        w.half = h;
        w.yaw = std::atan2(f.x, f.z);
    } else {
        // Tipped over: the tile cache turns boxes about the vertical only, so take the bounds.
        w.half =
            glm::abs(q * Vec3(h.x, 0, 0)) + glm::abs(q * Vec3(0, h.y, 0)) + glm::abs(q * Vec3(0, 0, h.z));
    }
    return w;
}

}  // namespace

// The obstacle's world shape, from what was worked out last while nothing it reads changed: its
// transform's world stamp (which any write to it or a parent, a reparent too, raises) and its
// fields, bit for bit. A new obstacle, even at a freed one's address, starts with none kept.
inline const NavMeshObstacle::Placed& NavigationWorld::placedShape(NavMeshObstacle& o, bool* worked) {
    const auto& p = o.placed_;
    const uint64_t stamp = o.gameObject().transform().worldStamp();
    if (p.valid && p.stamp == stamp && p.shape == o.shape && sameBits(p.center, o.center) &&
        sameBits(p.size, o.size) && sameBits(p.radius, o.radius) && sameBits(p.height, o.height)) [[likely]]
        return p;
    if (worked) *worked = true;
    return reshape(o, stamp);
}

[[gnu::noinline]] const NavMeshObstacle::Placed& NavigationWorld::reshape(NavMeshObstacle& o,
                                                                          uint64_t stamp) {
    ++reshapes_;
    const WorldShape w = worldShape(o);
    auto& p = o.placed_;
    p = {true,       stamp,    o.shape, o.center, o.size,          o.radius,       o.height,
         w.cylinder, w.center, w.half,  w.yaw,    std::cos(w.yaw), std::sin(w.yaw)};
    return p;
}

namespace {

bool sameShape(const WorldShape& w, const Vec3& center, const Vec3& half, float yaw, bool cylinder) {
    return w.cylinder == cylinder && math::distance(w.center, center) < 1e-3f &&
           math::distance(w.half, half) < 1e-3f && std::abs(w.yaw - yaw) < 1e-3f;
}

}  // namespace

// Another agent within avoidance range, with its place in the agent list.
struct Neighbour {
    float d2;
    size_t order;
    NavMeshAgent* agent;
};

struct NavigationWorld::Mesh {
    // The tile cache keeps pointers to these three, so they are declared (and outlive it) first.
    PlainCopyCompressor compressor;
    dtTileCacheAlloc alloc;
    FlagPolygons process;
    std::unique_ptr<dtNavMesh, NavMeshFree> nav;
    std::unique_ptr<dtTileCache, TileCacheFree> cache;
    std::unique_ptr<dtNavMeshQuery, QueryFree> query;
    std::unique_ptr<dtObstacleAvoidanceQuery, AvoidanceFree> avoidance;
    dtQueryFilter filter;
    std::vector<dtPolyRef> path = std::vector<dtPolyRef>(NavAgentState::kMaxPath);
    // The agents of the step in hand, as the list holds them (none leaves during the step), and
    // the neighbours of the one steering.
    std::vector<NavMeshAgent*> stepping;
    std::vector<Neighbour> near;
    // A goal's snap as last worked out, the most recent few.
    struct GoalSnap {
        bool valid = false;
        uint64_t meshVersion = 0;
        Vec3 goal{0.0f};
        bool found = false;
        dtPolyRef ref = 0;
        Vec3 at{0.0f};
    };
    GoalSnap snaps[4];
    int nextSnap = 0;
    int tilesX = 0, tilesZ = 0;
    int requests = 0;  // tile-cache requests since the last update
    bool dirty = false;
};

// A non-carving obstacle as the agents see it in this step.
struct NavigationWorld::Blocker {
    bool cylinder;
    Vec3 center;
    Vec3 half;
    float cosYaw, sinYaw;
    const GameObject* owner;  // an agent is never held out of an obstacle on its own object
    // How far across the vertical from its centre a point can be and still be held out (the shape
    // grown by the agent radius), and the reach avoidance gives it beyond its range.
    float holdReach;
    float avoidReach;
    float cullReach;  // how far across each axis from its centre an agent can stand and feel it
    const NavMeshObstacle* obstacle;  // compared only: it may be gone

    Vec3 toLocal(const Vec3& p) const {
        const Vec3 d = p - center;
        return {d.x * cosYaw - d.z * sinYaw, 0.0f, d.x * sinYaw + d.z * cosYaw};
    }
    Vec3 toWorld(const Vec3& l, float y) const {
        return {center.x + l.x * cosYaw + l.z * sinYaw, y, center.z - l.x * sinYaw + l.z * cosYaw};
    }
    bool overlapsHeight(float foot, float height) const {
        return foot < center.y + half.y && foot + height > center.y - half.y;
    }
};

NavigationWorld::NavigationWorld(Engine& e) : engine_(e) {}

NavigationWorld::~NavigationWorld() = default;

// --- scenes and the build --------------------------------------------------------------------------

void NavigationWorld::sceneUnloading() {
    mesh_.reset();
    ++version_;
    for (auto& r : obstacles_)
        if (NavMeshObstacle* o = r.get()) o->carved_ = {};
    for (auto& r : agents_)
        if (NavMeshAgent* a = r.get()) {
            clearPath(*a);
            a->state_->placed = false;
            a->velocity = Vec3(0.0f);
        }
}

void NavigationWorld::sceneLoaded(const std::string& name) {
    const Json& all = engine_.sceneSettings();
    const auto it = all.find("navigation");
    settings_ = readNavSettings(it != all.end() ? *it : Json(), "scene '" + name + "'");
    build(name);
}

void NavigationWorld::rebuild() {
    const Json& all = engine_.sceneSettings();
    const auto it = all.find("navigation");
    settings_ = readNavSettings(it != all.end() ? *it : Json(), "scene '" + engine_.sceneName() + "'");
    build(engine_.sceneName());
}

namespace {
constexpr size_t kKeptLayerSets = 4;  // a run moves between few scenes
}  // namespace

std::shared_ptr<NavBake> NavigationWorld::layersFor(const NavGeometry& g, const std::string& scene,
                                                    NavTileGrid& built, dtTileCacheCompressor& comp) {
    const uint64_t key = navBuildKey(g, settings_);
    for (auto it = kept_.begin(); it != kept_.end(); ++it)
        if ((*it)->key == key) {
            auto found = *it;
            kept_.erase(it);
            kept_.push_back(found);
            return found;
        }
    std::shared_ptr<NavBake> layers;
    const std::string path = bakePath(scene);
    TextFileError why;
    if (readBakes && isSafeContentPath(path)) {
        if (auto bytes = engine_.content().read(path, &why)) {
            std::string wrong;
            if (auto baked = readNavBake(*bytes, &wrong)) {
                // A bake of other geometry (or settings) is stale: built again, quietly, as if absent.
                if (baked->key == key) {
                    layers = std::make_shared<NavBake>(std::move(*baked));
                    ++bakesUsed_;
                }
            } else {
                logError("navigation: " + engine_.content().describe(path) + " is refused (" + wrong +
                         "); building the mesh from the scene's geometry");
            }
        } else if (why.kind != TextFileError::Missing) {
            logError("navigation: " + engine_.content().describe(path) + " " + why.message +
                     "; building the mesh from the scene's geometry");
        }
    }
    if (!layers) {
        ++layerBuilds_;
        built = buildTileLayers(g, settings_, comp);
        layers = std::make_shared<NavBake>(bakeOf(key, built));
    }
    kept_.push_back(layers);
    if (kept_.size() > kKeptLayerSets) kept_.erase(kept_.begin());
    return layers;
}

std::optional<std::string> NavigationWorld::bake() const {
    if (!mesh_ || !current_) return std::nullopt;
    return writeNavBake(*current_);
}

namespace {

// A fresh mesh hands out its tile slots in order, so the tiles it holds before anything was removed
// are its slots from the first on; none when there is a gap.
std::vector<std::vector<unsigned char>> tilesOf(const dtNavMesh& nav) {
    std::vector<std::vector<unsigned char>> tiles;
    bool ended = false;
    for (int i = 0; i < nav.getMaxTiles(); ++i) {
        const dtMeshTile* t = nav.getTile(i);
        if (!t || !t->header || !t->data) {
            ended = true;
            continue;
        }
        if (ended) return {};
        tiles.emplace_back(t->data, t->data + t->dataSize);
    }
    return tiles;
}

bool addTiles(dtNavMesh& nav, const std::vector<std::vector<unsigned char>>& tiles) {
    for (const auto& t : tiles) {
        auto* data = static_cast<unsigned char*>(dtAlloc(t.size(), DT_ALLOC_PERM));
        if (!data) return false;
        std::memcpy(data, t.data(), t.size());
        if (dtStatusFailed(nav.addTile(data, static_cast<int>(t.size()), DT_TILE_FREE_DATA, 0, nullptr))) {
            dtFree(data);
            return false;
        }
    }
    return true;
}

}  // namespace

void NavigationWorld::build(const std::string& scene) {
    sceneUnloading();
    current_.reset();
    const NavGeometry g = collectStaticGeometry(engine_);
    if (g.empty()) return;
    auto m = std::make_unique<Mesh>();
    NavTileGrid grid;
    auto kept = layersFor(g, scene, grid, m->compressor);
    if (grid.layers.empty()) grid = gridOf(*kept);
    if (grid.layers.empty()) return;

    const auto layers = static_cast<unsigned int>(grid.layers.size());
    const unsigned int tiles = dtNextPow2(layers);
    const int tileBits = static_cast<int>(dtIlog2(tiles));
    if (tileBits > 14) {
        logError("navigation: the mesh needs " + std::to_string(layers) +
                 " tile layers, more than 16384; use larger tiles (settings.navigation.tileSize)");
        return;
    }
    dtTileCacheParams tc{};
    std::copy(f3(grid.origin), f3(grid.origin) + 3, tc.orig);
    tc.cs = settings_.cs();
    tc.ch = settings_.ch();
    tc.width = grid.tileCells;
    tc.height = grid.tileCells;
    tc.walkableHeight = settings_.agentHeight;
    tc.walkableRadius = settings_.agentRadius;
    tc.walkableClimb = settings_.agentClimb;
    tc.maxSimplificationError = 1.3f;
    tc.maxTiles = static_cast<int>(tiles);
    tc.maxObstacles = kMaxObstacles;
    dtNavMeshParams np{};
    std::copy(f3(grid.origin), f3(grid.origin) + 3, np.orig);
    np.tileWidth = grid.tileWorldSize;
    np.tileHeight = grid.tileWorldSize;
    np.maxTiles = 1 << tileBits;
    np.maxPolys = 1 << (22 - tileBits);

    m->cache.reset(dtAllocTileCache());
    m->nav.reset(dtAllocNavMesh());
    m->query.reset(dtAllocNavMeshQuery());
    m->avoidance.reset(dtAllocObstacleAvoidanceQuery());
    if (!m->cache || !m->nav || !m->query || !m->avoidance ||
        dtStatusFailed(m->cache->init(&tc, &m->alloc, &m->compressor, &m->process)) ||
        dtStatusFailed(m->nav->init(&np)) || dtStatusFailed(m->query->init(m->nav.get(), kMaxNodes)) ||
        !m->avoidance->init(kMaxNeighbours + 26, 64)) {
        logError("navigation: could not set up the nav mesh (out of memory)");
        return;
    }
    for (auto& layer : grid.layers) {
        const int size = layer.size();
        unsigned char* data = layer.release();
        if (dtStatusFailed(m->cache->addTile(data, size, DT_COMPRESSEDTILE_FREE_DATA, nullptr))) dtFree(data);
    }
    if (!kept->tiles.empty() && !addTiles(*m->nav, kept->tiles)) {
        // Tiles Detour would not take: a fresh mesh, so the one built below is as any other build.
        kept->tiles.clear();
        m->nav.reset(dtAllocNavMesh());
        if (!m->nav || dtStatusFailed(m->nav->init(&np)) ||
            dtStatusFailed(m->query->init(m->nav.get(), kMaxNodes))) {
            logError("navigation: could not set up the nav mesh (out of memory)");
            return;
        }
    }
    if (kept->tiles.empty()) {
        for (int z = 0; z < grid.tilesZ; ++z)
            for (int x = 0; x < grid.tilesX; ++x) m->cache->buildNavMeshTilesAt(x, z, m->nav.get());
        kept->tiles = tilesOf(*m->nav);
    }
    m->tilesX = grid.tilesX;
    m->tilesZ = grid.tilesZ;
    mesh_ = std::move(m);
    current_ = std::move(kept);
    ++version_;

    syncObstacles();
    for (size_t i = 0; i < agents_.size(); ++i)
        if (NavMeshAgent* a = agents_[i].get()) place(*a, a->transform().position());
}

int NavigationWorld::polygonCount() const {
    if (!mesh_) return 0;
    const dtNavMesh& nav = *mesh_->nav;
    int n = 0;
    for (int i = 0; i < nav.getMaxTiles(); ++i)
        if (const dtMeshTile* t = nav.getTile(i); t && t->header) n += t->header->polyCount;
    return n;
}

std::optional<NavMeshHit> NavigationWorld::samplePosition(const Vec3& point, float radius) const {
    if (!mesh_ || !math::isFinite(point) || !(radius >= 0.0f) || !std::isfinite(radius)) return std::nullopt;
    // Every polygon in reach is measured: the nearest-polygon query prefers polygons under the
    // point, which is not always the nearest.
    struct Nearest : dtPolyQuery {
        const dtNavMeshQuery* query = nullptr;
        Vec3 from{0.0f};
        float best = 0.0f;
        Vec3 bestPoint{0.0f};
        bool found = false;
        void process(const dtMeshTile*, dtPoly**, dtPolyRef* refs, int count) override {
            for (int i = 0; i < count; ++i) {
                Vec3 c;
                if (dtStatusFailed(query->closestPointOnPoly(refs[i], f3(from), f3(c), nullptr))) continue;
                const float d = math::sqrMagnitude(c - from);
                if (!found || d < best) {
                    found = true;
                    best = d;
                    bestPoint = c;
                }
            }
        }
    } nearest;
    nearest.query = mesh_->query.get();
    nearest.from = point;
    const Vec3 ext(radius);
    mesh_->query->queryPolygons(f3(point), f3(ext), &mesh_->filter, &nearest);
    if (!nearest.found || nearest.best > radius * radius) return std::nullopt;
    return NavMeshHit{nearest.bestPoint, std::sqrt(nearest.best)};
}

// --- obstacles -------------------------------------------------------------------------------------

void NavigationWorld::add(NavMeshObstacle& o) {
    if (o.registered_) return;
    o.registered_ = true;
    o.carved_ = {};
    obstacles_.emplace_back(&o);
}

void NavigationWorld::remove(NavMeshObstacle& o) {
    if (!o.registered_) return;
    o.registered_ = false;
    uncarve(o);
    o.carved_ = {};
    std::erase_if(obstacles_, [&](const Ref<NavMeshObstacle>& r) { return r.get() == &o || !r; });
}

namespace {
// An agent's step tests points this close to where it stood (across the vertical, on each axis);
// a point further out is tested against every blocker.
constexpr float kLocal = 2.0f;
// Far more than the rounding of the exact tests a bounds test stands in front of.
constexpr float kCullSlack = 0.01f;
}  // namespace

// One walk over the obstacles a step: a carving one's hole follows its shape, the others are this
// step's blockers. Last step's blockers stand while each comes from the same obstacle, in the same
// place in the list, with its shape as it was: they are made from nothing else (and the agent radius).
void NavigationWorld::syncObstacles() {
    if (!mesh_) return;
    const float r = settings_.agentRadius;
    const float avoidRange = kAvoidRange * r;
    bool changed = r != blockersRadius_;
    size_t kept = 0;
    if (changed) blockers_.clear();
    for (const auto& ref : obstacles_) {
        NavMeshObstacle* o = ref.get();
        if (!o) continue;
        bool worked = false;
        auto& c = o->carved_;
        if (o->carving) {
            const auto& p = placedShape(*o, &worked);
            // A hole cut (or refused) at the last walk was cut for the shape kept since.
            if ((c.ref || c.refused) && (!worked || sameShape({p.cylinder, p.worldCenter, p.half, p.yaw},
                                                              c.center, c.halfExtents, c.yaw, c.cylinder)))
                continue;
            uncarve(*o);
            carve(*o);
            continue;
        }
        if (c.ref) uncarve(*o);
        c.refused = false;
        const auto& w = placedShape(*o, &worked);
        if (!changed && !worked && kept < blockers_.size() && blockers_[kept].obstacle == o) {
            ++kept;
            continue;
        }
        if (!changed) {
            changed = true;
            blockers_.resize(kept);
        }
        const float hold = w.cylinder ? w.half.x + r : (w.half.x + r) + (w.half.z + r);
        const float avoidReach = std::max(w.half.x, w.half.z) * 1.5f;
        blockers_.push_back({w.cylinder, w.worldCenter, w.half, w.cosYaw, w.sinYaw, &o->gameObject(), hold,
                             avoidReach, std::max(avoidRange + avoidReach, kLocal + hold) + kCullSlack, o});
    }
    flush();
    if (!changed) {
        if (kept == blockers_.size()) return;
        blockers_.resize(kept);  // the last ones are gone
    }
    blockersRadius_ = r;
    sortBlockers();
}

void NavigationWorld::carve(NavMeshObstacle& o) {
    const WorldShape w = worldShape(o);
    const float r = settings_.agentRadius;
    const float climb = settings_.agentClimb;
    beforeRequest();
    // Grown by the agent radius, as the walls are, and reaching down to the floor it stands on.
    dtObstacleRef ref = 0;
    dtStatus st;
    if (w.cylinder) {
        const Vec3 foot{w.center.x, w.center.y - w.half.y - climb, w.center.z};
        st = mesh_->cache->addObstacle(f3(foot), w.half.x + r, 2.0f * w.half.y + climb, &ref);
    } else {
        const Vec3 center{w.center.x, w.center.y - 0.5f * climb, w.center.z};
        const Vec3 half{w.half.x + r, w.half.y + 0.5f * climb, w.half.z + r};
        st = mesh_->cache->addBoxObstacle(f3(center), f3(half), w.yaw, &ref);
    }
    auto& c = o.carved_;
    const bool refusedBefore = c.refused;
    c.center = w.center;
    c.halfExtents = w.half;
    c.yaw = w.yaw;
    c.cylinder = w.cylinder;
    c.ref = dtStatusSucceed(st) ? ref : 0;
    c.refused = !c.ref;
    if (c.refused && !refusedBefore)
        logError("NavMeshObstacle on '" + o.gameObject().path() + "': cannot carve, more than " +
                 std::to_string(kMaxObstacles) + " carving obstacles");
}

void NavigationWorld::uncarve(NavMeshObstacle& o) {
    auto& c = o.carved_;
    if (!c.ref || !mesh_) {
        c.ref = 0;
        return;
    }
    beforeRequest();
    mesh_->cache->removeObstacle(c.ref);
    c.ref = 0;
}

void NavigationWorld::beforeRequest() {
    if (mesh_->requests >= kRequestBatch) flush();
    ++mesh_->requests;
    mesh_->dirty = true;
}

void NavigationWorld::flush() {
    if (!mesh_ || !mesh_->dirty) return;
    bool upToDate = false;
    for (int guard = 0; !upToDate && guard < 100000; ++guard)
        mesh_->cache->update(0.0f, mesh_->nav.get(), &upToDate);
    mesh_->requests = 0;
    mesh_->dirty = false;
    ++version_;
}

// The blockers by the x of their centres, starting from last step's order, which is nearly always
// still sorted (few obstacles move). Those a window on x cannot find are kept apart.
void NavigationWorld::sortBlockers() {
    const auto n = static_cast<uint32_t>(blockers_.size());
    odd_.clear();
    maxCull_ = 0.0f;
    for (uint32_t i = 0; i < n; ++i) {
        const Blocker& k = blockers_[i];
        if (std::isnan(k.center.x) || std::isnan(k.cullReach))
            odd_.push_back(i);
        else
            maxCull_ = std::max(maxCull_, k.cullReach);
    }
    if (!odd_.empty() || byX_.size() != n) {
        byX_.clear();
        for (uint32_t i = 0, o = 0; i < n; ++i) {
            if (o < odd_.size() && odd_[o] == i) {
                ++o;
                continue;
            }
            byX_.push_back(i);
        }
    }
    const auto before = [&](uint32_t a, uint32_t b) {
        const float xa = blockers_[a].center.x, xb = blockers_[b].center.x;
        return xa < xb || (xa == xb && a < b);
    };
    for (size_t i = 1; i < byX_.size(); ++i) {
        const uint32_t key = byX_[i];
        size_t j = i;
        for (; j > 0 && before(key, byX_[j - 1]); --j) byX_[j] = byX_[j - 1];
        byX_[j] = key;
    }
}

void NavigationWorld::gatherNear(const GameObject& self, const Vec3& at) {
    near_.clear();
    nearAt_ = at;
    const auto consider = [&](uint32_t i) {
        const Blocker& k = blockers_[i];
        if (k.owner == &self) return;
        const float reach = k.cullReach;
        if (std::abs(k.center.x - at.x) > reach || std::abs(k.center.z - at.z) > reach) return;
        near_.push_back(i);
    };
    // A window on x holding every centre within the largest reach, with room for rounding.
    const float slack = 1.0f + std::abs(at.x) * 1e-5f;
    const float lo = at.x - maxCull_ - slack, hi = at.x + maxCull_ + slack;
    if (!(lo <= hi) || std::isinf(lo) || std::isinf(hi)) {
        for (uint32_t i = 0; i < blockers_.size(); ++i) consider(i);
        return;
    }
    auto it = std::lower_bound(byX_.begin(), byX_.end(), lo,
                               [&](uint32_t i, float x) { return blockers_[i].center.x < x; });
    for (; it != byX_.end() && blockers_[*it].center.x <= hi; ++it) consider(*it);
    for (const uint32_t i : odd_) consider(i);
    // In the blockers' own order, as every test after this one walks them.
    std::sort(near_.begin(), near_.end());
}

bool NavigationWorld::local(const Vec3& p) const {
    return std::abs(p.x - nearAt_.x) <= kLocal && std::abs(p.z - nearAt_.z) <= kLocal;
}

// Held out of each blocker in turn; only the near ones are looked at while every point the
// pushes lead to stays local, or it starts again over all of them.
Vec3 NavigationWorld::holdOutside(const GameObject& self, const Vec3& from, const Vec3& to) const {
    if (local(to)) {
        Vec3 p = to;
        bool stayed = true;
        for (const uint32_t i : near_) {
            p = holdOutsideOf(blockers_[i], self, from, p);
            if (!local(p)) {
                stayed = false;
                break;
            }
        }
        if (stayed) return p;
    }
    Vec3 p = to;
    for (const Blocker& k : blockers_) p = holdOutsideOf(k, self, from, p);
    return p;
}

Vec3 NavigationWorld::holdOutsideOf(const Blocker& k, const GameObject& self, const Vec3& from,
                                    Vec3 p) const {
    const float r = settings_.agentRadius;
    if (k.owner == &self || !k.overlapsHeight(p.y, settings_.agentHeight)) return p;
    if (k.cylinder) {
        const float reach = k.half.x + r;
        Vec3 d = flat(p - k.center);
        float len = math::magnitude(d);
        if (len >= reach) return p;
        if (len < 1e-6f) {
            d = flat(from - k.center);
            len = math::magnitude(d);
            if (len < 1e-6f) d = math::kRight, len = 1.0f;
        }
        return Vec3(k.center.x, p.y, k.center.z) + d * (reach / len);
    }
    const float ex = k.half.x + r, ez = k.half.z + r;
    Vec3 q = k.toLocal(p);
    if (std::abs(q.x) >= ex || std::abs(q.z) >= ez) return p;
    // Back out through the side it came in by; from inside, through the nearest side.
    const Vec3 o = k.toLocal(from);
    if (std::abs(o.x) >= ex)
        q.x = std::copysign(ex, o.x);
    else if (std::abs(o.z) >= ez)
        q.z = std::copysign(ez, o.z);
    else if (ex - std::abs(q.x) < ez - std::abs(q.z))
        q.x = std::copysign(ex, q.x);
    else
        q.z = std::copysign(ez, q.z);
    return k.toWorld(q, p.y);
}

bool NavigationWorld::insideBlocker(const GameObject& self, const Vec3& p) const {
    if (local(p)) {
        for (const uint32_t i : near_)
            if (insideOf(blockers_[i], self, p)) return true;
        return false;
    }
    for (const Blocker& k : blockers_)
        if (insideOf(k, self, p)) return true;
    return false;
}

bool NavigationWorld::insideOf(const Blocker& k, const GameObject& self, const Vec3& p) const {
    constexpr float slack = 1e-3f;
    const float r = settings_.agentRadius;
    if (k.owner == &self || !k.overlapsHeight(p.y, settings_.agentHeight)) return false;
    if (k.cylinder) return math::magnitude(flat(p - k.center)) < k.half.x + r - slack;
    const Vec3 q = k.toLocal(p);
    return std::abs(q.x) < k.half.x + r - slack && std::abs(q.z) < k.half.z + r - slack;
}

// --- agents ----------------------------------------------------------------------------------------

void NavigationWorld::add(NavMeshAgent& a) {
    if (!a.state_) a.state_ = std::make_unique<NavAgentState>();
    NavAgentState& s = *a.state_;
    if (s.registered) return;
    s.registered = true;
    s.placed = false;
    s.warned = false;
    clearPath(a);
    a.velocity = Vec3(0.0f);
    agents_.emplace_back(&a);
    if (mesh_) place(a, a.transform().position());
}

void NavigationWorld::remove(NavMeshAgent& a) {
    if (!a.state_ || !a.state_->registered) return;
    clearPath(a);
    a.state_->asked.valid = false;
    a.state_->registered = false;
    a.state_->placed = false;
    a.velocity = Vec3(0.0f);
    std::erase_if(agents_, [&](const Ref<NavMeshAgent>& r) { return r.get() == &a || !r; });
}

void NavigationWorld::complain(NavMeshAgent& a, const std::string& what) {
    if (a.state_->warned) return;
    a.state_->warned = true;
    logError("NavMeshAgent on '" + a.gameObject().path() + "': " + what);
}

void NavigationWorld::clearPath(NavMeshAgent& a) {
    NavAgentState& s = *a.state_;
    a.hasPath = false;
    a.remainingDistance = 0.0f;
    s.goalRef = 0;
    s.complete = false;
    s.desired = Vec3(0.0f);
    if (s.placed) s.corridor.reset(s.corridor.getFirstPoly(), f3(s.pos));
}

namespace {
Vec3 placeExtents(const NavBuildSettings& s) {
    const float across = std::max(1.0f, 4.0f * s.agentRadius);
    return {across, std::max(2.0f, 2.0f * s.agentHeight), across};
}
}  // namespace

bool NavigationWorld::place(NavMeshAgent& a, const Vec3& near) {
    NavAgentState& s = *a.state_;
    s.stamp = a.transform().worldStamp();
    if (!mesh_) return false;
    const Vec3 ext = placeExtents(settings_);
    dtPolyRef ref = 0;
    Vec3 at;
    if (!math::isFinite(near) ||
        dtStatusFailed(mesh_->query->findNearestPoly(f3(near), f3(ext), &mesh_->filter, &ref, f3(at))) ||
        !ref) {
        complain(a, "no navigation mesh near " + describe(near));
        return false;
    }
    s.placed = true;
    s.warned = false;
    s.asked.valid = false;
    s.pos = at;
    s.corridor.reset(ref, f3(at));
    s.boundaryValid = false;
    s.meshVersion = version_;
    clearPath(a);
    a.velocity = Vec3(0.0f);
    writeTransform(a, Vec3(0.0f), 0.0f);
    return true;
}

void NavigationWorld::sync(NavMeshAgent& a) {
    NavAgentState& s = *a.state_;
    const Transform& t = a.transform();
    if (t.worldStamp() != s.stamp) {
        // A write that leaves the position alone (a turn) is no warp.
        const Vec3 p = t.position();
        s.stamp = t.worldStamp();
        if (!s.placed || math::distance(p, s.written) > 1e-4f) {
            if (!place(a, p) && s.placed) {
                clearPath(a);
                s.placed = false;
                a.velocity = Vec3(0.0f);
            }
            return;
        }
    }
    if (s.placed && s.meshVersion != version_) refresh(a);
}

// The nearest polygon to a goal, searched wider and wider. Agents sent after the same target ask
// for the same point in the same step, so the last few answers on this mesh are kept by its bits.
bool NavigationWorld::snapGoal(const Vec3& goal, dtPolyRef& ref, Vec3& at) {
    Mesh& m = *mesh_;
    for (const Mesh::GoalSnap& k : m.snaps)
        if (k.valid && k.meshVersion == version_ && sameBits(k.goal, goal)) {
            ref = k.ref;
            at = k.at;
            return k.found;
        }
    ++goalSnaps_;
    Vec3 ext = placeExtents(settings_);
    bool found = false;
    for (int k = 0; k < 4 && !found; ++k, ext *= 4.0f)
        found = dtStatusSucceed(m.query->findNearestPoly(f3(goal), f3(ext), &m.filter, &ref, f3(at))) && ref;
    m.snaps[m.nextSnap] = {true, version_, goal, found, ref, at};
    m.nextSnap = (m.nextSnap + 1) % static_cast<int>(std::size(m.snaps));
    return found;
}

std::optional<NavMeshPath> NavigationWorld::calculatePath(const Vec3& from, const Vec3& to) {
    if (!mesh_ || !math::isFinite(from) || !math::isFinite(to)) return std::nullopt;
    // Obstacles switched since the last step carve before the search, as an agent's plan sees them.
    flush();
    const Vec3 ext = placeExtents(settings_);
    dtPolyRef startRef = 0, goalRef = 0;
    Vec3 start, goal;
    if (dtStatusFailed(
            mesh_->query->findNearestPoly(f3(from), f3(ext), &mesh_->filter, &startRef, f3(start))) ||
        !startRef || !snapGoal(to, goalRef, goal))
        return std::nullopt;
    std::vector<dtPolyRef> polys(NavAgentState::kMaxPath);
    int n = 0;
    ++searches_;
    const dtStatus st = mesh_->query->findPath(startRef, goalRef, f3(start), f3(goal), &mesh_->filter,
                                               polys.data(), &n, NavAgentState::kMaxPath);
    if (dtStatusFailed(st) || n == 0) return std::nullopt;
    NavMeshPath out;
    out.complete = !dtStatusDetail(st, DT_PARTIAL_RESULT) && polys[static_cast<size_t>(n - 1)] == goalRef;
    Vec3 end = goal;
    if (!out.complete)
        mesh_->query->closestPointOnPoly(polys[static_cast<size_t>(n - 1)], f3(goal), f3(end), nullptr);
    std::vector<float> verts(static_cast<size_t>(NavAgentState::kMaxPath) * 3);
    int count = 0;
    if (dtStatusFailed(mesh_->query->findStraightPath(f3(start), f3(end), polys.data(), n, verts.data(),
                                                      nullptr, nullptr, &count, NavAgentState::kMaxPath)))
        return std::nullopt;
    for (int i = 0; i < count; ++i) out.corners.push_back(v3(&verts[static_cast<size_t>(i) * 3]));
    return out;
}

void NavigationWorld::refresh(NavMeshAgent& a) {
    NavAgentState& s = *a.state_;
    s.meshVersion = version_;
    s.boundaryValid = false;
    const Vec3 ext = placeExtents(settings_);
    dtPolyRef ref = 0;
    Vec3 at;
    if (dtStatusFailed(mesh_->query->findNearestPoly(f3(s.pos), f3(ext), &mesh_->filter, &ref, f3(at))) ||
        !ref) {
        clearPath(a);
        s.placed = false;
        a.velocity = Vec3(0.0f);
        complain(a, "the navigation mesh under it is gone");
        return;
    }
    const bool moved = at != s.pos;
    s.pos = at;
    s.corridor.reset(ref, f3(at));
    if (a.hasPath) {
        // The tiles changed: plan again, so a path through a fresh hole stops short of it and a
        // path that was partial goes through a gap that opened.
        dtPolyRef goalRef = 0;
        Vec3 goalAt;
        if (snapGoal(s.goal, goalRef, goalAt) && fullPlan(a, goalRef, goalAt)) {
            s.goalRef = goalRef;
            a.destination = goalAt;
            a.pathComplete = s.complete;
            a.remainingDistance = measure(a, nullptr);
        } else {
            clearPath(a);
            a.pathComplete = false;
        }
    }
    if (moved) writeTransform(a, Vec3(0.0f), 0.0f);
}

bool NavigationWorld::fullPlan(NavMeshAgent& a, unsigned int goalRef, const Vec3& goalPoint) {
    NavAgentState& s = *a.state_;
    const dtPolyRef start = s.corridor.getFirstPoly();
    int n = 0;
    ++searches_;
    s.travel = 0.0f;
    const dtStatus st = mesh_->query->findPath(start, goalRef, f3(s.pos), f3(goalPoint), &mesh_->filter,
                                               mesh_->path.data(), &n, NavAgentState::kMaxPath);
    if (dtStatusFailed(st) || n == 0) return false;
    s.complete = !dtStatusDetail(st, DT_PARTIAL_RESULT) && mesh_->path[static_cast<size_t>(n - 1)] == goalRef;
    Vec3 target = goalPoint;
    if (!s.complete)
        mesh_->query->closestPointOnPoly(mesh_->path[static_cast<size_t>(n - 1)], f3(goalPoint), f3(target),
                                         nullptr);
    s.corridor.reset(start, f3(s.pos));
    s.corridor.setCorridor(f3(target), mesh_->path.data(), n);
    return true;
}

// A goal that moved a little: the corridor's end walks after it over the mesh, and the corridor
// stays if that walk ends on the goal's polygon (not if a wall or a gap came between).
bool NavigationWorld::follow(NavMeshAgent& a, unsigned int goalRef, const Vec3& goalPoint) {
    NavAgentState& s = *a.state_;
    const float moved = math::distance(v3(s.corridor.getTarget()), goalPoint);
    if (s.travel + moved > std::max(kFollowBudget, kFollowShare * a.remainingDistance)) return false;
    if (!s.corridor.moveTargetPosition(f3(goalPoint), mesh_->query.get(), &mesh_->filter) ||
        s.corridor.getLastPoly() != goalRef)
        return false;
    s.travel += moved;
    return true;
}

bool NavigationWorld::plan(NavMeshAgent& a, const Vec3& goal) {
    if (!a.state_) a.state_ = std::make_unique<NavAgentState>();
    NavAgentState& s = *a.state_;
    if (!s.registered) {
        complain(a, "setDestination on an agent that is not active and enabled");
        return false;
    }
    if (!math::isFinite(goal)) {
        complain(a, "setDestination to a point that is not finite");
        return false;
    }
    if (!mesh_) {
        complain(a, "setDestination with no navigation mesh in the scene");
        return false;
    }
    sync(a);
    if (!s.placed) {
        complain(a, "setDestination on an agent that is not on the navigation mesh");
        return false;
    }
    // The same goal again: the path in hand is still the one for it.
    if (a.hasPath && s.meshVersion == version_ && goal == s.goal) return true;
    dtPolyRef ref = 0;
    Vec3 at;
    NavAgentState::Asked& asked = s.asked;
    const bool fresh = !a.hasPath;
    if (fresh && asked.valid && asked.meshVersion == version_ && asked.start == s.corridor.getFirstPoly() &&
        sameBits(asked.pos, s.pos) && sameBits(asked.goal, goal)) {
        // The very question of the last plan from no path: its answer, as the search gave it.
        ref = asked.goalRef;
        at = asked.at;
        s.travel = 0.0f;
        s.complete = asked.complete;
        s.corridor.reset(asked.start, f3(s.pos));
        s.corridor.setCorridor(asked.target, asked.path.data(), static_cast<int>(asked.path.size()));
    } else if (!snapGoal(goal, ref, at)) {
        complain(a, "setDestination to " + describe(goal) + ", which is nowhere near the navigation mesh");
        return false;
    } else if (fresh) {
        const dtPolyRef start = s.corridor.getFirstPoly();
        const Vec3 from = s.pos;
        if (!fullPlan(a, ref, at)) {
            a.pathComplete = false;
            return false;
        }
        asked.valid = true;
        asked.meshVersion = version_;
        asked.start = start;
        asked.pos = from;
        asked.goal = goal;
        asked.goalRef = ref;
        asked.at = at;
        asked.complete = s.complete;
        std::memcpy(asked.target, s.corridor.getTarget(), sizeof asked.target);
        asked.path.assign(s.corridor.getPath(), s.corridor.getPath() + s.corridor.getPathCount());
    } else if (ref == s.goalRef) {
        // Still in the same polygon (a goal that moves a little each step): the polygon path
        // stands, only its end point moves.
        Vec3 target = at;
        if (!s.complete)
            mesh_->query->closestPointOnPoly(s.corridor.getLastPoly(), f3(at), f3(target), nullptr);
        s.travel += math::distance(v3(s.corridor.getTarget()), target);
        s.corridor.moveTargetPosition(f3(target), mesh_->query.get(), &mesh_->filter);
    } else if (!(s.complete && follow(a, ref, at)) && !fullPlan(a, ref, at)) {
        a.pathComplete = false;
        return false;
    }
    s.goal = goal;
    s.goalRef = ref;
    a.destination = at;
    a.hasPath = true;
    a.pathComplete = s.complete;
    a.remainingDistance = measure(a, nullptr);
    return true;
}

bool NavigationWorld::warp(NavMeshAgent& a, const Vec3& position) {
    if (!a.state_ || !a.state_->registered) return false;
    return place(a, position);
}

void NavigationWorld::resetPath(NavMeshAgent& a) {
    if (!a.state_) return;
    clearPath(a);
    a.state_->asked.valid = false;
    a.velocity = Vec3(0.0f);
}

void NavigationWorld::findCorners(NavAgentState& s) {
    NavAgentState::Corners& c = s.corners;
    const dtPathCorridor& k = s.corridor;
    const auto n = static_cast<size_t>(k.getPathCount());
    // Bit for bit: a search on the same floats gives the same corners.
    if (c.valid && c.meshVersion == version_ && std::memcmp(c.pos, k.getPos(), sizeof c.pos) == 0 &&
        std::memcmp(c.target, k.getTarget(), sizeof c.target) == 0 && c.path.size() == n &&
        std::equal(c.path.begin(), c.path.end(), k.getPath()))
        return;
    ++cornerSearches_;
    // The turns kept describe the mesh they were found on.
    if (!c.valid || c.meshVersion != version_) c.funnel.forget();
    const uint64_t resumedBefore = c.funnel.resumed;
    c.count = c.funnel.corners(*mesh_->query, k.getPos(), k.getTarget(), k.getPath(), k.getPathCount(),
                               c.verts, c.flags, kMaxCorners);
    cornerResumes_ += c.funnel.resumed - resumedBefore;
    if (checkCorners) {
        float verts[kMaxCorners * 3];
        unsigned char flags[kMaxCorners];
        dtPolyRef polys[kMaxCorners];
        const int count =
            s.corridor.findCorners(verts, flags, polys, kMaxCorners, mesh_->query.get(), &mesh_->filter);
        if (count != c.count ||
            std::memcmp(verts, c.verts, sizeof(float) * 3 * static_cast<size_t>(count)) != 0 ||
            std::memcmp(flags, c.flags, static_cast<size_t>(count)) != 0)
            ++cornerMismatches_;
    }
    c.valid = true;
    c.meshVersion = version_;
    std::memcpy(c.pos, k.getPos(), sizeof c.pos);
    std::memcpy(c.target, k.getTarget(), sizeof c.target);
    c.path.assign(k.getPath(), k.getPath() + n);
}

float NavigationWorld::measure(NavMeshAgent& a, Vec3* steer) {
    NavAgentState& s = *a.state_;
    findCorners(s);
    const float* verts = s.corners.verts;
    const unsigned char* flags = s.corners.flags;
    const int n = s.corners.count;
    float length = 0.0f;
    Vec3 prev = s.pos;
    for (int i = 0; i < n; ++i) {
        const Vec3 c = v3(verts + 3 * i);
        length += math::distance(prev, c);
        prev = c;
    }
    if (n == kMaxCorners && !(flags[n - 1] & DT_STRAIGHTPATH_END))
        length += math::distance(prev, v3(s.corridor.getTarget()));
    if (steer) *steer = n > 0 ? v3(verts) : v3(s.corridor.getTarget());
    return length;
}

void NavigationWorld::stepAgent(NavMeshAgent& a, float dt) {
    NavAgentState& s = *a.state_;
    sync(a);
    if (!s.placed || !a.hasPath) {
        a.velocity = Vec3(0.0f);
        s.desired = Vec3(0.0f);
        return;
    }
    // Short of the path's end the agent aims a hair inside its stopping distance, so that once
    // stopped the remaining distance is within it, exactly as game code tests it.
    const float stopAt = std::max(0.0f, a.stoppingDistance);
    const float aimInside = stopAt > 0.0f ? std::min(kArrived, stopAt) : 0.0f;
    const auto arrived = [&] {
        return stopAt > 0.0f ? a.remainingDistance <= stopAt : a.remainingDistance <= kArrived;
    };
    const auto arrive = [&] {
        a.velocity = Vec3(0.0f);
        s.desired = Vec3(0.0f);
        if (a.remainingDistance <= kArrived) clearPath(a);
    };
    Vec3 steer;
    a.remainingDistance = measure(a, &steer);
    if (arrived()) return arrive();
    if (a.isStopped || !(a.speed > 0.0f) || !std::isfinite(a.speed)) {
        a.velocity = Vec3(0.0f);
        s.desired = Vec3(0.0f);
        return;
    }

    Vec3 dir = flat(steer - s.pos);
    if (math::sqrMagnitude(dir) < 1e-12f) dir = flat(v3(s.corridor.getTarget()) - s.pos);
    dir = math::normalized(dir);
    const float accel = std::max(0.0f, a.acceleration);
    const float toStop = a.remainingDistance - stopAt + aimInside;
    // Brakes in time to stand still at the stop point.
    const float want = std::min(a.speed, std::sqrt(2.0f * accel * toStop));
    s.desired = dir * want;
    gatherNear(a.gameObject(), s.pos);
    const Vec3 aim = a.obstacleAvoidance ? avoid(a, s.desired, want) : s.desired;
    const Vec3 vel = math::moveTowards(flat(a.velocity), aim, accel * dt);
    Vec3 stepBy = vel * dt;
    const float len = math::magnitude(stepBy);
    if (len > toStop) stepBy *= toStop / len;

    const Vec3 from = s.pos;
    const GameObject& self = a.gameObject();
    const Vec3 to = holdOutside(self, from, from + stepBy);
    s.corridor.movePosition(f3(to), mesh_->query.get(), &mesh_->filter);
    Vec3 now = v3(s.corridor.getPos());
    if (insideBlocker(self, now) && !insideBlocker(self, from)) {
        // Sliding along the mesh edge took it into an obstacle: it stays where it was.
        s.corridor.movePosition(f3(from), mesh_->query.get(), &mesh_->filter);
        now = v3(s.corridor.getPos());
    }
    s.pos = now;
    const Vec3 moved = now - from;
    a.velocity = math::magnitude(moved) > kStill ? moved / dt : Vec3(0.0f);
    a.remainingDistance = measure(a, nullptr);
    if (arrived()) arrive();
    writeTransform(a, flat(moved), dt);
}

Vec3 NavigationWorld::avoid(NavMeshAgent& a, const Vec3& desired, float maxSpeed) {
    NavAgentState& s = *a.state_;
    dtObstacleAvoidanceQuery& q = *mesh_->avoidance;
    q.reset();
    const float r = settings_.agentRadius;
    const float h = settings_.agentHeight;
    const float range = kAvoidRange * r;

    std::vector<Neighbour>& near = mesh_->near;
    near.clear();
    const std::vector<NavMeshAgent*>& agents = mesh_->stepping;
    for (size_t i = 0; i < agents.size(); ++i) {
        NavMeshAgent* b = agents[i];
        if (!b || b == &a || !b->state_->placed) continue;
        const Vec3 d = b->state_->pos - s.pos;
        const float d2 = d.x * d.x + d.z * d.z;
        if (std::abs(d.y) < h && d2 < range * range) near.push_back({d2, i, b});
    }
    std::sort(near.begin(), near.end(), [](const Neighbour& x, const Neighbour& y) {
        return x.d2 != y.d2 ? x.d2 < y.d2 : x.order < y.order;
    });
    if (near.size() > kMaxNeighbours) near.resize(kMaxNeighbours);
    for (const Neighbour& n : near) {
        const Vec3 v = flat(n.agent->velocity);
        q.addCircle(f3(n.agent->state_->pos), r, f3(v), f3(n.agent->state_->desired));
    }
    const Vec3 zero(0.0f);
    int walls = 0;  // the blockers' sides, those out of the sampler's reach included
    const auto wall = [&](const float* from, const float* to) {
        if (sampleReaches(f3(s.pos), from, to, maxSpeed)) q.addSegment(from, to);
    };
    for (const uint32_t i : near_) {
        const Blocker& k = blockers_[i];
        if (k.owner == &a.gameObject() || !k.overlapsHeight(s.pos.y, h)) continue;
        if (math::magnitude(flat(k.center - s.pos)) > range + k.avoidReach) continue;
        if (k.cylinder) {
            const Vec3 c{k.center.x, s.pos.y, k.center.z};
            q.addCircle(f3(c), k.half.x, f3(zero), f3(zero));
            continue;
        }
        // The box grown by the agent radius: segments are tested against the agent's centre.
        const float ex = k.half.x + r, ez = k.half.z + r;
        const Vec3 corners[4] = {k.toWorld({-ex, 0, -ez}, s.pos.y), k.toWorld({ex, 0, -ez}, s.pos.y),
                                 k.toWorld({ex, 0, ez}, s.pos.y), k.toWorld({-ex, 0, ez}, s.pos.y)};
        for (int i = 0; i < 4; ++i) wall(f3(corners[i]), f3(corners[(i + 1) % 4]));
        walls += 4;
    }
    // Nothing to steer round: walk as planned (the velocity samples are coarser than the plan).
    if (q.getObstacleCircleCount() == 0 && walls == 0) return desired;

    const auto onMesh = [&] {
        if (!s.boundaryChecked || s.boundaryCheckedAt != version_) {
            s.boundaryOnMesh = s.boundary.isValid(mesh_->query.get(), &mesh_->filter);
            s.boundaryChecked = true;
            s.boundaryCheckedAt = version_;
        }
        return s.boundaryOnMesh;
    };
    if (!s.boundaryValid || dtVdist2DSqr(f3(s.pos), s.boundary.getCenter()) > 0.0625f * range * range ||
        !onMesh()) {
        s.boundary.update(s.corridor.getFirstPoly(), f3(s.pos), range, mesh_->query.get(), &mesh_->filter);
        s.boundaryValid = true;
        s.boundaryChecked = false;
    }
    for (int i = 0; i < s.boundary.getSegmentCount(); ++i) {
        const float* seg = s.boundary.getSegment(i);
        if (dtTriArea2D(f3(s.pos), seg, seg + 3) < 0.0f) continue;
        wall(seg, seg + 3);
    }
    const Vec3 vel = flat(a.velocity);
    Vec3 out(0.0f);
    const dtObstacleAvoidanceParams params = avoidanceParams();
    q.sampleVelocityAdaptive(f3(s.pos), r, maxSpeed, f3(vel), f3(desired), f3(out), &params);
    return flat(out);
}

void NavigationWorld::writeTransform(NavMeshAgent& a, const Vec3& facing, float dt) {
    NavAgentState& s = *a.state_;
    Transform& t = a.transform();
    if (a.updateRotation && dt > 0.0f && a.angularSpeed > 0.0f && math::sqrMagnitude(facing) > 1e-12f) {
        const Quat turned = math::rotateTowards(t.rotation(), math::lookRotation(math::normalized(facing)),
                                                a.angularSpeed * dt);
        t.setPositionAndRotation(s.pos, turned);
    } else {
        t.setPosition(s.pos);
    }
    s.written = t.position();
    s.stamp = t.worldStamp();
}

void NavigationWorld::physicsStep(float dt) {
    if (!mesh_) return;
    syncObstacles();
    mesh_->stepping.clear();
    for (const auto& r : agents_) mesh_->stepping.push_back(r.get());
    for (NavMeshAgent* a : mesh_->stepping)
        if (a) stepAgent(*a, dt);
}

}  // namespace engine
