// The pick-up button in the bundled game: the morning and the in-game options hand back its canvas
// with the other controls, and the button itself shows only while the look-at ray meets an item;
// a press, and only a press, takes the item.
#include <gtest/gtest.h>

#include <string>

#include "engine/input/InputScript.h"
#include "game/items/InventorySystem.h"
#include "support/Bundled.h"
#include "support/Fixture.h"

namespace {

constexpr const char* kButton = "ItemCanvas/PickUpButton";

struct BundledPickUpButtonGame : fixture::World {
    BundledPickUpButtonGame() {
        fixture::practiceWithoutIntro(*this);
        loaded = fixture::loadBundled(*this, "Scene");
    }
    InventorySystem& hand() const { return *find("GameController")->get<InventorySystem>(); }
    bool up() const { return fixture::shown(*this, kButton); }
    size_t shows() const { return engine.trace().of("show", kButton).size(); }
    bool loaded = false;
};

}  // namespace

TEST(BundledPickUpButton, AfterTheMorningAndTheOptionsANeutralSurfaceTakesItDownAndOnlyAPressTakesAnItem) {
    BundledPickUpButtonGame w;
    ASSERT_TRUE(w.loaded);
    w.runSeconds(16.5);
    ASSERT_TRUE(fixture::shown(w, "Canvas/JoystickParent")) << "the morning has handed over";
    EXPECT_EQ(w.shows(), 0u) << "put up at the morning with nothing in view";

    // Out of the room he wakes in and up to the shed key on its board, as the bundled script walks
    // him: it is up, and stays up, but nothing is taken until he presses.
    ASSERT_FALSE(engine::startInputScript(
        w.engine,
        fixture::outOfTheStartRoom(w.engine.time().unscaledTime()) +
            fixture::roundToTheShedKey(w.engine.time().unscaledTime() + fixture::kOutOfTheStartRoom)));
    w.runSeconds(fixture::kOutOfTheStartRoom + fixture::kRoundToTheShedKey + 1.0);
    EXPECT_TRUE(w.up());
    EXPECT_TRUE(fixture::shown(w, "ItemCanvas/Labels/shedkeyText"));
    EXPECT_TRUE(fixture::found(w, "ShedKey"));
    EXPECT_FALSE(w.hand().handshedkey);
    fixture::press(w, "PickUpButton");
    EXPECT_TRUE(w.hand().handshedkey);
    EXPECT_FALSE(fixture::found(w, "ShedKey"));

    // Down at the food lift's platform, a neutral surface and nobody's use target.
    fixture::standAndLook(w, -38, 9.5f, engine::Vec3(-38, 1.85f, 12));
    EXPECT_FALSE(w.up());
    w.runSeconds(0.5);
    EXPECT_FALSE(w.up()) << "and kept down";

    // Closing the options hands its canvas back, and with the platform in view it stays down.
    fixture::press(w, "Hud/OptionButton");
    ASSERT_TRUE(fixture::shown(w, "OptionMenuCanvas/OptionMenu"));
    fixture::press(w, "OptionMenuCanvas/OptionMenu/CloseOptionMenu");
    ASSERT_FALSE(fixture::shown(w, "OptionMenuCanvas/OptionMenu"));
    EXPECT_FALSE(w.up());
    fixture::expectNoLogs(w);
}
