// The in-game options in the bundled game, opened and closed with nothing within reach of the look
// (the sky over the yard) and then with a wall in view: they hand back the pick-up button's canvas,
// never the button, so it stays down throughout.
#include <gtest/gtest.h>

#include <string>

#include "engine/physics/Physics.h"
#include "support/Bundled.h"
#include "support/Fixture.h"

namespace {

constexpr const char* kBundledPickUpButtonOptionsButton = "ItemCanvas/PickUpButton";

struct BundledPickUpButtonOptions : fixture::World {
    BundledPickUpButtonOptions() {
        fixture::practiceWithoutIntro(*this);
        loaded = fixture::loadBundled(*this, "Scene");
    }
    void optionsOpenedAndClosed() {
        fixture::press(*this, "Hud/OptionButton");
        ASSERT_TRUE(fixture::shown(*this, "OptionMenuCanvas/OptionMenu"));
        fixture::press(*this, "OptionMenuCanvas/OptionMenu/CloseOptionMenu");
        ASSERT_FALSE(fixture::shown(*this, "OptionMenuCanvas/OptionMenu"));
    }
    // What the look meets within its reach, as the pick-up ray casts it ("" for nothing).
    std::string inView() const {
        const auto& eye = find("Player/Head/Main Camera")->transform();
        const auto hit = engine::physics::raycast(eye.position(), eye.forward(), 4.5f, ~(1 << 8));
        return hit ? hit->gameObject->name : "";
    }
    bool loaded = false;
};

}  // namespace

TEST(BundledPickUpButtonOptions, NeitherNothingInViewNorAWallAfterTheOptionsPutsItUp) {
    BundledPickUpButtonOptions w;
    ASSERT_TRUE(w.loaded);
    w.runSeconds(16.5);
    ASSERT_TRUE(fixture::shown(w, "Canvas/JoystickParent")) << "the morning has handed over";

    // Out on the gravel, looking up into the sky.
    fixture::standAndLook(w, 12, -2, engine::Vec3(12, 40, -1));
    ASSERT_EQ(w.inView(), "");
    EXPECT_FALSE(fixture::shown(w, kBundledPickUpButtonOptionsButton));
    w.optionsOpenedAndClosed();
    w.runSeconds(0.5);
    EXPECT_FALSE(fixture::shown(w, kBundledPickUpButtonOptionsButton)) << "with nothing in view";

    // Along the east side of the room he wakes in, facing its wall.
    fixture::standAndLook(w, 3.5f, 0, engine::Vec3(2, 1.0f, 0));
    ASSERT_EQ(w.inView(), "StartRoomWallEast");
    w.optionsOpenedAndClosed();
    w.runSeconds(0.5);
    EXPECT_FALSE(fixture::shown(w, kBundledPickUpButtonOptionsButton)) << "with the wall in view";
    EXPECT_TRUE(w.engine.trace().of("show", kBundledPickUpButtonOptionsButton).empty());
    fixture::expectNoLogs(w);
}
