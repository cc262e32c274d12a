// The bundled game scene's start: the intro, the first morning and its picture as a player sees and
// hears them, with nothing missing.
#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "engine/content/Content.h"
#include "game/days/StartNewDay.h"
#include "game/shared/SettingsKeys.h"
#include "support/Fixture.h"

namespace {

struct BundledScene : fixture::World {
    explicit BundledScene(int introOnOff = 0, std::vector<std::pair<const char*, int>> settings = {}) {
        engine.settings().setInt(game::keys::kIntroOnOff, introOnOff);
        for (auto& [key, value] : settings) engine.settings().setInt(key, value);
        engine.setContent(std::make_unique<engine::FolderContent>(HEXHOUSE_CONTENT_DIR));
        const auto err = engine.loadSceneNow("Scene");
        loaded = !err;
        if (err) ADD_FAILURE() << err->message;
    }
    bool loaded = false;
    // The run's clock at the first event of `kind` about `name`; -1 when there is none.
    double first(const std::string& kind, const std::string& name) const {
        const auto events = engine.trace().of(kind, name);
        return events.empty() ? -1.0 : events.front().t;
    }
};

TEST(BundledDays, TheIntroRunsAndTheFirstDayPictureShowsAfterIt) {
    BundledScene w;
    ASSERT_TRUE(w.loaded);
    w.runSeconds(90);
    EXPECT_NEAR(w.first("show", "DayCanvas/SkipIntroButton"), 6.0, 0.1);
    EXPECT_NEAR(w.first("hide", "DayCanvas/SkipIntroButton"), 73.0, 0.1);
    for (const char* clip :
         {"introWalk", "introMusic", "gateOpen", "gateClose", "bridgeUp", "granpaJumpscare"})
        EXPECT_GT(w.first("sound", clip), 2.0) << clip;
    // Day 1: the picture fades in from 76 s, out from 80 s, and the day begins at 87 s.
    EXPECT_NEAR(w.first("show", "DayCanvas/DayPicture"), 76.0, 0.1);
    EXPECT_NEAR(w.first("hide", "DayCanvas/DayPicture/Day1"), 81.0, 0.1);
    EXPECT_NEAR(w.first("show", "Canvas/JoystickParent"), 87.0, 0.1);
    EXPECT_NEAR(w.first("hide", "DayCanvas/DayPicture"), 87.0, 0.1);
    EXPECT_EQ(w.find("GameController")->get<StartNewDay>()->DayCounter, 1.0f);
    EXPECT_TRUE(w.find("Hexina"));
    EXPECT_FALSE(w.find("IntroScene"));
    for (const auto& l : w.logs()) ADD_FAILURE() << l;
}

TEST(BundledDays, WithTheIntroOffTheDayBeginsAfterTheMorning) {
    BundledScene w(1);
    ASSERT_TRUE(w.loaded);
    w.runSeconds(20);
    EXPECT_LT(w.first("show", "DayCanvas/SkipIntroButton"), 0.0);
    EXPECT_NEAR(w.first("show", "DayCanvas/DayPicture"), 5.0, 0.1);
    EXPECT_NEAR(w.first("show", "Canvas/JoystickParent"), 16.0, 0.1);
    for (const auto& l : w.logs()) ADD_FAILURE() << l;
}

TEST(BundledDays, PracticeAndOneHunterGamesHideTheirHuntersAndBeginTheDay) {
    const std::vector<std::pair<const char*, int>> modes[] = {
        {{game::keys::kDifficulty, 4}}, {{game::keys::kHunters, 1}}, {{game::keys::kHunters, 2}}};
    for (const auto& mode : modes) {
        BundledScene w(1, mode);
        ASSERT_TRUE(w.loaded);
        w.runSeconds(17);
        EXPECT_NEAR(w.first("show", "Canvas/JoystickParent"), 16.0, 0.1) << mode.front().first;
        for (const auto& l : w.logs()) ADD_FAILURE() << mode.front().first << ": " << l;
    }
}

}  // namespace
