// The grounds end in walls: a player who walks at an outer edge of an area is stopped there, and
// does not fall off the map.
#include <gtest/gtest.h>

#include <string>

#include "BundledGame.h"
#include "Steer.h"
#include "WayOut.h"
#include "game/player/FPSControllerNEW.h"
#include "game/shared/SettingsKeys.h"

namespace {

struct Edge {
    const char* name;
    float x, z;    // where he stands, 1.5 m inside the edge
    float dx, dz;  // the way out
};

class Edges : public testing::TestWithParam<Edge> {};

TEST_P(Edges, WalkingAtItStopsHimOnTheGround) {
    const Edge& e = GetParam();
    scenario::BundledGame g;
    g.engine.settings().setInt(game::keys::kDifficulty, 4);
    g.engine.settings().setInt(game::keys::kIntroOnOff, 1);
    ASSERT_TRUE(g.start("Scene"));
    ASSERT_TRUE(g.runUntil([&] { return g.mornings() == 1; }, 60.0));
    // He wakes facing north: the pad's x is east, its y north.
    auto player = g.find("Player");
    player->transform().setPosition({e.x, player->transform().position().y, e.z});
    g.runFrames(1);
    g.script(std::to_string(g.now() + 0.1) + " joystick Joystick " + std::to_string(e.dx) + " " +
             std::to_string(e.dz) + " for 2\n");
    g.runSeconds(2.5);
    const auto p = g.find("Player")->transform().position();
    EXPECT_GT(p.y, 0.5f) << "he fell";
    // He got to the edge, and no farther than his own radius past where he stood.
    const float out = (p.x - e.x) * e.dx + (p.z - e.z) * e.dz;
    EXPECT_GT(out, 0.5f) << "he never walked";
    EXPECT_LT(out, 1.5f) << "he went past the edge";
    EXPECT_EQ(g.count("capture"), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Bundled, Edges,
    testing::Values(Edge{"gravelNorth", 12, 18.5f, 0, 1}, Edge{"gravelEast", 18.5f, -12, 1, 0},
                    Edge{"heliPadEast", 28.5f, -8, 1, 0}, Edge{"houseWest", -18.5f, 10, -1, 0},
                    Edge{"devicesYardSouth", -35, -18.5f, 0, -1}, Edge{"creaturesWest", -88.5f, 0, -1, 0},
                    Edge{"creaturesSouth", -70, -38.5f, 0, -1}, Edge{"hidingGroundsSouth", 0, -53.5f, 0, -1},
                    Edge{"moatRingNorth", 45, 77.5f, 0, 1}, Edge{"nurseryEast", 67.5f, 55, 1, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// East of the station the grounds end at x 20.1 where the train rides out: a player walked there
// from the house, along the train's south side or into its track past its east end, standing or
// crouched, stops at the edge on his feet.
struct TrackEdge {
    const char* name;
    float z;
    bool crouched;
};

class TrainsWayOut : public testing::TestWithParam<TrackEdge> {};

TEST_P(TrainsWayOut, StopsAWalkerAtTheEdge) {
    const TrackEdge& e = GetParam();
    scenario::PracticeMorning g;
    ASSERT_TRUE(g.started);
    ASSERT_TRUE(scenario::leaveTheStartRoom(g));
    // Round the garden wall, south across the gravel past the shop, east along the train.
    ASSERT_TRUE(scenario::walkAlong(g, {{6.5f, -2.3f},
                                        {6.5f, 3.7f},
                                        {10.3f, 4.8f},
                                        {10.3f, -11.2f},
                                        {9.0f, -11.7f},
                                        {9.0f, -21.6f},
                                        {18.9f, -21.6f},
                                        {18.9f, e.z}}))
        << g.find("Player")->transform().position().x << " " << g.find("Player")->transform().position().z;
    auto controller = g.find("Player")->get<FPSControllerNEW>();
    if (e.crouched) {
        ASSERT_TRUE(g.press("PlayerHukarSigButton", 0.5));
        ASSERT_TRUE(controller->playerCrouch);
    }
    EXPECT_FALSE(scenario::walkTo(g, {23.0f, e.z}, 0.3f, 4.0)) << "he walked off the map";
    g.runSeconds(1.0);
    const auto p = g.find("Player")->transform().position();
    EXPECT_GT(p.y, 0.5f) << "he fell";
    EXPECT_GT(p.x, 19.4f) << "he never got to the edge";
    EXPECT_LT(p.x, 20.1f) << "he went past the edge";
    EXPECT_EQ(controller->playerCrouch, e.crouched);
    EXPECT_EQ(g.count("capture"), 0u);
}

INSTANTIATE_TEST_SUITE_P(Bundled, TrainsWayOut,
                         testing::Values(TrackEdge{"besideTheTrain", -20.3f, false},
                                         TrackEdge{"besideTheTrainCrouched", -20.3f, true},
                                         TrackEdge{"onTheTrack", -19.0f, false},
                                         TrackEdge{"onTheTrackCrouched", -19.0f, true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
