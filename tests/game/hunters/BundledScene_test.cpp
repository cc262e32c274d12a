// The old woman as the bundled game scene sets her up: she starts, walks her waypoints on the
// house floor's nav mesh, and her waypoints all lie on that mesh.
#include <gtest/gtest.h>

#include "engine/content/Content.h"
#include "engine/navigation/Navigation.h"
#include "game/days/StartNewDay.h"
#include "game/hunters/EnemyAIHexina.h"
#include "support/Fixture.h"

namespace {

struct BundledWorld : fixture::World {
    BundledWorld() {
        engine.setContent(std::make_unique<engine::FolderContent>(HEXHOUSE_CONTENT_DIR));
        const auto err = engine.loadSceneNow("Scene");
        loaded = !err;
        if (err) ADD_FAILURE() << err->message;
        // Without the day flow, which keeps the hunters inside until the first morning.
        if (loaded) find("GameController")->get<StartNewDay>()->setEnabled(false);
    }
    bool loaded = false;
};

TEST(BundledHexina, HerWaypointsLieOnTheHouseNavMesh) {
    BundledWorld w;
    ASSERT_TRUE(w.loaded);
    for (int k = 1; k <= EnemyAIHexina::kWaypoints; ++k) {
        auto nav = w.find("hexinaNav" + std::to_string(k));
        ASSERT_TRUE(nav) << k;
        EXPECT_TRUE(engine::samplePosition(nav->transform().position(), 0.5f)) << nav->name;
    }
}

TEST(BundledHexina, SheSetsOutOnHerPatrol) {
    BundledWorld w;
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
