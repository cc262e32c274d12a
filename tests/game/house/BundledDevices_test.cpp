// The devices as the bundled game scene sets them up: the generator and the lift through the door
// system's buttons, the pump, the winch, and the car driven out through the wall to the ending.
#include <gtest/gtest.h>

#include "engine/animation/Animation.h"
#include "engine/render/RenderSettings.h"
#include "game/days/StartNewDay.h"
#include "game/house/MathissControls.h"
#include "game/house/OpenDoorsSystem.h"
#include "game/house/PumpControl.h"
#include "game/house/carFrontSensor.h"
#include "game/house/generatorController.h"
#include "game/house/playerVevar.h"
#include "support/Bundled.h"
#include "support/Fixture.h"

namespace {

struct BundledYard : fixture::World {
    BundledYard() {
        engine.settings().setInt("DifficultyData", 1);  // Easy would run the lift without power
        loaded = fixture::loadBundled(*this, "Scene");
        if (loaded) find("GameController")->get<StartNewDay>()->setEnabled(false);
        runFrames(1);
    }
    bool loaded = false;
};

TEST(BundledDevices, TheGeneratorButtonRunsTheGeneratorWithItsCableAndTheLiftRidesUpToItsEnd) {
    BundledYard w;
    ASSERT_TRUE(w.loaded);
    auto gen = w.find("GameController")->get<generatorController>();
    auto lift = w.find("GameController")->get<MathissControls>();
    auto doors = w.find("DoorHolder")->get<OpenDoorsSystem>();
    fixture::standAndLook(w, -36.5f, 9.5f, engine::Vec3(-36.5f, 2.7f, 11));  // the lift button
    doors->openTheDoor = true;
    w.runFrames(2);
    EXPECT_FALSE(lift->mathissMoving) << "no power yet";
    EXPECT_TRUE(fixture::found(w, "ItemCanvas/Hints/NoElectricityText"));
    gen->cableOK = true;
    fixture::standAndLook(w, -30, 10.5f, engine::Vec3(-30, 2.7f, 11.95f));  // the generator button
    doors->openTheDoor = true;
    w.runSeconds(1.2);
    EXPECT_TRUE(gen->generatorOn);
    lift->pressHissButton();
    w.runFrames(2);
    EXPECT_TRUE(lift->mathissMoving);
    EXPECT_TRUE(fixture::found(w, "HissSound"));
    w.runSeconds(4.2);
    EXPECT_TRUE(lift->mathissUppe);
    EXPECT_FALSE(lift->mathissMoving);
    EXPECT_TRUE(w.logs().empty()) << w.logs().front();
}

TEST(BundledDevices, ThePumpAndTheWinchShowTheirButtonsWhenLookedAt) {
    BundledYard w;
    ASSERT_TRUE(w.loaded);
    fixture::standAndLook(w, -34, 10.5f, engine::Vec3(-34, 2.4f, 12));
    EXPECT_TRUE(fixture::found(w, "DeviceCanvas/PumpButton"));
    EXPECT_FALSE(fixture::found(w, "DeviceCanvas/WinchButton"));
    fixture::standAndLook(w, -28, 18, engine::Vec3(-29.2f, 2.5f, 18));
    EXPECT_TRUE(fixture::found(w, "DeviceCanvas/WinchButton"));
    EXPECT_FALSE(fixture::found(w, "DeviceCanvas/PumpButton"));
    EXPECT_TRUE(w.logs().empty());
}

TEST(BundledDevices, TheCarDrivesOutThroughTheWallAndTheEndingReturnsToTheMenu) {
    BundledYard w;
    ASSERT_TRUE(w.loaded);
    fixture::click(w, "CarCanvas/CarDoorButton");
    fixture::click(w, "CarCanvas/StartButton");
    w.runSeconds(1);
    for (int i = 0; i < 3; ++i) {
        fixture::click(w, "CarCanvas/ReverseButton");
        w.runSeconds(4);
        fixture::click(w, "CarCanvas/ForwardButton");
        w.runSeconds(4.5);
    }
    EXPECT_FALSE(fixture::found(w, "/BrickWall"));  // the garage wall, not the yard's loose panel
    EXPECT_TRUE(fixture::found(w, "CarEscapeCam"));
    EXPECT_FALSE(engine::renderSettings().fog);
    w.runSeconds(12);
    EXPECT_FALSE(w.engine.trace().of("scene", "Menu").empty());
    EXPECT_TRUE(w.logs().empty());
}

}  // namespace
