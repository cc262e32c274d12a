// The menu's difficulty toggles, pressed in turn as a player does: one ticked at a time, the
// stored difficulty following the last press.
#include <gtest/gtest.h>

#include <string>

#include "engine/input/InputScript.h"
#include "engine/ui/Toggle.h"
#include "game/shared/SettingsKeys.h"
#include "support/Bundled.h"
#include "support/Fixture.h"

namespace {

TEST(BundledDifficultyToggles, EachPressTicksOnlyItsOwnDifficulty) {
    fixture::World w;
    ASSERT_TRUE(fixture::loadBundled(w, "Menu"));
    w.runFrames(2);
    const char* toggles[] = {"EasyToggle", "NormalToggle", "HardToggle", "ExtremeToggle", "PracticeToggle"};
    const auto ticked = [&] {
        std::string out;
        for (const char* t : toggles)
            if (w.find(t)->get<engine::Toggle>()->isOn()) out += out.empty() ? t : std::string(" ") + t;
        return out;
    };
    EXPECT_EQ(ticked(), "EasyToggle") << "the stored difficulty, none yet, reads as Easy";
    const int order[] = {2, 1, 4, 3, 0, 2};
    for (const int d : order) {
        SCOPED_TRACE(toggles[d]);
        ASSERT_FALSE(engine::startInputScript(w.engine, std::string("0 press ") + toggles[d] + "\n"));
        w.runFrames(3);
        EXPECT_EQ(ticked(), toggles[d]);
        EXPECT_EQ(w.engine.settings().getInt(game::keys::kDifficulty), d);
    }
    fixture::expectNoLogs(w);
}

}  // namespace
