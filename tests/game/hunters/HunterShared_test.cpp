// The rules both hunters share: the waypoint lottery, the follow and sight tables, the face-turn.
#include <gtest/gtest.h>

#include <cmath>

#include "game/hunters/HunterBlackboard.h"
#include "game/hunters/HunterSight.h"
#include "support/Fixture.h"

namespace {

// Checks the rules shared by the hunters, first as plain tables and then on a live transform. The
// table tests pass a row's input straight to a game function and stream it into the failure
// message, so a bad row can be told apart. The face-turn tests act on one object in a fixture
// world, where a later call starts from the rotation the earlier one left.
struct LotteryCase {
    float number;
    int waypoints;
    int picked;
};

TEST(WaypointLottery, NumbersTwoKMinusOneAndTwoKPickWaypointK) {
    // Waypoint k answers to 2k-1 and 2k, so 13 and 14 both pick 7. Zero means no waypoint: with 9
    // waypoints, 19 would need a tenth, and 13.5 is no whole number.
    const LotteryCase cases[] = {
        {1, 16, 1},  {2, 16, 1},   {3, 16, 2},   {13, 16, 7},    {14, 16, 7}, {15, 16, 8},
        {16, 16, 8}, {31, 16, 16}, {32, 16, 16}, {17, 9, 9},     {18, 9, 9},  {19, 9, 0},
        {0, 16, 0},  {33, 16, 0},  {-1, 16, 0},  {13.5f, 16, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(game::lotteryWaypoint(c.number, c.waypoints), c.picked) << "number " << c.number;
}

struct DifficultyCase {
    int difficulty;
    // An empty optional means the table has no value here, which differs from zero: difficulty 4
    // has speeds but no follow time.
    std::optional<float> followSpeed, animFollowSpeed, howLongFollow;
    bool avoidanceOff;
};

TEST(DifficultyTable, FollowValuesByDifficulty) {
    const DifficultyCase cases[] = {
        {0, 2.5f, 1.25f, 6.0f, false},  {1, 3.8f, 1.9f, 8.0f, false},        {2, 5.0f, 2.5f, 10.0f, false},
        {3, 8.5f, 4.25f, 12.0f, false}, {4, 4.0f, 2.0f, std::nullopt, true}, {5, {}, {}, {}, false},
        {-1, {}, {}, {}, false},
    };
    for (const auto& c : cases) {
        const auto row = game::difficultyRow(c.difficulty);
        EXPECT_EQ(row.followSpeed, c.followSpeed) << c.difficulty;
        EXPECT_EQ(row.animFollowSpeed, c.animFollowSpeed) << c.difficulty;
        EXPECT_EQ(row.howLongFollow, c.howLongFollow) << c.difficulty;
        EXPECT_EQ(row.avoidanceOff, c.avoidanceOff) << c.difficulty;
    }
}

TEST(DifficultyTable, AimingTimeByDifficulty) {
    const std::pair<int, std::optional<float>> cases[] = {
        {0, 1.5f}, {1, 1.2f}, {2, 0.7f}, {3, 0.6f}, {4, std::nullopt}, {5, std::nullopt}, {-1, std::nullopt},
    };
    for (const auto& [difficulty, aim] : cases)
        EXPECT_EQ(game::difficultyRow(difficulty).beforeShootTime, aim) << difficulty;
}

TEST(SightTable, RangeAndAngleByDifficulty) {
    for (int d : {0, 1, 2, 4}) {
        // Ends the test before the dereferences below, which an empty optional would not allow.
        ASSERT_TRUE(game::sightValues(d)) << d;
        EXPECT_EQ(game::sightValues(d)->seeRange, 550.0f);
        EXPECT_EQ(game::sightValues(d)->seeAngle, 90.0f);
    }
    EXPECT_EQ(game::sightValues(3)->seeRange, 700.0f);
    EXPECT_FALSE(game::sightValues(5));
}

struct FaceTurn : ::testing::Test {
    // Must stay above the body: members initialise in declaration order, and the body is created
    // by this world's engine.
    fixture::World w{false};
    engine::Ref<engine::GameObject> body = w.engine.createObject("Body");
    engine::Transform& t() { return body->transform(); }
};

TEST_F(FaceTurn, TurnsByAtMostTheStepAngle) {
    // The body starts out facing +z and the point lies along +x, 90 degrees away, so a 45 degree
    // step ends halfway, at (1, 0, 1).
    game::faceTurn(t(), engine::Vec3(10, 0, 0), engine::math::kPi / 4);
    EXPECT_NEAR(engine::math::angle(t().forward(), engine::Vec3(1, 0, 1)), 0.0f, 0.1f);
    // The step of 180 degrees is larger than the 45 that remain, so the turn must stop on the
    // point and not swing past it.
    game::faceTurn(t(), engine::Vec3(10, 0, 0), engine::math::kPi);
    EXPECT_NEAR(engine::math::angle(t().forward(), engine::Vec3(1, 0, 0)), 0.0f, 0.1f);
}

TEST_F(FaceTurn, APointAtHerOwnPositionKeepsTheRotation) {
    t().setPosition(engine::Vec3(2, 0, 3));
    t().setEulerAngles(engine::Vec3(0, 30, 0));
    const engine::Quat before = t().rotation();
    // The direction to the point has zero length, and normalising that could give NaN; hence the
    // finite check before the comparison.
    game::faceTurn(t(), engine::Vec3(2, 0, 3), 1.0f);
    EXPECT_TRUE(engine::math::isFinite(t().rotation()));
    EXPECT_NEAR(engine::math::angle(t().rotation(), before), 0.0f, 1e-3f);

    EXPECT_FALSE(game::lookAlong(t(), engine::Vec3(0.0f)));
    EXPECT_NEAR(engine::math::angle(t().rotation(), before), 0.0f, 1e-3f);
    EXPECT_TRUE(game::lookAlong(t(), engine::Vec3(-1, 0, 0)));
    EXPECT_NEAR(engine::math::angle(t().forward(), engine::Vec3(-1, 0, 0)), 0.0f, 0.1f);
}

}  // namespace
