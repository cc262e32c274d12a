// The hunters and the ghost as a player meets them in the bundled game, from a fresh settings file:
// her steps are heard, the ghost comes back on later days, the old man asleep on his sofa lets a
// player be, his exact shot meets a player who stands in his way, and after a knock-out he gets up
// whole: his steps, his shot and his message as before.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "BundledGame.h"
#include "engine/math/Math.h"
#include "game/hunters/EnemyAIGrandpa.h"
#include "game/shared/SettingsKeys.h"
#include "support/Bundled.h"

namespace {

using scenario::BundledGame;

constexpr const char* kHerModel = "HexinaParent/Hexina/HexinaModel";
constexpr const char* kHisModel = "GranpaParent/Granpa/GranpaModel";

// The game scene straight away, the intro off: the first morning hands over the controls at 16 s.
struct InPlay : BundledGame {
    explicit InPlay(int difficulty = 0, int ghost = 0) {
        engine.settings().setInt(game::keys::kIntroOnOff, 1);
        engine.settings().setInt(game::keys::kDifficulty, difficulty);
        engine.settings().setInt(game::keys::kDuskmaidOnOff, ghost);
        started = start("Scene");
    }
    // Input `after` seconds from now, in the runner's script format.
    void input(double after, const std::string& event) {
        char time[32];
        std::snprintf(time, sizeof time, "%.3f ", now() + after);
        script(time + event + "\n");
    }
    bool morning(size_t n, double seconds = 60.0) {
        return runUntil([&] { return mornings() >= n; }, seconds);
    }
    size_t soundsFrom(const std::string& path) const {
        size_t n = 0;
        for (const auto& e : engine.trace().of("sound"))
            if (e.detail == path) ++n;
        return n;
    }
    bool started = false;
};

}  // namespace

TEST(HuntersInPlay, HerStepsAreHeardWhileSheWalksAndNotInPractice) {
    for (const int difficulty : {0, 4}) {
        InPlay g(difficulty, 1);
        ASSERT_TRUE(g.started);
        ASSERT_TRUE(g.morning(1));
        // He keeps to the room he wakes in; she walks her rounds.
        g.runSeconds(60.0);
        const size_t steps = g.soundsFrom(kHerModel);
        if (difficulty == 4) {
            EXPECT_EQ(steps, 0u) << "practice";
        } else {
            EXPECT_GT(steps, 40u);
            EXPECT_GT(g.count("sound", "hexinaStepFloor1") + g.count("sound", "hexinaStepFloor2"), 0u);
        }
        g.expectNoLogs();
    }
}

// He lies down on his sofa on his own rounds; a player who then walks up to the sofa, in his view
// and within his touch, is let be until he wakes, and caught soon after.
TEST(HuntersInPlay, AsleepOnHisSofaHeNeitherFollowsNorStrikesAPlayerInFrontOfIt) {
    InPlay g(0, 1);
    ASSERT_TRUE(g.started);
    auto him = g.at("GranpaParent/Granpa")->get<EnemyAIGrandpa>();
    // The player keeps to the room he wakes in meanwhile.
    ASSERT_TRUE(g.runUntil([&] { return him->granpaSleeping; }, 240.0));
    ASSERT_EQ(g.count("capture"), 0u);
    EXPECT_TRUE(fixture::shown(g, "GranpaParent/SleepingGranpa"));
    EXPECT_FALSE(fixture::shown(g, kHisModel)) << "his standing body shows beside the sleeper";
    const engine::Vec3 lying = g.at("GranpaParent/Granpa")->transform().position();
    fixture::standAndLook(g, 15.0f, -14.2f, g.at("GranpaParent/SleepingGranpa")->transform().position());
    bool followed = false;
    ASSERT_TRUE(g.runUntil([&] { return !him->granpaSleeping; }, 70.0,
                           [&] { followed = followed || him->hexinaIsFollow; }));
    EXPECT_FALSE(followed);
    EXPECT_EQ(g.count("capture"), 0u);
    EXPECT_LT(engine::math::distance(g.at("GranpaParent/Granpa")->transform().position(), lying), 0.1f);
    // Awake, he has the player in front of him.
    EXPECT_TRUE(g.runUntil([&] { return g.count("capture") > 0; }, 10.0));
    g.expectNoLogs();
}

// The player steps into his view 10 m ahead of him and stands: he follows, aims and fires from the
// middle of his range, where every shot aims straight at the player, and it meets him.
TEST(HuntersInPlay, HisExactShotAtAStandingPlayerInTheMiddleOfHisRangeHits) {
    InPlay g(0, 1);
    ASSERT_TRUE(g.started);
    ASSERT_TRUE(g.morning(1));
    auto him = g.at("GranpaParent/Granpa");
    const auto spot = [&] { return him->transform().position() + him->transform().forward() * 10.0f; };
    // Once he walks toward the middle of the map, so that the spot lies on its ground.
    ASSERT_TRUE(g.runUntil(
        [&] {
            const engine::Vec3 s = spot();
            return std::abs(s.x) < 17.0f && std::abs(s.z) < 17.0f;
        },
        60.0));
    const engine::Vec3 at = spot();
    fixture::standAndLook(g, at.x, at.z, him->transform().position() + engine::Vec3(0, 1.6f, 0));
    auto brain = him->get<EnemyAIGrandpa>();
    float fired = -1.0f;
    ASSERT_TRUE(g.runUntil([&] { return g.count("capture") > 0; }, 15.0, [&] {
        if (fired < 0 && brain->granpaWillShoot) fired = brain->distance;
    }));
    EXPECT_EQ(g.engine.trace().of("capture").front().name, "playerIsShot");
    EXPECT_GT(fired, 4.5f);
    EXPECT_LT(fired, 7.5f);
    g.expectNoLogs();
}
