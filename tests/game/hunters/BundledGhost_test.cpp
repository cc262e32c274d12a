// The ghost in the bundled game, the hunters standing down: a player who stands still on the first
// morning meets her within a minute and her gaze ends the day; with the option off she never comes.
#include <gtest/gtest.h>

#include "engine/input/InputScript.h"
#include "engine/math/Math.h"
#include "game/hunters/EnemyAIDuskmaid.h"
#include "game/hunters/HunterBlackboard.h"
#include "game/shared/SettingsKeys.h"
#include "support/Bundled.h"
#include "support/Fixture.h"

namespace {

struct BundledGame : fixture::World {
    explicit BundledGame(int ghostOption) {
        engine.settings().setInt(game::keys::kIntroOnOff, 1);
        engine.settings().setInt(game::keys::kDuskmaidOnOff, ghostOption);
        fixture::loadBundled(*this, "Scene");
    }
    // Only the ghost is to come for him.
    void huntersStandDown() {
        for (const auto& o : engine.objects())
            if (auto hunter = o->get<game::HunterBlackboard>()) hunter->setEnabled(false);
    }
};

}  // namespace

TEST(BundledGhost, AStillPlayerMeetsHerWithinAMinuteAndHerGazeEndsTheDay) {
    BundledGame w(0);
    while (fixture::firstShow(w, "Canvas/JoystickParent") < 0 && w.engine.time().unscaledTime() < 30)
        w.runFrames(1);
    const double morning = fixture::firstShow(w, "Canvas/JoystickParent");
    ASSERT_GT(morning, 0.0);
    // Once he has got up: out of the start room, away from the key board, on open floor.
    w.runSeconds(3.0);
    w.huntersStandDown();
    auto player = w.find("Player");
    player->transform().setPosition({-8, 1.4f, -5});
    player->transform().setRotation(engine::math::euler({0, 90, 0}));
    w.runSeconds(62.0);
    const auto near = w.engine.trace().of("sound", "ghostSeeNear");
    ASSERT_FALSE(near.empty());
    EXPECT_LT(near.front().t - morning, 60.0);
    const auto captures = w.engine.trace().of("capture");
    ASSERT_EQ(captures.size(), 1u);
    EXPECT_EQ(captures[0].name, "duskmaidTakePlayer");
    // Easy gives the gaze five seconds.
    EXPECT_NEAR(captures[0].t - near.front().t, 5.0, 0.1);
    fixture::expectNoLogs(w);
}

TEST(BundledGhost, WithTheOptionOffSheNeverComes) {
    BundledGame w(1);
    w.runSeconds(20.0);
    w.huntersStandDown();
    w.runSeconds(70.0);
    EXPECT_TRUE(w.engine.trace().of("sound", "ghostSeeNear").empty());
    EXPECT_TRUE(w.engine.trace().of("capture").empty());
    for (const auto& o : w.engine.objects())
        if (auto ghost = o->get<EnemyAIDuskmaid>()) {
            EXPECT_TRUE(ghost->NotInGame);
        }
}

// The end of the first day narrows his capsule; her side lines still meet it on the second.
TEST(BundledGhost, OnTheSecondDaySheGazesAndKillsAsOnTheFirst) {
    BundledGame w(0);
    for (size_t day = 1; day <= 2; ++day) {
        const size_t mornings = w.engine.trace().of("show", "Canvas/JoystickParent").size();
        while (w.engine.trace().of("show", "Canvas/JoystickParent").size() == mornings &&
               w.engine.time().unscaledTime() < 200)
            w.runFrames(1);
        const double morning = w.engine.time().unscaledTime();
        w.runSeconds(3.0);
        w.huntersStandDown();
        // He gets out of the room he wakes in, goes round it and sidesteps east, clear of the key
        // board, and waits there.
        const double out = w.engine.time().unscaledTime() + fixture::kOutOfTheStartRoom;
        ASSERT_FALSE(engine::startInputScript(
            w.engine, fixture::outOfTheStartRoom(w.engine.time().unscaledTime(), day > 1) +
                          std::to_string(out + 0.4) + " swipe SwipeArea 720 0 over 0.5\n" +
                          std::to_string(out + 1.2) + " joystick Joystick 1 0 for 0.7\n" +
                          std::to_string(out + 2.2) + " joystick Joystick 0 1 for 0.5867\n" +
                          std::to_string(out + 3.2) + " joystick Joystick 1 0 for 0.3\n"));
        const size_t gazes = w.engine.trace().of("sound", "ghostSeeNear").size();
        while (w.engine.trace().of("capture").size() < day && w.engine.time().unscaledTime() < morning + 90)
            w.runFrames(1);
        const auto captures = w.engine.trace().of("capture");
        ASSERT_EQ(captures.size(), day) << "day " << day;
        EXPECT_EQ(captures.back().name, "duskmaidTakePlayer") << "day " << day;
        const auto near = w.engine.trace().of("sound", "ghostSeeNear");
        ASSERT_GT(near.size(), gazes) << "day " << day;
        EXPECT_NEAR(captures.back().t - near[gazes].t, 5.0, 0.1) << "day " << day;
    }
    fixture::expectNoLogs(w);
}
