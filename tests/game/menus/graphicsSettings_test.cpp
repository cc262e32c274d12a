// The quality toggles and the quality applier.
#include <gtest/gtest.h>

#include "MenuScene.h"
#include "engine/render/RenderSettings.h"
#include "game/menus/graphicsSettings.h"
#include "game/shared/SettingsKeys.h"

using menus_test::MenuWorld;
namespace keys = game::keys;

namespace {

// Switches the quality through the panel's two handlers and checks the render level, the stored
// number, the flags and which toggle can be pressed; this helper fetches that panel from a loaded
// menu. A second test runs the setGameQuality component alone, which turns the stored number into
// a level when it starts. The level is read through a free function and not from the world, so
// that test sets a known level first.
graphicsSettings& quality(const MenuWorld& w) {
    return *w.at("Canvas/Quality")->get<graphicsSettings>();
}

TEST(Quality, EachToggleAppliesItsLevelOnceAndSwapsWhichIsInteractive) {
    MenuWorld w;
    quality(w).SetLowQuality();
    EXPECT_EQ(engine::renderSettings().qualityLevel(), 0);
    EXPECT_EQ(w.stored(keys::kGraphSettings), 1);
    EXPECT_TRUE(quality(w).lowOn);
    EXPECT_FALSE(quality(w).highOn);
    EXPECT_FALSE(w.toggle("Quality/Low").interactable);
    EXPECT_TRUE(w.toggle("Quality/High").interactable);
    w.engine.trace().clear();
    // Low is already chosen, so a repeated call must write nothing; the trace was cleared to count
    // only this one.
    quality(w).SetLowQuality();
    EXPECT_EQ(w.writes(keys::kGraphSettings), 0u);

    quality(w).SetHighQuality();
    EXPECT_EQ(engine::renderSettings().qualityLevel(), 1);
    EXPECT_EQ(w.stored(keys::kGraphSettings), 0);
    EXPECT_FALSE(quality(w).lowOn);
    EXPECT_FALSE(w.toggle("Quality/High").interactable);
    EXPECT_TRUE(w.toggle("Quality/Low").interactable);
}

TEST(Quality, TheApplierSetsTheStoredLevelWhenItStarts) {
    struct Case {
        int stored;
        int before;
        int level;
    };
    // Another value applies nothing.
    for (const Case c : {Case{1, 1, 0}, Case{0, 0, 1}, Case{4, 0, 0}, Case{4, 1, 1}}) {
        fixture::World w;
        w.engine.settings().setInt(keys::kGraphSettings, c.stored);
        w.load(R"({ "objects": [ { "name": "Q", "components": [ { "type": "setGameQuality" } ] } ] })");
        // Set after loading but before the first frame, because the component starts in that frame
        // and would otherwise have run already.
        engine::renderSettings().setQualityLevel(c.before);
        w.runFrames(1);
        EXPECT_EQ(engine::renderSettings().qualityLevel(), c.level) << c.stored << " " << c.before;
    }
}

}  // namespace
