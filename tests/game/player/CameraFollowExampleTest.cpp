/*
 * Drives the camera look through a small JSON scene and checks that horizontal input turns the
 * player's body while vertical input pitches the head. Look loads the scene and its swipe() holds
 * two input axes for a number of fixed frames; yaw() and headPitch() then read the result back
 * from the transforms. Speeds come from the slider value on the Senses object, with pitch running
 * at half the yaw speed. The tests vary one link of that chain at a time: the slider, the enabled
 * flag, the Controls object, the holder, and finally a real finger on the pad.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Api.h"
#include "engine/input/Input.h"
#include "game/menus/saveSensitivityData.h"
#include "game/player/CameraFollowExample.h"
#include "support/Fixture.h"

namespace {

// StartingWithoutASensitivityHolder cuts the senseHolder entry out of this text by exact match, so
// its spelling and spacing must stay the same in both places.
const char* kCameraFollowExampleScene = R"({"objects": [
  {"name": "SwipeArea", "components": [{"type": "TouchPad"}]},
  {"name": "Senses", "components": [{"type": "saveSensitivityData", "sliderValue": 60}]},
  {"name": "Controls"},
  {"name": "Player", "children": [{"name": "Head", "children": [
     {"name": "Main Camera", "components": [
        {"type": "CameraFollowExample", "RotateJoystick": "@SwipeArea#TouchPad", "player": "@Player",
         "playerHead": "@Player/Head", "playerActive": "@Controls", "senseHolder": "@Senses"}]}]}]}
]})";

// Six frames make 0.1 s, which keeps the expected angles simple.
constexpr float kDt = 1.0f / 60.0f;

float signedDegrees(float a) {
    // Maps the upper half of the circle to negative angles, so a head pitched by -1.5 that reads
    // 358.5 compares as -1.5; exactly 180 stays 180.
    return a > 180.0f ? a - 360.0f : a;
}

struct Look {
    fixture::World w;
    engine::Ref<CameraFollowExample> look;
    Look() {
        w.load(kCameraFollowExampleScene);
        look = w.find("Main Camera")->get<CameraFollowExample>();
    }
    void swipe(float h, float v, int frames) {
        // The axes stay set after the call, so a test that wants rest must ask for it with
        // swipe(0, 0, n).
        engine::input().setAxis("Horizontal", h);
        engine::input().setAxis("Vertical", v);
        w.runFrames(frames, kDt);
    }
    float yaw() { return signedDegrees(w.find("Player")->transform().eulerAngles().y); }
    float headPitch() { return signedDegrees(w.find("Head")->transform().localEulerAngles().x); }
};

}  // namespace

TEST(CameraFollowExample, ASwipeTurnsYawAndPitchBySensitivity) {
    Look l;
    l.swipe(0.1f, 0.1f, 6);
    EXPECT_FLOAT_EQ(l.look->YawSpeed, 60.0f);
    EXPECT_FLOAT_EQ(l.look->PitchSpeed, 30.0f);
    EXPECT_NEAR(l.yaw(), 6 * kDt * 0.1f * 60 * 5, 1e-3f);  // 3 degrees
    // Half the yaw speed gives half the angle: 0.1 s * 0.1 * 30 * 5 = 1.5 degrees. The head's own
    // angle has the opposite sign.
    EXPECT_NEAR(l.look->rotationx, 6 * kDt * 0.1f * 30 * 5, 1e-3f);
    EXPECT_NEAR(l.headPitch(), -l.look->rotationx, 1e-3f);

    // A new sensitivity turns the body in the same frame and the head one frame later.
    l.w.find("Senses")->get<saveSensitivityData>()->sliderValue = 120;
    l.swipe(0, 0, 1);
    EXPECT_FLOAT_EQ(l.look->YawSpeed, 120.0f);
    EXPECT_FLOAT_EQ(l.look->PitchSpeed, 30.0f);
    l.swipe(0, 0, 1);
    EXPECT_FLOAT_EQ(l.look->PitchSpeed, 60.0f);
}

TEST(CameraFollowExample, PitchStopsAtEightyAndComesBackAtOnce) {
    for (float dir : {1.0f, -1.0f}) {
        SCOPED_TRACE(dir);
        Look l;
        // Unclamped, one second at 5 would add 5 * 30 * 5 = 750 degrees.
        l.swipe(0, dir * 5, 60);
        EXPECT_FLOAT_EQ(l.look->rotationx, dir * 80);
        EXPECT_NEAR(l.headPitch(), -dir * 80, 1e-3f);
        l.swipe(0, -dir * 1, 1);
        // One frame back takes off 2.5 degrees, giving 77.5. Had the excess beyond 80 been stored,
        // the pitch would still read 80 here.
        EXPECT_NEAR(l.look->rotationx, dir * (80 - kDt * 30 * 5), 1e-3f);
    }
}

TEST(CameraFollowExample, NoLookWhenSwitchedOffOrAtZeroSensitivity) {
    {
        Look l;
        // The look freeze: found on "Main Camera" by its type name and switched off.
        auto found = l.w.find("Main Camera")->get("CameraFollowExample");
        ASSERT_TRUE(found);
        // The cast is to a reference, so a component that is no Behaviour throws std::bad_cast and
        // fails the test.
        dynamic_cast<engine::Behaviour&>(*found).setEnabled(false);
        l.swipe(1, 1, 10);
        EXPECT_NEAR(l.yaw(), 0, 1e-4f);
        EXPECT_FLOAT_EQ(l.look->rotationx, 0);
        l.look->setEnabled(true);  // resumes from where it was
        l.swipe(0.1f, 0, 6);
        EXPECT_NEAR(l.yaw(), 3, 1e-3f);
    }
    {
        Look l;
        l.w.find("Senses")->get<saveSensitivityData>()->sliderValue = 0;
        l.swipe(1, 1, 10);
        EXPECT_NEAR(l.yaw(), 0, 1e-4f);
        EXPECT_FLOAT_EQ(l.look->rotationx, 0);
    }
}

TEST(CameraFollowExample, WithoutTheControlsOnlyTheBodyTurns) {
    Look l;
    l.w.find("Controls")->setActive(false);
    l.swipe(0.1f, 1, 6);
    EXPECT_FLOAT_EQ(l.look->PitchSpeed, 0);
    EXPECT_FLOAT_EQ(l.look->rotationx, 0);
    EXPECT_NEAR(l.yaw(), 3, 1e-3f);
}

TEST(CameraFollowExample, AMissingSensitivityHolderKeepsTheLastSpeeds) {
    Look l;
    // One frame at rest lets the look read the slider before its holder goes.
    l.swipe(0, 0, 1);
    l.w.engine.destroy(*l.w.find("Senses")->get<saveSensitivityData>());
    l.swipe(0.1f, 0.1f, 6);
    EXPECT_FLOAT_EQ(l.look->YawSpeed, 60.0f);
    EXPECT_FLOAT_EQ(l.look->PitchSpeed, 30.0f);
    EXPECT_NEAR(l.yaw(), 3, 1e-3f);
    EXPECT_TRUE(l.w.logged("no saveSensitivityData"));
}

// Without a holder from the start the look still works, at the speeds it was created with, and
// says once what is missing.
TEST(CameraFollowExample, StartingWithoutASensitivityHolder) {
    // Two ways to lack a holder: the entry left out, and an entry naming an object without the
    // component.
    for (const char* holder : {"", R"(, "senseHolder": "@Controls")"}) {
        SCOPED_TRACE(holder);
        std::string scene = kCameraFollowExampleScene;
        const std::string wired = R"(, "senseHolder": "@Senses")";
        scene.replace(scene.find(wired), wired.size(), holder);
        fixture::World w;
        w.load(scene);
        auto look = w.find("Main Camera")->get<CameraFollowExample>();
        engine::input().setAxis("Horizontal", 0.1f);
        engine::input().setAxis("Vertical", 0.1f);
        w.runFrames(6, kDt);
        EXPECT_FLOAT_EQ(look->YawSpeed, 10.0f);
        EXPECT_FLOAT_EQ(look->PitchSpeed, 5.0f);
        EXPECT_NEAR(signedDegrees(w.find("Player")->transform().eulerAngles().y), 6 * kDt * 0.1f * 10 * 5,
                    1e-3f);
        EXPECT_NEAR(look->rotationx, 6 * kDt * 0.1f * 5 * 5, 1e-3f);
        // Six frames ran, so a message repeated per frame would show up here as more than one log.
        ASSERT_EQ(w.logs().size(), 1u);
        EXPECT_TRUE(w.logged("CameraFollowExample.senseHolder: no saveSensitivityData"));
    }
}

TEST(CameraFollowExample, ARealSwipeOnTheAreaTurnsThePlayer) {
    Look l;
    auto& in = engine::input();
    const int finger = in.fingerDown({100, 100}, l.w.find("SwipeArea"));
    l.w.runFrames(1, kDt);
    in.fingerMove(finger, {150, 100});  // 50 px at the pad's 0.02: axis 1 for one frame
    l.w.runFrames(1, kDt);
    in.fingerUp(finger);
    l.w.runFrames(3, kDt);
    // One frame at axis 1 is 5 degrees; an axis that lingered after the finger lifted would add 5
    // more per frame.
    EXPECT_NEAR(l.yaw(), kDt * 1.0f * 60 * 5, 1e-3f);
}
