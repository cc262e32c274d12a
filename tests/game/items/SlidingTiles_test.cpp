// The sliding-tile board: taps from the main camera, the side triggers that keep each tile's free
// sides, the slide towards the first free side, and taps that come before the physics has caught up.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/content/Json.h"
#include "engine/input/Input.h"
#include "engine/math/Math.h"
#include "game/items/plattaflyttas.h"
#include "support/Fixture.h"

namespace {

using engine::Json;
using engine::Vec3;
using Cell = std::pair<int, int>;  // column 0..2 (x), row 0..2 (z)

constexpr float kCell = 0.5f;
const std::set<Cell> kOneGap{{2, 1}};  // the middle of the right-hand column
const Vec3 kCameraAt{0, 4, 0};

Vec3 cellCentre(Cell c) {
    return {(c.first - 1) * kCell, 0, (c.second - 1) * kCell};
}
std::string tileName(Cell c) {
    return "T" + std::to_string(c.first) + std::to_string(c.second);
}

Json sideTrigger(const char* type, const char* field, const std::string& tile, Vec3 at) {
    return {{"name", std::string(type) + "Zone"},
            {"layer", 2},  // the tap ray passes through
            {"position", {at.x, at.y, at.z}},
            {"components",
             {{{"type", "BoxCollider"}, {"isTrigger", true}, {"size", {0.2, 0.1, 0.2}}},
              {{"type", type}, {field, "@Board/" + tile}}}}};
}

// A 3 x 3 board on the ground, seen from above, with a rim of fixed "platta" pieces; every cell
// but the gaps holds a tile. Every flag starts set: the first physics step clears the sides that
// something fills.
std::string boardScene(const std::set<Cell>& gaps, bool rim = true, float cameraHeight = kCameraAt.y) {
    Json tiles = Json::array();
    for (int x = 0; x < 3; ++x)
        for (int z = 0; z < 3; ++z) {
            if (gaps.count({x, z})) continue;
            const std::string name = tileName({x, z});
            const Vec3 p = cellCentre({x, z});
            tiles.push_back({{"name", name},
                             {"tag", "platta"},
                             {"position", {p.x, p.y, p.z}},
                             {"components",
                              {{{"type", "BoxCollider"}, {"size", {0.45, 0.1, 0.45}}},
                               {{"type", "Rigidbody"}, {"isKinematic", true}, {"useGravity", false}},
                               {{"type", "plattaflyttas"},
                                {"Upp", true},
                                {"H", true},
                                {"Ner", true},
                                {"V", true},
                                {"flyttaPlatta", "tileSlide"}}}},
                             {"children",
                              {sideTrigger("TriggerU", "plattaU", name, {0, 0, -kCell}),
                               sideTrigger("TriggerH", "plattaH", name, {-kCell, 0, 0}),
                               sideTrigger("TriggerN", "plattaN", name, {0, 0, kCell}),
                               sideTrigger("TriggerV", "plattaV", name, {kCell, 0, 0})}}});
        }
    if (rim) {
        const std::pair<Vec3, Vec3> pieces[] = {{{0, 0, -1}, {1.6f, 0.1f, 0.45f}},
                                                {{0, 0, 1}, {1.6f, 0.1f, 0.45f}},
                                                {{-1, 0, 0}, {0.45f, 0.1f, 1.6f}},
                                                {{1, 0, 0}, {0.45f, 0.1f, 1.6f}}};
        int i = 0;
        for (const auto& [at, size] : pieces)
            tiles.push_back(
                {{"name", "Rim" + std::to_string(i++)},
                 {"tag", "platta"},
                 {"layer", 2},
                 {"position", {at.x, at.y, at.z}},
                 {"components", {{{"type", "BoxCollider"}, {"size", {size.x, size.y, size.z}}}}}});
    }
    Json objects = Json::array();
    objects.push_back({{"name", "Main Camera"},
                       {"tag", "MainCamera"},
                       {"position", {kCameraAt.x, cameraHeight, kCameraAt.z}},
                       {"rotation", {90, 0, 0}},
                       {"components", {{{"type", "Camera"}}, {{"type", "movePlatta"}}}}});
    objects.push_back({{"name", "Board"}, {"children", tiles}});
    objects.push_back({{"name", "Table"},
                       {"position", {0, -0.5, 0}},
                       {"components", {{{"type", "BoxCollider"}, {"size", {4, 0.5, 4}}}}}});
    return Json{{"objects", objects}}.dump();
}

struct Board {
    fixture::World w;
    explicit Board(const std::set<Cell>& gaps, bool rim = true, float cameraHeight = kCameraAt.y) {
        w.put("assets.json", R"({"sounds": {"tileSlide": {"length": 0.3}}})");
        w.load(boardScene(gaps, rim, cameraHeight));
        w.runFrames(3);  // the triggers report
    }
    engine::InputModule& input() const { return *w.engine.module<engine::InputModule>(); }
    plattaflyttas& tile(Cell c) const { return *w.find("Board/" + tileName(c))->get<plattaflyttas>(); }
    // Where the tile that started in `c` now lies, in cells.
    Cell at(Cell start) const {
        const Vec3 p = w.find("Board/" + tileName(start))->transform().localPosition();
        return {static_cast<int>(std::lround(p.x / kCell)) + 1,
                static_cast<int>(std::lround(p.z / kCell)) + 1};
    }
    // The screen point over a cell, as the camera looking straight down sees it.
    engine::Vec2 screenPoint(Cell c) const {
        const auto cam = w.find("Main Camera");
        const Vec3 local =
            glm::inverse(cam->transform().rotation()) * (cellCentre(c) - cam->transform().position());
        const engine::Vec2 screen = input().screenSize();
        const float tanHalf = std::tan(30.0f * engine::math::kDeg2Rad);
        return {(local.x / local.z / (tanHalf * screen.x / screen.y) + 1) * 0.5f * screen.x,
                (local.y / local.z / tanHalf + 1) * 0.5f * screen.y};
    }
    // Fingers down on these cells in one frame, up in the next.
    void tap(std::vector<Cell> cells) {
        std::vector<int> fingers;
        for (Cell c : cells) fingers.push_back(input().fingerDown(screenPoint(c)));
        w.runFrames(1);
        for (int f : fingers) input().fingerUp(f);
        w.runFrames(1);
    }
    size_t slides() const { return w.engine.trace().of("sound", "tileSlide").size(); }
    std::string freeSides(Cell start) const {
        const plattaflyttas& t = tile(start);
        return std::string(t.Upp ? "U" : "") + (t.H ? "H" : "") + (t.Ner ? "N" : "") + (t.V ? "V" : "");
    }
};

TEST(SlidingTiles, TheTriggersLeaveFreeOnlyTheSidesTowardsTheGap) {
    Board b(kOneGap);
    EXPECT_EQ(b.freeSides({1, 1}), "V");
    EXPECT_EQ(b.freeSides({2, 0}), "N");
    EXPECT_EQ(b.freeSides({2, 2}), "U");
    EXPECT_EQ(b.freeSides({0, 0}), "");
    EXPECT_EQ(b.freeSides({1, 0}), "");
}

TEST(SlidingTiles, ATapSlidesTheTileIntoTheGapAndTheFlagsFollow) {
    Board b(kOneGap);
    b.tap({{1, 1}});
    EXPECT_EQ(b.at({1, 1}), Cell(2, 1));
    EXPECT_EQ(b.slides(), 1u);
    EXPECT_TRUE(b.w.logged("Moving platta"));
    b.w.runFrames(2);
    // Its side triggers left one neighbour and reached the next in the same step: still filled.
    EXPECT_EQ(b.freeSides({1, 1}), "H");
    EXPECT_EQ(b.freeSides({2, 0}), "");
    EXPECT_EQ(b.freeSides({2, 2}), "");
    EXPECT_EQ(b.freeSides({0, 1}), "V");
    EXPECT_EQ(b.freeSides({1, 0}), "N");
    EXPECT_EQ(b.freeSides({1, 2}), "U");

    b.tap({{1, 0}});
    EXPECT_EQ(b.at({1, 0}), Cell(1, 1));
    b.w.runFrames(2);
    EXPECT_EQ(b.freeSides({0, 0}), "V");
    EXPECT_EQ(b.freeSides({2, 0}), "H");
}

TEST(SlidingTiles, ATileWithSeveralFreeSidesTakesTheFirstOfUpRightDownLeft) {
    struct Case {
        bool Upp, H, Ner, V;
        Vec3 moved;
    };
    const Case cases[] = {{true, true, true, true, {0, 0, -kCell}},
                          {false, true, true, true, {-kCell, 0, 0}},
                          {false, false, true, true, {0, 0, kCell}},
                          {false, false, false, true, {kCell, 0, 0}},
                          {false, false, false, false, {0, 0, 0}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.Upp << c.H << c.Ner << c.V);
        // A lone tile without a rim: nothing fills its sides, so they stay as set.
        fixture::World w;
        w.put("assets.json", R"({"sounds": {"tileSlide": {"length": 0.3}}})");
        w.load(R"({"objects": [{"name": "Board", "position": [1, 0, 1], "children": [
          {"name": "Tile", "tag": "platta", "components": [{"type": "plattaflyttas",
             "flyttaPlatta": "tileSlide"}]}]}]})");
        auto tile = w.find("Board/Tile")->get<plattaflyttas>();
        tile->Upp = c.Upp, tile->H = c.H, tile->Ner = c.Ner, tile->V = c.V;
        tile->MovePlatta();
        EXPECT_EQ(tile->transform().localPosition(), c.moved);
        const auto sounds = w.engine.trace().of("sound", "tileSlide");
        ASSERT_EQ(sounds.size(), c.moved == Vec3(0.0f) ? 0u : 1u);
    }
}

TEST(SlidingTiles, AHeldTouchMovesTheTileOnce) {
    Board b(kOneGap);
    const int finger = b.input().fingerDown(b.screenPoint({1, 1}));
    b.w.runFrames(10);
    EXPECT_EQ(b.freeSides({1, 1}), "H") << "its way back is free";
    // The finger stays down and follows the tile onto its new cell.
    b.input().fingerMove(finger, b.screenPoint({2, 1}));
    b.w.runFrames(10);
    b.input().fingerUp(finger);
    b.w.runFrames(1);
    EXPECT_EQ(b.at({1, 1}), Cell(2, 1));
    EXPECT_EQ(b.slides(), 1u);
}

TEST(SlidingTiles, ATileWithNoFreeSideNeitherMovesNorSounds) {
    Board b(kOneGap);
    b.tap({{0, 0}});
    EXPECT_EQ(b.at({0, 0}), Cell(0, 0));
    EXPECT_EQ(b.slides(), 0u);
    EXPECT_EQ(b.w.logs(), std::vector<std::string>{"Moving platta"});
}

TEST(SlidingTiles, ATapThroughTheGapOnWhatLiesBehindDoesNothing) {
    Board b(kOneGap);
    b.tap({{2, 1}});  // the table under the board
    EXPECT_EQ(b.slides(), 0u);
    EXPECT_TRUE(b.w.logs().empty());
}

TEST(SlidingTiles, OnlyATileWithinReachOfTheCameraMoves) {
    Board b(kOneGap, true, 8.5f);
    b.tap({{1, 1}});
    EXPECT_EQ(b.at({1, 1}), Cell(1, 1));
    EXPECT_FALSE(b.w.logged("Moving platta"));
}

// Taps before the triggers have reported: two fingers in a frame, or a stopped clock.
struct TapCase {
    const char* name;
    std::set<Cell> gaps;
    std::vector<std::vector<Cell>> frames;     // the fingers of each tap, a tap per frame pair
    float timeScale;                           // during the taps
    std::vector<std::pair<Cell, Cell>> after;  // tile start, where it ends
};

class SlidingTileTaps : public ::testing::TestWithParam<TapCase> {};

TEST_P(SlidingTileTaps, UseOnlyWhatTheLastStepKnew) {
    const TapCase& c = GetParam();
    Board b(c.gaps);
    b.w.engine.setTimeScale(c.timeScale);
    for (const auto& fingers : c.frames) b.tap(fingers);
    for (const auto& [start, end] : c.after) EXPECT_EQ(b.at(start), end) << tileName(start);
    std::set<Cell> taken;
    for (int x = 0; x < 3; ++x)
        for (int z = 0; z < 3; ++z)
            if (!c.gaps.count({x, z})) {
                EXPECT_TRUE(taken.insert(b.at({x, z})).second) << "two tiles in one cell";
            }
}

INSTANTIATE_TEST_SUITE_P(
    SlidingTiles, SlidingTileTaps,
    ::testing::Values(
        // The second finger finds the tile where it just went, with its old free side still set: it
        // must not slide on into the rim.
        TapCase{"TwoFingersFollowOneTile", {{2, 1}}, {{{1, 1}, {2, 1}}}, 1.0f, {{{1, 1}, {2, 1}}}},
        // Both were next to the one gap: the first finger's tile takes it.
        TapCase{
            "TwoTilesIntoOneGap", {{2, 1}}, {{{1, 1}, {2, 0}}}, 1.0f, {{{1, 1}, {2, 1}}, {{2, 0}, {2, 0}}}},
        TapCase{"TheClockStopped",
                {{2, 1}},
                {{{1, 1}}, {{2, 1}}, {{2, 0}}, {{2, 2}}},
                0.0f,
                {{{1, 1}, {2, 1}}, {{2, 0}, {2, 0}}, {{2, 2}, {2, 2}}}},
        // Different gaps: both fingers' tiles move.
        TapCase{"TwoFingersTwoGaps",
                {{2, 0}, {0, 2}},
                {{{1, 0}, {0, 1}}},
                1.0f,
                {{{1, 0}, {2, 0}}, {{0, 1}, {0, 2}}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SlidingTiles, OnceAStepHasRunTheMovedTileMovesAgain) {
    Board b(kOneGap);
    b.w.engine.setTimeScale(0);
    b.tap({{1, 1}});
    b.tap({{2, 1}});
    EXPECT_EQ(b.at({1, 1}), Cell(2, 1));
    b.w.engine.setTimeScale(1);
    b.w.runFrames(2);
    b.tap({{2, 1}});
    EXPECT_EQ(b.at({1, 1}), Cell(1, 1)) << "back into the cell it left";
    EXPECT_EQ(b.slides(), 2u);
}

}  // namespace
