// The devices as the bundled game scene sets them up: the generator and the lift through the door
// system's buttons, the pump, the winch, and the car driven out through the wall to the ending.
#include <gtest/gtest.h>

#include <memory>

#include "engine/animation/Animation.h"
#include "engine/content/Content.h"
#include "engine/render/RenderSettings.h"
#include "engine/ui/Button.h"
#include "game/days/StartNewDay.h"
#include "game/house/MathissControls.h"
#include "game/house/OpenDoorsSystem.h"
#include "game/house/PumpControl.h"
#include "game/house/carFrontSensor.h"
#include "game/house/generatorController.h"
#include "game/house/playerVevar.h"
#include "game/player/CameraFollowExample.h"
#include "support/Fixture.h"

namespace {

struct BundledYard : fixture::World {
    BundledYard() {
        engine.settings().setInt("DifficultyData", 1);  // Easy would run the lift without power
        engine.setContent(std::make_unique<engine::FolderContent>(HEXHOUSE_CONTENT_DIR));
        const auto err = engine.loadSceneNow("Scene");
        loaded = !err;
        if (err) ADD_FAILURE() << err->message;
        if (loaded) find("GameController")->get<StartNewDay>()->setEnabled(false);
        runFrames(1);
    }
    // The player stands at (x, z) with his view turned onto `target`.
    void lookAt(float x, float z, const engine::Vec3& target) {
        auto player = find("Player");
        player->transform().setPosition(engine::Vec3(x, player->transform().position().y, z));
        runFrames(1);
        // The look component would turn the view back to its own angles.
        if (auto look = find("Player/Head/Main Camera")->get<CameraFollowExample>()) look->setEnabled(false);
        auto& camera = find("Player/Head/Main Camera")->transform();
        camera.setRotation(engine::math::lookRotation(target - camera.position()));
        runFrames(2);
    }
    void press(const std::string& button) {
        auto b = find(button);
        ASSERT_TRUE(b) << button << " is not shown";
        b->get<engine::Button>()->onClick.invoke();
        runFrames(1);
    }
    bool shown(const std::string& name) const { return static_cast<bool>(find(name)); }
    bool loaded = false;
};

TEST(BundledDevices, TheGeneratorButtonRunsTheGeneratorWithItsCableAndTheLiftRidesUpToItsEnd) {
    BundledYard w;
    ASSERT_TRUE(w.loaded);
    auto gen = w.find("GameController")->get<generatorController>();
    auto lift = w.find("GameController")->get<MathissControls>();
    auto doors = w.find("DoorHolder")->get<OpenDoorsSystem>();
    w.lookAt(-36.5f, 9.5f, engine::Vec3(-36.5f, 2.5f, 11));  // the lift button
    doors->openTheDoor = true;
    w.runFrames(2);
    EXPECT_FALSE(lift->mathissMoving) << "no power yet";
    EXPECT_TRUE(w.shown("ItemCanvas/Hints/NoElectricityText"));
    gen->cableOK = true;
    w.lookAt(-30, 10.5f, engine::Vec3(-30, 2.5f, 12));  // the generator button
    doors->openTheDoor = true;
    w.runSeconds(1.2);
    EXPECT_TRUE(gen->generatorOn);
    lift->pressHissButton();
    w.runFrames(2);
    EXPECT_TRUE(lift->mathissMoving);
    EXPECT_TRUE(w.shown("HissSound"));
    w.runSeconds(4.2);
    EXPECT_TRUE(lift->mathissUppe);
    EXPECT_FALSE(lift->mathissMoving);
    EXPECT_TRUE(w.logs().empty()) << w.logs().front();
}

TEST(BundledDevices, ThePumpAndTheWinchShowTheirButtonsWhenLookedAt) {
    BundledYard w;
    ASSERT_TRUE(w.loaded);
    w.lookAt(-34, 10.5f, engine::Vec3(-34, 2.4f, 12));
    EXPECT_TRUE(w.shown("DeviceCanvas/PumpButton"));
    EXPECT_FALSE(w.shown("DeviceCanvas/WinchButton"));
    w.lookAt(-28, 18, engine::Vec3(-29.2f, 2.5f, 18));
    EXPECT_TRUE(w.shown("DeviceCanvas/WinchButton"));
    EXPECT_FALSE(w.shown("DeviceCanvas/PumpButton"));
    EXPECT_TRUE(w.logs().empty());
}

TEST(BundledDevices, TheCarDrivesOutThroughTheWallAndTheEndingReturnsToTheMenu) {
    BundledYard w;
    ASSERT_TRUE(w.loaded);
    w.press("CarCanvas/CarDoorButton");
    w.press("CarCanvas/StartButton");
    w.runSeconds(1);
    for (int i = 0; i < 3; ++i) {
        w.press("CarCanvas/ReverseButton");
        w.runSeconds(4);
        w.press("CarCanvas/ForwardButton");
        w.runSeconds(4.5);
    }
    EXPECT_FALSE(w.shown("/BrickWall"));  // the garage wall, not the yard's loose panel
    EXPECT_TRUE(w.shown("CarEscapeCam"));
    EXPECT_FALSE(engine::renderSettings().fog);
    w.runSeconds(12);
    EXPECT_FALSE(w.engine.trace().of("scene", "Menu").empty());
    EXPECT_TRUE(w.logs().empty());
}

}  // namespace
