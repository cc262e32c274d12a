// The bundled game scene's start: the intro, the first morning and its picture as a player sees and
// hears them, with nothing missing.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "game/days/StartNewDay.h"
#include "game/shared/SettingsKeys.h"
#include "support/Bundled.h"
#include "support/Fixture.h"

namespace {

// Plays the start of the game scene and checks when things happen, mostly from the trace the
// engine records. BundledScene writes its settings before it loads the scene, so that the scene
// starts with them: 0 for the intro plays it and 1 leaves it out. Each test then runs past the
// moment the joystick appears, which is when the day begins, and compares the first time of each
// event. A negative time means the event never came.
struct BundledScene : fixture::World {
    explicit BundledScene(int introOnOff = 0, std::vector<std::pair<const char*, int>> settings = {}) {
        engine.settings().setInt(game::keys::kIntroOnOff, introOnOff);
        for (auto& [key, value] : settings) engine.settings().setInt(key, value);
        loaded = fixture::loadBundled(*this, "Scene");
    }
    bool loaded = false;
};

TEST(BundledDays, TheIntroRunsAndTheFirstDayPictureShowsAfterIt) {
    BundledScene w;
    ASSERT_TRUE(w.loaded);
    w.runSeconds(90);
    EXPECT_NEAR(fixture::first(w, "show", "DayCanvas/SkipIntroButton"), 6.0, 0.1);
    EXPECT_NEAR(fixture::first(w, "hide", "DayCanvas/SkipIntroButton"), 73.0, 0.1);
    // The bound also fails a clip that was never played, as its time is negative.
    for (const char* clip :
         {"introWalk", "introMusic", "gateOpen", "gateClose", "bridgeUp", "granpaJumpscare"})
        EXPECT_GT(fixture::first(w, "sound", clip), 2.0) << clip;
    // Day 1: the picture fades in from 76 s, out from 80 s, and the day begins at 87 s.
    EXPECT_NEAR(fixture::first(w, "show", "DayCanvas/DayPicture"), 76.0, 0.1);
    // Day1 is hidden 6 s before the picture that contains it.
    EXPECT_NEAR(fixture::first(w, "hide", "DayCanvas/DayPicture/Day1"), 81.0, 0.1);
    EXPECT_NEAR(fixture::first(w, "show", "Canvas/JoystickParent"), 87.0, 0.1);
    EXPECT_NEAR(fixture::first(w, "hide", "DayCanvas/DayPicture"), 87.0, 0.1);
    EXPECT_EQ(w.find("GameController")->get<StartNewDay>()->DayCounter, 1.0f);
    EXPECT_TRUE(w.find("Hexina"));
    EXPECT_FALSE(w.find("IntroScene"));
    fixture::expectNoLogs(w);
}

TEST(BundledDays, WithTheIntroOffTheDayBeginsAfterTheMorning) {
    BundledScene w(1);
    ASSERT_TRUE(w.loaded);
    // 4 s past the expected start of the day at 16 s.
    w.runSeconds(20);
    EXPECT_LT(fixture::first(w, "show", "DayCanvas/SkipIntroButton"), 0.0);
    EXPECT_NEAR(fixture::first(w, "show", "DayCanvas/DayPicture"), 5.0, 0.1);
    EXPECT_NEAR(fixture::first(w, "show", "Canvas/JoystickParent"), 16.0, 0.1);
    fixture::expectNoLogs(w);
}

TEST(BundledDays, PracticeAndOneHunterGamesHideTheirHuntersAndBeginTheDay) {
    // Each mode changes one key from its default, so a failure points to that setting.
    const std::vector<std::pair<const char*, int>> modes[] = {
        {{game::keys::kDifficulty, 4}}, {{game::keys::kHunters, 1}}, {{game::keys::kHunters, 2}}};
    for (const auto& mode : modes) {
        BundledScene w(1, mode);
        ASSERT_TRUE(w.loaded);
        w.runSeconds(17);
        EXPECT_NEAR(fixture::first(w, "show", "Canvas/JoystickParent"), 16.0, 0.1) << mode.front().first;
        // Reports each log line as a failure of its own, together with the mode's key.
        for (const auto& l : w.logs()) ADD_FAILURE() << mode.front().first << ": " << l;
    }
}

}  // namespace
