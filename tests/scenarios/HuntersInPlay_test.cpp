// The hunters and the ghost as a player meets them in the bundled game, from a fresh settings file:
// her steps are heard, the ghost comes back on later days, the old man asleep on his sofa lets a
// player be, his exact shot meets a player who stands in his way, and after a knock-out he gets up
// whole: his steps, his shot and his message as before.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "BundledGame.h"
#include "engine/math/Math.h"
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
