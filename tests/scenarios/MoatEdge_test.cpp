// The moat as a player walks into it from its south gravel: however far he steps in, the monster
// comes up in the moat's middle out of his reach, rises in place, and only then wades over to take him.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "game/hunters/MoatMonsterControls.h"
#include "game/shared/SettingsKeys.h"
#include "scenarios/BundledGame.h"

namespace {

using scenario::BundledGame;

void walk(BundledGame& g, const std::string& pad, double seconds) {
    char line[96];
    std::snprintf(line, sizeof line, "%.3f joystick Joystick %s for %.3f\n", g.now() + 0.05, pad.c_str(), seconds);
    ASSERT_TRUE(g.script(line));
    g.runSeconds(seconds + 0.2);
}

TEST(MoatEdge, TheMonsterRisesOutOfReachAndWadesOverHoweverFarHeStepsIn) {
    const struct {
        const char* name;
        double north;  // seconds walked north from the south gravel's middle; the edge is 0.55 s on
    } cases[] = {{"one step over the edge", 0.62}, {"three metres in", 1.05}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        BundledGame g;
        g.engine.settings().setInt(game::keys::kIntroOnOff, 1);
        g.engine.settings().setInt(game::keys::kDifficulty, 4);
        ASSERT_TRUE(g.start("Scene"));
        ASSERT_TRUE(g.runUntil([&] { return g.mornings() == 1; }, 30.0));
        g.runSeconds(0.5);
        // On the moat path, facing north: up it past the splash, east along the south gravel.
        g.find("Player")->transform().setPosition({33, 1.4f, 37});
        g.runSeconds(0.3);
        walk(g, "0 1", 1.1);
        walk(g, "1 0", 2.0);
        EXPECT_EQ(g.count("sound", "moatMonsterSplash"), 1u) << "it never surfaced";
        EXPECT_EQ(g.count("sound", "moatMonsterRoar"), 0u) << "woken on the gravel";
        auto monster = g.find("MoatMonster");
        const engine::Vec3 surfaced = monster->transform().position();

        walk(g, "0 1", c.north);
        ASSERT_GT(g.count("sound", "moatMonsterRoar"), 0u) << "it never woke";
        const double woke = g.first("sound", "moatMonsterRoar");
        ASSERT_GT(g.find("Player")->transform().position().z, 47.0f) << "not in the moat";
        ASSERT_TRUE(g.runUntil([&] { return g.count("capture") > 0; }, 15.0)) << "it never took him";
        EXPECT_EQ(g.engine.trace().of("capture").front().name, "monsterTakePlayer");
        EXPECT_GT(g.first("capture", "monsterTakePlayer") - woke, 1.7) << "seized before it had risen";
        EXPECT_GT(engine::math::distance(monster->transform().position(), surfaced), 1.0f) << "it never waded";
    }
}

}  // namespace
