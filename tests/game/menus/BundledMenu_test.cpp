// The bundled menu scene: it loads cleanly and its options panel is wired to the store.
#include <gtest/gtest.h>

#include <memory>

#include "engine/content/Content.h"
#include "engine/ui/Toggle.h"
#include "game/shared/SettingsKeys.h"
#include "support/Fixture.h"

namespace {

struct BundledMenu : fixture::World {
    BundledMenu() {
        engine.setContent(std::make_unique<engine::FolderContent>(HEXHOUSE_CONTENT_DIR));
        const auto err = engine.loadSceneNow("Menu");
        loaded = !err;
        if (err) ADD_FAILURE() << err->message;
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

}  // namespace
