#pragma once
// The Recast half of the nav-mesh build: scene settings, the static geometry, and the
// rasterised tile layers that the tile cache turns into nav-mesh tiles (and again whenever an
// obstacle carves). Internal to the navigation module.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <DetourTileCacheBuilder.h>

#include "engine/content/Json.h"
#include "engine/math/Math.h"

namespace engine {

class Engine;

// The scene file's "settings": {"navigation": {...}}; lengths in metres, slope in degrees.
struct NavBuildSettings {
    float agentRadius = 0.5f;
    float agentHeight = 2.0f;
    float agentClimb = 0.4f;
    float agentSlope = 45.0f;
    float cellSize = 0.0f;    // 0: a third of the agent radius
    float cellHeight = 0.0f;  // 0: half the cell size
    int tileSize = 64;        // cells along a tile's side

    float cs() const { return cellSize > 0 ? cellSize : agentRadius / 3.0f; }
    float ch() const { return cellHeight > 0 ? cellHeight : cs() * 0.5f; }
};

// Reads the "navigation" object; a bad entry is logged (naming `where` and the key) and keeps
// its default.
NavBuildSettings readNavSettings(const Json& navigation, const std::string& where);

// World-space triangles of the nav-mesh input.
struct NavGeometry {
    std::vector<float> verts;  // x, y, z a vertex
    std::vector<int> tris;     // three vertex indices a triangle
    Vec3 bmin{0.0f}, bmax{0.0f};
    bool empty() const { return tris.empty(); }
};

// The enabled, non-trigger colliders on active static objects that no rigid body carries.
NavGeometry collectStaticGeometry(const Engine& e);

// One compressed tile-cache layer, owned until handed to the tile cache.
class TileLayerData {
public:
    TileLayerData() = default;
    TileLayerData(unsigned char* data, int size) : data_(data), size_(size) {}
    TileLayerData(TileLayerData&& o) noexcept : data_(o.data_), size_(o.size_) { o.data_ = nullptr; }
    TileLayerData& operator=(TileLayerData&& o) noexcept;
    ~TileLayerData();
    unsigned char* release() {
        unsigned char* d = data_;
        data_ = nullptr;
        return d;
    }
    int size() const { return size_; }
    const unsigned char* data() const { return data_; }

private:
    unsigned char* data_ = nullptr;
    int size_ = 0;
};

struct NavTileGrid {
    Vec3 origin{0.0f};  // the geometry's lower corner
    int tilesX = 0, tilesZ = 0;
    int tileCells = 0;  // cells along a tile's side
    float tileWorldSize = 0.0f;
    std::vector<TileLayerData> layers;
};

// The tile cache's compressor: layers are small enough to keep as they are.
struct PlainCopyCompressor : dtTileCacheCompressor {
    int maxCompressedSize(const int bufferSize) override { return bufferSize; }
    dtStatus compress(const unsigned char* buffer, const int bufferSize, unsigned char* compressed,
                      const int maxCompressedSize, int* compressedSize) override;
    dtStatus decompress(const unsigned char* compressed, const int compressedSize, unsigned char* buffer,
                        const int maxBufferSize, int* bufferSize) override;
};

// Rasterises every tile's walkable layers. Empty geometry gives an empty grid.
NavTileGrid buildTileLayers(const NavGeometry& g, const NavBuildSettings& s, dtTileCacheCompressor& comp);

// Everything buildTileLayers reads, hashed: the settings as the build takes them and every vertex
// and triangle bit for bit. Equal keys give equal layers.
uint64_t navBuildKey(const NavGeometry& g, const NavBuildSettings& s);

// The layers of one build as plain bytes, so that they outlive the tile cache they go into: kept
// for the next load of the same geometry and written to a file with the content.
struct NavBake {
    uint64_t key = 0;
    Vec3 origin{0.0f};
    int tilesX = 0, tilesZ = 0;
    int tileCells = 0;
    float tileWorldSize = 0.0f;
    std::vector<std::vector<unsigned char>> layers;
    // The nav-mesh tiles the layers made before any obstacle carved, in the order they were added
    // to a fresh mesh (so that, added again in that order, they give the same mesh); empty until
    // a mesh was made from the layers.
    std::vector<std::vector<unsigned char>> tiles;
};

NavBake bakeOf(uint64_t key, const NavTileGrid& grid);
// A grid of fresh copies of the layers, for a tile cache to take over.
NavTileGrid gridOf(const NavBake& bake);

std::string writeNavBake(const NavBake& bake);
// The bake in `bytes`, or none with what is wrong in `why` (truncated, damaged, another format).
std::optional<NavBake> readNavBake(std::string_view bytes, std::string* why);

}  // namespace engine
