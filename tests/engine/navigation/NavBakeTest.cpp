/*
 * Checks how navigation layers are obtained on load: kept from an earlier load, read from a baked
 * file, or built from the scene's geometry. The tests tell these apart by the counters layerBuilds
 * and bakesUsed, and by the logs. Most scenes come from one room whose wall can be shifted, so a
 * change of wallX is a change of geometry. A bake is made in one world and put as a file into
 * another before its scene loads. Walks in both worlds are then compared for exact equality.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "NavScenes.h"
#include "engine/navigation/Navigation.h"
#include "support/Fixture.h"

using engine::NavigationWorld;
using engine::Vec3;
using navtest::agent;
using navtest::floorBox;
using navtest::scene;
using navtest::wall;

namespace {

// A room with a wall across it, a gap at one end; the agent has to go round.
std::string navBakeRoom(float wallX) {
    // The wall is 1 thick and runs from z -10 to 6, which leaves the gap at z 6 to 10. With wallX
    // 2 it fills x 2 to 3, so the walker at x -6 and its goal at x 6 are on opposite sides for
    // both values used here, 0 and 2.
    return scene({floorBox("Floor", -10, 10, -10, 10), wall("Wall", wallX, wallX + 1, -10, 6),
                  agent("Walker", {-6, 0, -6})});
}

NavigationWorld& navBakeWorld(fixture::World& w) {
    return *w.engine.module<NavigationWorld>();
}

// Where the walker is after a walk round the wall: equal layers give it the same steps, bit for bit.
Vec3 navBakeWalk(fixture::World& w) {
    auto walker = w.find("Walker")->get<engine::NavMeshAgent>();
    walker->setDestination({6, 0, -6});
    w.runSeconds(3.0);
    return w.find("Walker")->transform().position();
}

// Bakes in a world of its own, so the caller's counters and kept layers are untouched. A failed
// bake is recorded by EXPECT and gives an empty string, because ASSERT can't be used in a function
// that returns a value.
std::string navBakeOf(const std::string& sceneJson) {
    fixture::World w;
    w.load(sceneJson);
    const auto bytes = navBakeWorld(w).bake();
    EXPECT_TRUE(bytes.has_value());
    return bytes.value_or("");
}

}  // namespace

TEST(NavBake, TheLayersOfAGeometryAreKeptAcrossLoadsAndAMovedWallBuildsAgain) {
    fixture::World w;
    w.load(navBakeRoom(0));
    NavigationWorld& nav = navBakeWorld(w);
    const int polygons = nav.polygonCount();
    EXPECT_EQ(nav.layerBuilds(), 1u);
    w.load(navBakeRoom(0));
    EXPECT_EQ(nav.layerBuilds(), 1u);
    EXPECT_EQ(nav.polygonCount(), polygons);
    w.load(navBakeRoom(2));
    EXPECT_EQ(nav.layerBuilds(), 2u);
    // A wall moved in play (not in the file) is other geometry too.
    w.find("Wall")->transform().setPosition({-3, 1, -2});
    // The move happens after the load, so the rebuild is asked for explicitly before the count is
    // read.
    nav.rebuild();
    EXPECT_EQ(nav.layerBuilds(), 3u);
    // Returning to the first geometry after two others still builds nothing, so more than the
    // latest layers are kept.
    w.load(navBakeRoom(0));
    EXPECT_EQ(nav.layerBuilds(), 3u);
    EXPECT_EQ(nav.bakesUsed(), 0u);
    EXPECT_TRUE(w.logs().empty());
}

TEST(NavBake, AMatchingBakeIsUsedAndWalksAsTheBuiltMesh) {
    fixture::World built;
    built.load(navBakeRoom(0));
    const int polygons = navBakeWorld(built).polygonCount();
    const Vec3 walked = navBakeWalk(built);

    fixture::World baked;
    // The file must be in place before the load, under the path for "Test", the name a load
    // without a second argument goes by.
    baked.put(NavigationWorld::bakePath("Test"), navBakeOf(navBakeRoom(0)));
    baked.load(navBakeRoom(0));
    NavigationWorld& nav = navBakeWorld(baked);
    EXPECT_EQ(nav.layerBuilds(), 0u);
    EXPECT_EQ(nav.bakesUsed(), 1u);
    EXPECT_EQ(nav.polygonCount(), polygons);
    const Vec3 bakedWalk = navBakeWalk(baked);
    EXPECT_EQ(bakedWalk, walked);
    EXPECT_TRUE(baked.logs().empty());
    // Another scene's name reads another file.
    baked.load(navBakeRoom(0), "Other");
    EXPECT_EQ(nav.bakesUsed(), 1u);

    // With bakes unread and nothing kept, a load builds from the geometry.
    nav.readBakes = false;
    // Both steps are needed: readBakes alone would still let the load take the kept layers, and
    // then no build would be counted.
    nav.forgetKept();
    baked.load(navBakeRoom(0));
    EXPECT_EQ(nav.bakesUsed(), 1u);
    EXPECT_EQ(nav.layerBuilds(), 1u);
}

// A stale bake is intact but made for other geometry (wall at x 0, scene at x 2). Unlike a damaged
// one, it is passed over without a log line.
TEST(NavBake, ABakeOfAWallSinceMovedIsStaleAndQuietlyBuiltAgain) {
    fixture::World fresh;
    fresh.load(navBakeRoom(2));
    const Vec3 walked = navBakeWalk(fresh);

    fixture::World w;
    w.put(NavigationWorld::bakePath("Test"), navBakeOf(navBakeRoom(0)));
    w.load(navBakeRoom(2));
    NavigationWorld& nav = navBakeWorld(w);
    EXPECT_EQ(nav.bakesUsed(), 0u);
    EXPECT_EQ(nav.layerBuilds(), 1u);
    EXPECT_EQ(navBakeWalk(w), walked);
    EXPECT_TRUE(w.logs().empty());
}

TEST(NavBake, ADamagedBakeIsRefusedByNameAndTheMeshBuiltFromTheGeometry) {
    const std::string good = navBakeOf(navBakeRoom(0));
    // Guarantees that the cuts and the index 8 below fall inside the data, and that half of it is
    // still longer than the 12 bytes of the header case.
    ASSERT_GT(good.size(), 200u);
    std::string flipped = good;
    flipped[flipped.size() / 2] = static_cast<char>(flipped[flipped.size() / 2] ^ 0x10);
    std::string version = good;
    // This byte belongs to the format number. The expected reason is "format 99" and not a
    // checksum mismatch, so the format has to be judged first.
    version[8] = 99;
    struct Case {
        const char* what;
        std::string bytes;
        const char* why;
    };
    const Case cases[] = {
        {"empty", "", "not a navigation bake"},
        {"text", "{\"not\": \"a bake\"}", "not a navigation bake"},
        {"the header alone", good.substr(0, 12), "truncated"},
        {"cut in half", good.substr(0, good.size() / 2), "checksum mismatch"},
        {"its last byte gone", good.substr(0, good.size() - 1), "checksum mismatch"},
        {"a byte flipped", flipped, "checksum mismatch"},
        {"another format", version, "format 99"},
        {"bytes after it", good + "x", "checksum mismatch"},
    };
    fixture::World fresh;
    fresh.load(navBakeRoom(0));
    const Vec3 walked = navBakeWalk(fresh);
    // A new world for each case starts the counters at zero and the logs empty, so one case can't
    // satisfy the checks of the next.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fixture::World w;
        w.put(NavigationWorld::bakePath("Test"), c.bytes);
        w.load(navBakeRoom(0));
        NavigationWorld& nav = navBakeWorld(w);
        EXPECT_EQ(nav.bakesUsed(), 0u);
        EXPECT_EQ(nav.layerBuilds(), 1u);
        EXPECT_TRUE(w.logged("navigation: navigation/Test.nav is refused ("))
            << testing::PrintToString(w.logs());
        EXPECT_TRUE(w.logged(c.why)) << testing::PrintToString(w.logs());
        EXPECT_TRUE(w.logged("building the mesh from the scene's geometry"));
        EXPECT_EQ(navBakeWalk(w), walked);
    }
}

// The spoilt bake is written out again by writeNavBake, so its bytes are consistent and the reader
// gets past the checksum to the checks on the layers and tiles themselves.
TEST(NavBake, ReadingRefusesLayersThatDoNotFitTheirGrid) {
    const auto bake = engine::readNavBake(navBakeOf(navBakeRoom(0)), nullptr);
    ASSERT_TRUE(bake.has_value());
    // The cases index layers[0] and tiles[0] and call back(), which need at least one element.
    ASSERT_FALSE(bake->layers.empty());
    ASSERT_FALSE(bake->tiles.empty());
    struct Case {
        const char* what;
        void (*spoil)(engine::NavBake&);
        const char* why;
    };
    const Case cases[] = {
        {"a layer cut short", [](engine::NavBake& b) { b.layers[0].pop_back(); }, "layer 0 is malformed"},
        {"a tile outside the grid", [](engine::NavBake& b) { b.tilesX = 0; }, "tile grid is out of range"},
        {"layers wider than the tiles", [](engine::NavBake& b) { b.tileCells -= 1; }, "layer 0 is malformed"},
        {"an empty layer", [](engine::NavBake& b) { b.layers.back().clear(); }, "is malformed"},
        {"a tile cut short", [](engine::NavBake& b) { b.tiles[0].pop_back(); }, "tile 0 is malformed"},
        {"a tile outside the grid", [](engine::NavBake& b) { b.tilesZ = 1; }, "is malformed"},
        {"more tiles than layers",
         [](engine::NavBake& b) { b.tiles.resize(b.layers.size() + 1, b.tiles[0]); },
         "more tiles than layers"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Spoils a copy, so each case starts from the good bake and shows the effect of one
        // change.
        engine::NavBake spoilt = *bake;
        c.spoil(spoilt);
        std::string why;
        EXPECT_FALSE(engine::readNavBake(engine::writeNavBake(spoilt), &why));
        EXPECT_NE(why.find(c.why), std::string::npos) << why;
    }
    // The same round trip without spoiling must succeed and give back equal key, layers and tiles;
    // otherwise the refusals above could come from the writer rather than from the changes.
    std::string why;
    const auto again = engine::readNavBake(engine::writeNavBake(*bake), &why);
    ASSERT_TRUE(again.has_value()) << why;
    EXPECT_EQ(again->key, bake->key);
    EXPECT_EQ(again->layers, bake->layers);
    EXPECT_EQ(again->tiles, bake->tiles);
}
