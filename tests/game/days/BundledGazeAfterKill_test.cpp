// The ghost's gaze in the bundled game after it has taken a day: the player stands where she comes
// to him, her gaze takes him, and the next morning her gaze starts again from nothing.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "BundledDayWorld.h"
#include "game/days/playerCaught.h"
#include "game/shared/SettingsKeys.h"
#include "support/Bundled.h"
#include "support/Fixture.h"

using Game = BundledDayWorld;

TEST(BundledGazeAfterKill, TheNextMorningsGazeStartsFromNothing) {
    Game w;
    ASSERT_TRUE(w.loaded);
    ASSERT_TRUE(w.runUntil([&] { return w.mornings() == 1; }, 30));
    w.runSeconds(0.5);
    // Still on the floor south of the house, where she comes to him once her first 40 s are up.
    auto player = w.find("Player");
    player->transform().setPosition(engine::Vec3(0, 1.4f, -45));
    player->transform().setRotation(engine::math::euler(engine::Vec3(0, 90, 0)));
    ASSERT_TRUE(w.runUntil([&] { return w.captures() > 0; }, 60));
    ASSERT_EQ(w.engine.trace().of("capture").front().name, "duskmaidTakePlayer");
    ASSERT_TRUE(w.runUntil([&] { return w.mornings() == 2; }, 40)) << "no second morning";
    EXPECT_EQ(w.watcher().DuskmaidSeeTimer, 0.0f);
    fixture::expectNoLogs(w);
}
