// The bundled menu scene: it loads cleanly and its options panel is wired to the store.
#include <gtest/gtest.h>

#include "engine/core/Api.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "game/shared/SettingsKeys.h"
#include "support/Bundled.h"
#include "support/Fixture.h"

namespace {

// Loads a bundled scene into a fresh world and works its controls, checking the settings store,
// the trace and what is on screen. The load happens in the constructor, and each test asserts its
// outcome before touching an object. Settings that the scene should find have to be written ahead
// of that load.
struct BundledMenu : fixture::World {
    explicit BundledMenu(const char* scene = "Menu") {
        if (std::string(scene) == "Scene") engine.settings().setInt(game::keys::kIntroOnOff, 1);
        loaded = fixture::loadBundled(*this, scene);
    }
    // Kept as a flag because a gtest ASSERT cannot be used in a constructor; the test body has to
    // check it.
    bool loaded = false;
};

TEST(BundledMenu, LoadsAndRunsWithoutAComplaint) {
    BundledMenu w;
    ASSERT_TRUE(w.loaded);
    w.runSeconds(2);
    fixture::expectNoLogs(w);
}

TEST(BundledMenu, ItsSwitchesWriteTheirKeys) {
    BundledMenu w;
    ASSERT_TRUE(w.loaded);
    w.runFrames(1);
    // Inverts the present state, so the expected values below hold for a store that starts empty.
    // No frame runs between the flips and the checks: the keys must be written within setIsOn
    // itself.
    auto flip = [&](const char* name) {
        auto& t = *w.find(name)->get<engine::Toggle>();
        t.setIsOn(!t.isOn());
    };
    flip("GhostToggle");
    flip("IntroToggle");
    flip("FogToggle");
    flip("TwoLocksToggle");
    flip("NightmareToggle");
    flip("HardToggle");
    flip("LowQualityToggle");
    auto& s = w.engine.settings();
    EXPECT_EQ(s.getInt(game::keys::kDuskmaidOnOff), 1);
    EXPECT_EQ(s.getInt(game::keys::kIntroOnOff), 1);
    EXPECT_EQ(s.getInt(game::keys::kFogOnOff), 1);
    EXPECT_EQ(s.getInt(game::keys::kTwoLocksOnOff), 1);
    EXPECT_EQ(s.getInt(game::keys::kNightmareOnOff), 1);
    EXPECT_EQ(s.getInt(game::keys::kDifficulty), 2);
    EXPECT_EQ(s.getInt(game::keys::kGraphSettings), 1);
    EXPECT_FALSE(w.find("DuskmaidFigure"));
    EXPECT_TRUE(w.find("NightmareMusic"));
}

TEST(BundledMenu, AFreshStoreAsksForConsentFirstAndThePlayButtonsLeadIntoTheGame) {
    BundledMenu w;
    ASSERT_TRUE(w.loaded);
    w.runFrames(1);
    EXPECT_TRUE(fixture::shown(w, "GDPRmenu"));
    EXPECT_FALSE(fixture::shown(w, "PlayButton"));
    fixture::click(w, "RejectGdprButton");
    // The answer was a refusal and the key still reads 1: it records that the question was
    // answered, not how.
    EXPECT_EQ(w.engine.settings().getInt(game::keys::kConsent), 1);
    EXPECT_EQ(w.engine.trace().of("ad", "consent").size(), 1u);
    w.runFrames(1);
    fixture::click(w, "PrivacyButton");
    EXPECT_TRUE(fixture::shown(w, "GDPRmenu"));
    fixture::click(w, "AcceptGdprButton");
    EXPECT_EQ(w.engine.trace().of("ad", "consent").size(), 2u);
    for (const char* button : {"PlayButton", "StartGameButton", "MissionContinueButton", "TipContinueButton"})
        fixture::click(w, button);
    EXPECT_EQ(w.engine.sceneName(), "Scene");
    fixture::expectNoLogs(w);
}

TEST(BundledMenu, TheLinksOpenTheConfiguredPages) {
    BundledMenu w;
    ASSERT_TRUE(w.loaded);
    w.runFrames(1);
    // The dialog hides the menu's buttons until it is answered, so consent comes before the links.
    fixture::click(w, "AcceptGdprButton");
    w.runFrames(1);
    for (const char* button : {"MoreGamesButton", "RadioButton", "MoreInfoButton"}) fixture::click(w, button);
    const auto links = w.engine.trace().of("link");
    ASSERT_EQ(links.size(), 3u);
    // rfind with start position 0 can match only at the beginning, which makes this a prefix test.
    for (const auto& l : links) EXPECT_EQ(l.name.rfind("https://", 0), 0u) << l.name;
    fixture::expectNoLogs(w);
}

TEST(BundledOptionMenu, OpensFreezesStoresAndClosesInTheGame) {
    BundledMenu w("Scene");
    ASSERT_TRUE(w.loaded);
    w.runSeconds(20);  // past the first morning, when the controls come
    ASSERT_TRUE(fixture::shown(w, "OptionButton"));
    w.find("OptionButton")->get<engine::Button>()->onClick.invoke();
    w.runFrames(1);
    EXPECT_EQ(w.engine.time().timeScale(), 0.0f);
    EXPECT_TRUE(fixture::shown(w, "OptionMenu"));
    EXPECT_FALSE(fixture::shown(w, "JoystickParent"));
    auto& slider = *w.find("SensitivitySlider")->get<engine::Slider>();
    slider.setValue(0.0f);
    EXPECT_EQ(slider.value(), 1.0f) << "the slider goes from 1 up";
    // The fraction is dropped, not rounded: 150.9 is stored as 150, where rounding would give 151.
    slider.setValue(150.9f);
    fixture::click(w, "CloseOptionMenu");
    EXPECT_EQ(w.engine.time().timeScale(), 1.0f);
    EXPECT_EQ(w.engine.settings().getInt(game::keys::kSensitivity), 150);
    EXPECT_TRUE(fixture::shown(w, "JoystickParent"));
    // Leaving takes a confirmation: the back button alone does not end the game, and the scene
    // name is read one frame after the yes.
    fixture::click(w, "OptionButton");
    fixture::click(w, "BackToMenuButton");
    fixture::click(w, "AreYouSureYes");
    w.runFrames(1);
    EXPECT_EQ(w.engine.sceneName(), "Menu");
    fixture::expectNoLogs(w);
}

}  // namespace
