// The bundled menu scene: it loads cleanly and its options panel is wired to the store.
#include <gtest/gtest.h>

#include <memory>

#include "engine/content/Content.h"
#include "engine/core/Api.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "game/shared/SettingsKeys.h"
#include "support/Fixture.h"

namespace {

struct BundledMenu : fixture::World {
    explicit BundledMenu(const char* scene = "Menu") {
        if (std::string(scene) == "Scene") engine.settings().setInt(game::keys::kIntroOnOff, 1);
        engine.setContent(std::make_unique<engine::FolderContent>(HEXHOUSE_CONTENT_DIR));
        const auto err = engine.loadSceneNow(scene);
        loaded = !err;
        if (err) ADD_FAILURE() << err->message;
    }
    bool shown(const char* name) const { return find(name) && find(name)->activeInHierarchy(); }
    // A touch on a control on screen, and the frame that follows.
    void press(const char* name) {
        auto control = find(name);
        ASSERT_TRUE(control && control->activeInHierarchy()) << name << " is not on screen";
        control->get<engine::Button>()->onClick.invoke();
        runFrames(1);
    }
    void expectNoLogs() const {
        for (const auto& l : logs()) ADD_FAILURE() << l;
    }
    bool loaded = false;
};

TEST(BundledMenu, LoadsAndRunsWithoutAComplaint) {
    BundledMenu w;
    ASSERT_TRUE(w.loaded);
    w.runSeconds(2);
    for (const auto& l : w.logs()) ADD_FAILURE() << l;
}

TEST(BundledMenu, ItsSwitchesWriteTheirKeys) {
    BundledMenu w;
    ASSERT_TRUE(w.loaded);
    w.runFrames(1);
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
    EXPECT_TRUE(w.shown("GDPRmenu"));
    EXPECT_FALSE(w.shown("PlayButton"));
    w.press("RejectGdprButton");
    EXPECT_EQ(w.engine.settings().getInt(game::keys::kConsent), 1);
    EXPECT_EQ(w.engine.trace().of("ad", "consent").size(), 1u);
    w.runFrames(1);
    w.press("PrivacyButton");
    EXPECT_TRUE(w.shown("GDPRmenu"));
    w.press("AcceptGdprButton");
    EXPECT_EQ(w.engine.trace().of("ad", "consent").size(), 2u);
    for (const char* button : {"PlayButton", "StartGameButton", "MissionContinueButton", "TipContinueButton"})
        w.press(button);
    EXPECT_EQ(w.engine.sceneName(), "Scene");
    w.expectNoLogs();
}

TEST(BundledMenu, TheLinksOpenTheConfiguredPages) {
    BundledMenu w;
    ASSERT_TRUE(w.loaded);
    w.runFrames(1);
    w.press("AcceptGdprButton");
    w.runFrames(1);
    for (const char* button : {"MoreGamesButton", "RadioButton", "MoreInfoButton"}) w.press(button);
    const auto links = w.engine.trace().of("link");
    ASSERT_EQ(links.size(), 3u);
    for (const auto& l : links) EXPECT_EQ(l.name.rfind("https://", 0), 0u) << l.name;
    w.expectNoLogs();
}

TEST(BundledOptionMenu, OpensFreezesStoresAndClosesInTheGame) {
    BundledMenu w("Scene");
    ASSERT_TRUE(w.loaded);
    w.runSeconds(20);  // past the first morning, when the controls come
    ASSERT_TRUE(w.shown("OptionButton"));
    w.find("OptionButton")->get<engine::Button>()->onClick.invoke();
    w.runFrames(1);
    EXPECT_EQ(w.engine.time().timeScale(), 0.0f);
    EXPECT_TRUE(w.shown("OptionMenu"));
    EXPECT_FALSE(w.shown("JoystickParent"));
    auto& slider = *w.find("SensitivitySlider")->get<engine::Slider>();
    slider.setValue(0.0f);
    EXPECT_EQ(slider.value(), 1.0f) << "the slider goes from 1 up";
    slider.setValue(150.9f);
    w.press("CloseOptionMenu");
    EXPECT_EQ(w.engine.time().timeScale(), 1.0f);
    EXPECT_EQ(w.engine.settings().getInt(game::keys::kSensitivity), 150);
    EXPECT_TRUE(w.shown("JoystickParent"));
    w.press("OptionButton");
    w.press("BackToMenuButton");
    w.press("AreYouSureYes");
    w.runFrames(1);
    EXPECT_EQ(w.engine.sceneName(), "Menu");
    w.expectNoLogs();
}

}  // namespace
