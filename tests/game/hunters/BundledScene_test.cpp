// The old woman as the bundled game scene sets her up: she starts, walks her waypoints on the
// house floor's nav mesh, and her waypoints all lie on that mesh.
#include <gtest/gtest.h>

#include "engine/navigation/Navigation.h"
#include "engine/physics/Rigidbody.h"
#include "game/days/StartNewDay.h"
#include "game/hunters/EnemyAIGrandpa.h"
#include "game/hunters/EnemyAIHexina.h"
#include "support/Bundled.h"
#include "support/Fixture.h"

namespace {

struct BundledSceneWorld : fixture::World {
    BundledSceneWorld() {
        loaded = fixture::loadBundled(*this, "Scene");
        // Without the day flow, which keeps the hunters inside until the first morning.
        if (loaded) find("GameController")->get<StartNewDay>()->setEnabled(false);
    }
    bool loaded = false;
};

TEST(BundledHexina, HerWaypointsLieOnTheHouseNavMesh) {
    BundledSceneWorld w;
    ASSERT_TRUE(w.loaded);
    for (int k = 1; k <= EnemyAIHexina::kWaypoints; ++k) {
        auto nav = w.find("hexinaNav" + std::to_string(k));
        ASSERT_TRUE(nav) << k;
        EXPECT_TRUE(engine::samplePosition(nav->transform().position(), 0.5f)) << nav->name;
    }
}

TEST(BundledHexina, SheSetsOutOnHerPatrol) {
    BundledSceneWorld w;
    ASSERT_TRUE(w.loaded);
    auto hunter = w.find("Hexina");
    ASSERT_TRUE(hunter);
    const auto start = hunter->transform().position();
    w.runSeconds(1);
    const auto& her = *hunter->get<EnemyAIHexina>();
    EXPECT_EQ(her.target->name, "hexinaNav5");  // the scene's number 9
    EXPECT_TRUE(her.HexinaMoving);
    EXPECT_GT(engine::math::distance(start, hunter->transform().position()), 0.5f);
    for (const auto& line : w.logs()) EXPECT_EQ(line.find("Hexina"), std::string::npos) << line;
}

}  // namespace

namespace {

// The noise road on the bundled content: a prop is pushed off its stand, lands on the house floor, and she
// goes to its marker, searches there and leaves a trap behind on her rounds.
TEST(BundledHexina, AFallingVaseSendsHerToItsMarkerToSearchAndLeaveATrap) {
    BundledSceneWorld w;
    ASSERT_TRUE(w.loaded);
    auto hunter = w.find("Hexina");
    auto& her = *hunter->get<EnemyAIHexina>();
    w.runSeconds(1);
    // Pushed off its stand, as the player's capsule pushes a loose body.
    w.find("FallingVase")->get<engine::Rigidbody>()->velocity = {2, 0, 0};
    w.runSeconds(1.5);
    auto marker = w.find("TempNavObjects(Clone)");
    ASSERT_TRUE(marker);
    EXPECT_LT(engine::math::distance(marker->transform().position(), engine::Vec3(-14, 0, -12)), 1.5f);
    EXPECT_EQ(her.target, marker);
    EXPECT_EQ(w.engine.trace().of("sound", "propFallFloor").size(), 1u);
    double t = 0;
    while (!her.startTimerSearch && t < 40) {
        w.runFrames(1, 0.02f);
        t += 0.02;
    }
    ASSERT_TRUE(her.startTimerSearch);
    w.runSeconds(8.5);
    EXPECT_FALSE(her.startTimerSearch);
    EXPECT_EQ(w.engine.trace().of("sound", "hexinaTalk1").size() +
                  w.engine.trace().of("sound", "hexinaTalk2").size(),
              1u);
    w.runSeconds(11);
    EXPECT_TRUE(w.find("BearTrap(Clone)"));
    // Her clean-up after the search ran on "GameController" too.
    w.runSeconds(10);
    fixture::expectNoErrors(w);
}

TEST(BundledHexina, TheFallingJugCallsBothHuntersToTheSharedMarker) {
    BundledSceneWorld w;
    ASSERT_TRUE(w.loaded);
    w.runSeconds(1);
    w.find("FallingJug")->get<engine::Rigidbody>()->velocity = {2, 0, 0};
    w.runSeconds(1.5);
    auto marker = w.find("HexinaGranpaHearObj(Clone)");
    ASSERT_TRUE(marker);
    EXPECT_EQ(marker->tag, "noiseobject");
    EXPECT_EQ(w.find("Hexina")->get<EnemyAIHexina>()->target, marker);
    EXPECT_TRUE(w.find("Granpa")->get<EnemyAIGrandpa>()->hexinaHearObject);
    w.runSeconds(5);
    EXPECT_FALSE(w.find("FallingJug"));
}

}  // namespace
