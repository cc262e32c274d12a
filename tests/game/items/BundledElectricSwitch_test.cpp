// The station's spare switch as the bundled game scene has it: taken from its hook on the
// platform's end wall and fitted into the power box's empty socket, where it stands as the box's
// third lever; the socket without it asks for something, and a dropped one lands as a copy that
// can be taken again.
#include <gtest/gtest.h>

#include <string>

#include "game/items/InventorySystem.h"
#include "support/Bundled.h"
#include "support/Fixture.h"

namespace {

struct BundledSwitch : fixture::World {
    BundledSwitch() {
        fixture::practiceWithoutIntro(*this);
        loaded = fixture::loadBundled(*this, "Scene");
        if (!loaded) return;
        runSeconds(16.5);
        hand = find("GameController")->get<InventorySystem>();
    }
    void take() {
        fixture::standAndLook(*this, 16.5f, kSwitch.z, kSwitch);
        fixture::press(*this, "PickUpButton");
    }
    void lookAtSocket() { fixture::standAndLook(*this, 16.5f, kSocket.z, kSocket); }
    bool loaded = false;
    engine::Ref<InventorySystem> hand;

    static constexpr engine::Vec3 kSwitch{18.9f, 2.75f, -15.02f};
    static constexpr engine::Vec3 kSocket{18.85f, 2.75f, -15.62f};
};

}  // namespace

TEST(BundledElectricSwitch, TakenFromItsHookAndFittedIntoThePowerBox) {
    BundledSwitch w;
    ASSERT_TRUE(w.loaded);
    w.take();
    EXPECT_TRUE(w.hand->handelectricswitch);
    EXPECT_TRUE(w.find("HandHolder/ElectricSwitchHand"));
    EXPECT_FALSE(w.find("ElectricSwitch"));

    w.lookAtSocket();
    fixture::press(w, "PickUpButton");
    EXPECT_FALSE(w.hand->handelectricswitch);
    EXPECT_FALSE(w.find("HandHolder/ElectricSwitchHand"));
    EXPECT_FALSE(w.find("Subway_ElectricityBox/ElectricSwitchPlace"));
    EXPECT_TRUE(w.find("Subway_ElectricityBox/ElectricSwitchInPlace"));
    EXPECT_TRUE(w.find("Subway_ElectricityBox/ElectricSwitchInPlace/ElectricalLeverOff"))
        << "the third lever";
    EXPECT_FALSE(w.find("ItemCanvas/DropButtonHolder/DropButton"));
    EXPECT_FALSE(w.engine.trace().of("sound", "placeObject").empty());
    EXPECT_EQ(w.engine.trace().of("sound", "placeObject").size(), 1u);
    fixture::expectNoLogs(w);
}

TEST(BundledElectricSwitch, TheSocketAsksForItAndADroppedOneLandsToBeTakenAgain) {
    BundledSwitch w;
    ASSERT_TRUE(w.loaded);
    w.lookAtSocket();
    fixture::press(w, "PickUpButton");
    EXPECT_TRUE(w.find("ItemCanvas/Hints/SomethingMissingHere"));
    EXPECT_TRUE(w.find("Subway_ElectricityBox/ElectricSwitchPlace"));

    w.take();
    ASSERT_TRUE(w.hand->handelectricswitch);
    fixture::press(w, "DropButton");
    EXPECT_FALSE(w.hand->handelectricswitch);
    w.runSeconds(2);
    auto copy = w.find("ElectricSwitch(Clone)");
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->tag, "electricswitch");
    EXPECT_LT(copy->transform().position().y, 1.0f) << "it fell to the platform";
    fixture::expectNoLogs(w);
}
