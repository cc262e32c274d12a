// The car escape's end as the bundled game scene has it: whichever escape camera the broken wall
// shows carries an ending that shows the closing text and returns to the menu.
#include <gtest/gtest.h>

#include <string>

#include "engine/input/InputScript.h"
#include "game/shared/SettingsKeys.h"
#include "support/Bundled.h"
#include "support/Fixture.h"

namespace {

struct BundledCar : fixture::World {
    explicit BundledCar(int difficulty) {
        engine.settings().setInt(game::keys::kDifficulty, difficulty);
        engine.settings().setInt(game::keys::kIntroOnOff, 1);
        engine.settings().setInt(game::keys::kHunters, 1);  // the old woman hunts
        engine.settings().setInt(game::keys::kTeddyInPlace, 1);
        loaded = fixture::loadBundled(*this, "Scene");
    }
    bool loaded = false;
};

struct Ending {
    int difficulty;
    std::string camera;  // the one the wall's break shows
    std::string other;
    std::string text;
};

TEST(BundledCarEscapeEnd, TheShownEscapeCameraRunsItsEndingToTheMenu) {
    const Ending endings[] = {
        {1, "CarEscapeCam", "CarEscapeCamNoHexina", "CarEscapeCam/EndCanvas/TheEndText"},
        {4, "CarEscapeCamNoHexina", "CarEscapeCam",
         "CarEscapeCamNoHexina/CarEscapeEnd/CarEscapeEndCanvas/TheEndText"},
    };
    for (const auto& e : endings) {
        SCOPED_TRACE(e.camera);
        BundledCar w(e.difficulty);
        ASSERT_TRUE(w.loaded);
        // The player finds and fits every part, opens the garage door and drives three times into
        // the wall behind it.
        ASSERT_FALSE(engine::startInputScript(w.engine, fixture::bundledScript("car.txt"), "car.txt"));
        for (int frame = 0; frame < 110 * 60 && fixture::first(w, "ending", "carEscape") < 0; ++frame)
            w.runFrames(1);
        const double broken = fixture::first(w, "ending", "carEscape");
        ASSERT_GT(broken, 0) << "the third forward drive breaks the wall";
        EXPECT_TRUE(w.find(e.camera));
        EXPECT_FALSE(w.find(e.other));
        w.runSeconds(12);
        const double text = fixture::first(w, "show", e.text);
        EXPECT_NEAR(text - broken, 3.0, 0.05);
        EXPECT_NEAR(fixture::first(w, "scene", "Menu") - broken, 11.0, 0.05);
        EXPECT_EQ(w.engine.settings().getInt(game::keys::kTeddyInPlace), 0);
        EXPECT_EQ(w.engine.trace().of("scene", "Menu").size(), 1u) << "one ending, one way back";
        fixture::expectNoLogs(w);
    }
}

}  // namespace
