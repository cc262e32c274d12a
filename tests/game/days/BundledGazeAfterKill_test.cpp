// The ghost's gaze in the bundled game after it has taken a day: the player stands where she comes
// to him, her gaze takes him, and the next morning her gaze starts again from nothing.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "game/days/playerCaught.h"
#include "game/shared/SettingsKeys.h"
#include "support/Bundled.h"
#include "support/Fixture.h"

namespace {

struct Game : fixture::World {
    Game() {
        engine.settings().setInt(game::keys::kIntroOnOff, 1);
        loaded = fixture::loadBundled(*this, "Scene");
    }
    size_t mornings() const { return engine.trace().of("show", "Canvas/JoystickParent").size(); }
    size_t captures() const { return engine.trace().of("capture").size(); }
    bool runUntil(const std::function<bool()>& done, double seconds) {
        for (double t = 0; t < seconds; t += 1.0 / 60.0) {
            if (done()) return true;
            runFrames(1);
        }
        return done();
    }
    playerCaught& watcher() const { return *find("Player")->get<playerCaught>(); }
    bool loaded = false;
};

}  // namespace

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
