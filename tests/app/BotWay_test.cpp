// The bot's way round what the navigation mesh leaves out: a low box with a body of its own stands
// across a way the mesh shows open, as the safe and the wood pile do in the bundled house.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/bot/Way.h"
#include "engine/navigation/Navigation.h"
#include "support/Fixture.h"

namespace {

// A floor 20 m square; across its middle a crate 0.6 m high and 4 m long (z -2 .. 2), moved by a
// body and so no part of the mesh; `walled`: a wall from side to side instead, with no way past.
std::string crateScene(bool walled) {
    const std::string across = walled ? R"({ "name": "Wall", "position": [0, 1, 0], "components": [
                     { "type": "Rigidbody", "isKinematic": true }, { "type": "BoxCollider", "size": [1, 2, 20] } ] })"
                                      : R"({ "name": "Crate", "position": [0, 0.3, 0], "components": [
                     { "type": "Rigidbody", "isKinematic": true }, { "type": "BoxCollider", "size": [1, 0.6, 4] } ] })";
    return R"({ "objects": [
    { "name": "Floor", "static": true, "position": [0, -0.5, 0], "components": [ { "type": "BoxCollider", "size": [20, 1, 20] } ] },
    )" + across +
           R"( ] })";
}

TEST(BotWay, TheMeshWayAcrossALowCrateDoesNotFitHim) {
    fixture::World w;
    w.load(crateScene(false));
    const auto path = engine::calculatePath({-5, 0, 0}, {5, 0, 0});
    ASSERT_TRUE(path);
    // The mesh goes straight over it, and his body meets it there.
    EXPECT_EQ(path->corners.size(), 2u);
    EXPECT_FALSE(bot::fits(path->corners.front(), path->corners.back(), 10.0f));
    // Beside it, and short of it, he fits.
    EXPECT_TRUE(bot::fits({-5, 0, 3}, {5, 0, 3}, 10.0f));
    EXPECT_TRUE(bot::fits({-5, 0, 0}, {5, 0, 0}, 3.5f));
}

TEST(BotWay, StuckAtTheCrateHeGoesRoundItToTheMeshWayBeyond) {
    fixture::World w;
    w.load(crateScene(false));
    const std::vector<engine::Vec3> stuck = {{-0.6f, 0, 0}};
    const auto way = bot::wayRound({-1.1f, 0, 0}, {5, 0, 0}, stuck);
    ASSERT_FALSE(way.empty());
    // Each step fits his body, none comes near the spot he stuck at, and the last is past the crate.
    engine::Vec3 from(-1.1f, 0, 0);
    for (const auto& p : way) {
        EXPECT_TRUE(bot::fits(from, p, 1.0f)) << p.x << " " << p.z;
        EXPECT_FALSE(bot::passes(stuck, p, p)) << p.x << " " << p.z;
        from = p;
    }
    EXPECT_GT(way.back().x, 0.5f);
}

TEST(BotWay, WithNoWayPastTheWallThereIsNoneToGo) {
    fixture::World w;
    w.load(crateScene(true));
    EXPECT_TRUE(bot::wayRound({-1.1f, 0, 0}, {5, 0, 0}, {{-0.6f, 0, 0}}).empty());
}

TEST(BotWay, ALegPassesASpotWithinHisRadiusAcrossTheGround) {
    const std::vector<engine::Vec3> spots = {{0, 0, 0}};
    struct Case {
        engine::Vec3 a, b;
        bool passes;
    } const cases[] = {
        {{-2, 0, 0.3f}, {2, 0, 0.3f}, true},   // over it
        {{-2, 5, 0.3f}, {2, 5, 0.3f}, true},   // on another floor above: across the ground all the same
        {{-2, 0, 0.7f}, {2, 0, 0.7f}, false},  // beside it
        {{1, 0, 0}, {3, 0, 0}, false},         // away from it
    };
    for (const auto& c : cases)
        EXPECT_EQ(bot::passes(spots, c.a, c.b), c.passes)
            << c.a.x << "," << c.a.z << " " << c.b.x << "," << c.b.z;
}

}  // namespace
