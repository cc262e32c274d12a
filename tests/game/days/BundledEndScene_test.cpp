// The end cut-scene as the bundled "EndScene" has it: the variant the stored "teddyInPlace" picks,
// its closing text and fade, and the button that takes the player back to the menu. No scene of the
// game loads it; the runner starts it with `--scene EndScene`.
#include <gtest/gtest.h>

#include <string>

#include "engine/input/InputScript.h"
#include "engine/render/RenderSettings.h"
#include "engine/ui/Image.h"
#include "game/shared/SettingsKeys.h"
#include "support/Bundled.h"
#include "support/Fixture.h"

namespace {

// Plays the end scene for a stored pair of teddy and difficulty values and checks which cameras,
// figures and texts are there. BundledEnd stores both values before loading, because they decide
// the variant the scene sets up. The tests then follow the fades, the fog, the time scale and the
// way back to the menu, with times that add up from the load.
struct BundledEnd : fixture::World {
    explicit BundledEnd(int teddyInPlace = 0, int difficulty = 1) {
        engine.settings().setInt(game::keys::kTeddyInPlace, teddyInPlace);
        engine.settings().setInt(game::keys::kDifficulty, difficulty);
        loaded = fixture::loadBundled(*this, "EndScene");
    }
    bool loaded = false;
};

TEST(BundledEndScene, TheFirstVariantFadesInOnTheDoorPullsTheFogInAndFadesOut) {
    BundledEnd w;
    ASSERT_TRUE(w.loaded);
    w.runSeconds(0.5);
    EXPECT_TRUE(fixture::found(w, "EndCam1"));
    EXPECT_FALSE(fixture::found(w, "EndCam2"));
    EXPECT_TRUE(fixture::found(w, "Hexina1"));
    EXPECT_TRUE(fixture::found(w, "EndCanvas/TheEndText1"));
    EXPECT_FALSE(fixture::found(w, "EndCanvas/TheEndText2"));
    // 3.5 s: the black cover has faded out completely, while the fog has not begun to move.
    w.runSeconds(3);
    EXPECT_NEAR(w.find("EndCanvas/EndBlack")->get<engine::Image>()->alpha(), 0.0f, 1e-3f);
    EXPECT_FLOAT_EQ(engine::renderSettings().fogEndDistance, 60.0f);
    w.runSeconds(4.0);  // 7.5: the fog closes in
    EXPECT_LT(engine::renderSettings().fogEndDistance, 60.0f);
    EXPECT_FALSE(fixture::found(w, "EndSoundEffects"));
    w.runSeconds(3.0);  // 10.5
    EXPECT_TRUE(fixture::found(w, "EndSoundEffects"));
    EXPECT_FALSE(engine::renderSettings().fog) << "the end sound switches the fog off";
    EXPECT_FLOAT_EQ(w.engine.time().timeScale(), 0.4f) << "and the last fade runs slowed";
    // Time enough for the slowed fade to bring the black cover back to full.
    w.runSeconds(10);
    EXPECT_NEAR(w.find("EndCanvas/EndBlack")->get<engine::Image>()->alpha(), 1.0f, 1e-3f);
    EXPECT_EQ(w.engine.sceneName(), "EndScene") << "without \"ADSon\" only the button leaves";
    fixture::expectNoLogs(w);
}

TEST(BundledEndScene, WithTheTeddyInPlaceTheFarewellPlaysOnceAndTheKeyIsReset) {
    BundledEnd w(1);
    ASSERT_TRUE(w.loaded);
    w.runSeconds(0.5);
    EXPECT_TRUE(fixture::found(w, "EndCam2"));
    EXPECT_FALSE(fixture::found(w, "EndCam1"));
    EXPECT_TRUE(fixture::found(w, "Hexina2/EndTeddy"));
    EXPECT_FALSE(fixture::found(w, "Hexina2/HexinaGoneTeddy"));
    w.runSeconds(10);
    // The constructor stored 1, so the 0 can only come from the scene itself.
    EXPECT_EQ(w.engine.settings().getInt(game::keys::kTeddyInPlace), 0);
    fixture::expectNoLogs(w);
}

// The teddy value is 0 as in the first variant, so the difficulty of 4 alone brings the other text
// and figure.
TEST(BundledEndScene, InPracticeTheSecondTextShowsWithTheOldWomanAtHome) {
    BundledEnd w(0, 4);
    ASSERT_TRUE(w.loaded);
    w.runSeconds(0.5);
    EXPECT_TRUE(fixture::found(w, "EndCanvas/TheEndText2"));
    EXPECT_FALSE(fixture::found(w, "EndCanvas/TheEndText1"));
    EXPECT_TRUE(fixture::found(w, "Hexina3Home"));
    EXPECT_FALSE(fixture::found(w, "Hexina1"));
    fixture::expectNoLogs(w);
}

TEST(BundledEndScene, TheButtonTakesThePlayerBackToTheMenuAtFullSpeed) {
    BundledEnd w;
    ASSERT_TRUE(w.loaded);
    // A scale other than 1 from the outset; the scene sets its own 0.4 over it before the button
    // is pressed.
    w.engine.time().setTimeScale(0.5f);
    ASSERT_FALSE(engine::startInputScript(w.engine, "22 press BackToMenuButton\n", "end"));
    // Stops half a second before the scripted press at 22 s, to show that nothing else leaves the
    // scene first.
    w.runSeconds(21.5);
    EXPECT_EQ(w.engine.sceneName(), "EndScene");
    EXPECT_FLOAT_EQ(w.engine.time().timeScale(), 0.4f) << "its last fade is slowed by then";
    w.runSeconds(1.0);
    EXPECT_EQ(w.engine.sceneName(), "Menu");
    // The scale must be put back on leaving, or the menu would go on at 0.4.
    EXPECT_FLOAT_EQ(w.engine.time().timeScale(), 1.0f);
    fixture::expectNoLogs(w);
}

}  // namespace
