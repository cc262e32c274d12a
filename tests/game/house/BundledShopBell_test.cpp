// The station shop's bell as the bundled game scene has it: the shop door swung open with the
// open-door button rings the bell over the doorway at every opening, and the first ring drops a
// call at the doorway that brings the hunters there.
#include <gtest/gtest.h>

#include <string>

#include "engine/animation/Animation.h"
#include "support/Bundled.h"
#include "support/Fixture.h"

namespace {

constexpr const char* kButton = "DoorCanvas/OpenDoorButton";

struct BundledShop : fixture::World {
    BundledShop() {
        fixture::practiceWithoutIntro(*this);
        loaded = fixture::loadBundled(*this, "Scene");
        if (!loaded) return;
        runSeconds(16.5);
    }
    // Shut, the leaf closes the doorway from its hinge eastwards; open, it stands along the hinge's
    // north side.
    void pressDoor(bool open) {
        if (open)
            fixture::standAndLook(*this, 8.5f, -14.5f, engine::Vec3{6.0f, 1.6f, -14.5f});
        else
            fixture::standAndLook(*this, 6.5f, -12.5f, engine::Vec3{6.7f, 1.6f, -15.0f});
        // He presses once the button shows, as a player does.
        for (int frame = 0; frame < 180 && !fixture::shown(*this, kButton); ++frame) runFrames(1);
        fixture::press(*this, kButton);
    }
    size_t rings() const { return engine.trace().of("sound", "shopBell").size(); }
    bool loaded = false;
};

}  // namespace

TEST(BundledShopBell, EveryOpeningOfTheShopDoorRingsTheBellAndTheFirstCallsTheHunters) {
    BundledShop w;
    ASSERT_TRUE(w.loaded);
    EXPECT_FALSE(w.find("Subway_Shop/ShopBellCall"));
    w.pressDoor(false);
    w.runSeconds(1.2);
    EXPECT_EQ(w.rings(), 1u);
    EXPECT_TRUE(w.find("Subway_Shop/ShopBell")->get<engine::Animation>()->isPlaying("klocka"));
    EXPECT_TRUE(w.find("Subway_Shop/ShopBellCall"));
    w.runSeconds(1.5);
    EXPECT_TRUE(w.find("HexinaGranpaHearObj(Clone)")) << "the call has landed at the doorway";

    w.pressDoor(true);  // shut: the leaf swings out of the bell
    w.runSeconds(1.2);
    EXPECT_EQ(w.rings(), 1u);
    w.pressDoor(false);
    w.runSeconds(1.2);
    EXPECT_EQ(w.rings(), 2u) << "nothing latches the bell";
    fixture::expectNoLogs(w);
}
