// The devices as the bundled game scene sets them up: the generator and the lift through the door
// system's buttons, the pump, the winch, and the car unfitted behind its shut garage door.
#include <gtest/gtest.h>

#include "engine/animation/Animation.h"
#include "engine/render/RenderSettings.h"
#include "game/days/StartNewDay.h"
#include "game/house/MathissControls.h"
#include "game/house/OpenDoorsSystem.h"
#include "game/house/PumpControl.h"
#include "game/house/carFrontSensor.h"
#include "game/house/checkTheCar.h"
#include "game/house/generatorController.h"
#include "game/house/playerVevar.h"
#include "support/Bundled.h"
#include "support/Fixture.h"

namespace {

struct BundledDevicesYard : fixture::World {
    BundledDevicesYard() {
        engine.settings().setInt("DifficultyData", 1);  // Easy would run the lift without power
        loaded = fixture::loadBundled(*this, "Scene");
        if (loaded) find("GameController")->get<StartNewDay>()->setEnabled(false);
        runFrames(1);
    }
    bool loaded = false;
};

TEST(BundledDevices, TheGeneratorButtonRunsTheGeneratorWithItsCableAndTheLiftRidesUpToItsEnd) {
    BundledDevicesYard w;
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
    BundledDevicesYard w;
    ASSERT_TRUE(w.loaded);
    fixture::standAndLook(w, -34, 10.5f, engine::Vec3(-34, 2.4f, 12));
    EXPECT_TRUE(fixture::found(w, "DeviceCanvas/PumpButton"));
    EXPECT_FALSE(fixture::found(w, "DeviceCanvas/WinchButton"));
    fixture::standAndLook(w, -28.5f, 18, engine::Vec3(-29.2f, 2.5f, 18));
    EXPECT_TRUE(fixture::found(w, "DeviceCanvas/WinchButton"));
    EXPECT_FALSE(fixture::found(w, "DeviceCanvas/PumpButton"));
    EXPECT_TRUE(w.logs().empty());
}

// The car waits unfitted behind its shut garage door; its door button belongs to the driver's door.
TEST(BundledDevices, TheCarStandsUnfittedBehindItsShutDoorAndItsButtonShowsAtTheDriversDoor) {
    BundledDevicesYard w;
    ASSERT_TRUE(w.loaded);
    auto car = w.find("GameController")->get<checkTheCar>();
    auto front = w.find("CarFrontSensor")->get<carFrontSensor>();
    EXPECT_FALSE(car->batteryOK || car->topplockOK || car->sparkplugOK || car->fuelOK ||
                 car->playerHaveCarKey);
    EXPECT_EQ(car->topplocksskruvar, 0.0f);
    EXPECT_FALSE(front->garagedoorOpen);
    EXPECT_FALSE(fixture::shown(w, "CarCanvas/CarDoorButton"));

    fixture::standAndLook(w, -40.3f, 10, engine::Vec3(-42, 1, 10));  // at the driver's door
    fixture::click(w, "CarCanvas/CarDoorButton");
    fixture::click(w, "CarCanvas/StartButton");
    w.runSeconds(1);
    EXPECT_TRUE(fixture::shown(w, "CarCanvas/CanNotStartCarText"));
    EXPECT_FALSE(car->engineOn);
    fixture::click(w, "CarCanvas/CarDoorButton");  // out again, where he got in
    EXPECT_TRUE(fixture::shown(w, "CarCanvas/CarDoorButton"));
    fixture::standAndLook(w, -30, -5, engine::Vec3(-30, 1, -8));
    EXPECT_FALSE(fixture::shown(w, "CarCanvas/CarDoorButton"));

    // The garage door is a house door: open, the front sensor sees it open.
    auto doors = w.find("DoorHolder")->get<OpenDoorsSystem>();
    fixture::standAndLook(w, -40.5f, 13.6f, engine::Vec3(-40.5f, 1.5f, 14.5f));
    doors->openTheDoor = true;
    w.runSeconds(1.2);
    EXPECT_EQ(w.find("GarageDoor")->tag, "innerdooropen");
    EXPECT_TRUE(front->garagedoorOpen);
    EXPECT_TRUE(w.logs().empty()) << w.logs().front();
}

}  // namespace
