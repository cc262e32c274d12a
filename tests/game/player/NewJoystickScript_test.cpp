// The on-screen joystick: the input for finger positions on and off its pad, the knob, the reset.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/input/Input.h"
#include "engine/ui/RectTransform.h"
#include "game/player/NewJoystickScript.h"
#include "support/Fixture.h"

namespace {

using engine::Vec2;

// A finger position measured from the pad's pivot, the pad's size, and the input expected of the
// two. The wanted value is local / size on each axis, shortened to length 1 if it comes out
// longer: (300, 400) on a 100 x 100 pad is (3, 4), of length 5, so (0.6, 0.8).
struct InputCase {
    Vec2 local, size, want;
};

TEST(JoystickInput, Table) {
    const InputCase cases[] = {
        {{0, 0}, {200, 200}, {0, 0}},
        {{50, -100}, {200, 200}, {0.25f, -0.5f}},  // inside one pad size: used as it is
        {{0, 1000}, {200, 200}, {0, 1}},           // far out straight up: exactly (0, 1)
        {{-600, 0}, {200, 100}, {-1, 0}},
        {{300, 400}, {100, 100}, {0.6f, 0.8f}},  // shortened to length 1, same direction
        {{100, 100}, {100, 100}, {1 / std::sqrt(2.0f), 1 / std::sqrt(2.0f)}},
        {{10, 10}, {0, 0}, {0, 0}},  // a pad without area gives nothing
        {{10, 10}, {0, 100}, {0, 0.1f}},
        {{NAN, 3}, {100, 100}, {0, 0}},
    };
    for (const auto& k : cases) {
        const Vec2 got = game::joystickInput(k.local, k.size);
        EXPECT_NEAR(got.x, k.want.x, 1e-6f) << k.local.x << "," << k.local.y;
        EXPECT_NEAR(got.y, k.want.y, 1e-6f) << k.local.x << "," << k.local.y;
        // Holds for the NaN row as well: a NaN left in the result would fail this comparison too.
        EXPECT_LE(glm::length(got), 1.0f + 1e-6f);
    }
    // Slightly off the axis, far out: both parts below 1.
    const Vec2 off = game::joystickInput({30, 1000}, {200, 200});
    // (30, 1000) / 200 is (0.15, 5), about 5.002 long, so the result is near (0.03, 0.9996).
    // Cutting each axis to 1 by itself would give y = 1 and fail here.
    EXPECT_LT(std::fabs(off.x), 1.0f);
    EXPECT_LT(std::fabs(off.y), 1.0f);
    EXPECT_NEAR(glm::length(off), 1.0f, 1e-6f);
}

TEST(JoystickInput, KnobPosition) {
    // Input x size / offset on each axis: 0.5 * 200 / 2 = 50 and -1 * 100 / 2 = -50.
    EXPECT_EQ(game::knobPosition({0.5f, -1}, {200, 100}, 2), Vec2(50, -50));
    EXPECT_EQ(game::knobPosition({0.5f, -1}, {200, 100}, 0), Vec2(0, 0)) << "offset 0 keeps it centred";
}

// A pad of 200 x 200 whose pivot sits at (300, 300) on the screen; its knob of offset 4.
engine::PointerEvent at(Vec2 position) {
    engine::PointerEvent e;
    e.position = position;
    return e;
}

// Equal anchors make sizeDelta the pad's whole size, and anchors at (0, 0) make anchoredPosition
// count from the canvas corner, so a finger's offset from the pad is its screen position less
// (300, 300).
const char* kNewJoystickScriptScene = R"({ "objects": [
  { "name": "Canvas", "components": [ { "type": "Canvas" } ], "children": [
      { "name": "Joystick", "components": [
          { "type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 0],
            "anchoredPosition": [300, 300], "sizeDelta": [200, 200] },
          { "type": "Image" }, { "type": "NewJoystickScript", "offset": 4 } ],
        "children": [ { "name": "Knob", "components": [
            { "type": "RectTransform", "sizeDelta": [60, 60] }, { "type": "Image" } ] } ] } ] }
] })";

struct Pad {
    // Declared first, so it is destroyed last and outlives the two references into it.
    fixture::World w;
    engine::Ref<NewJoystickScript> stick;
    engine::Ref<engine::RectTransform> knob;

    Pad() {
        w.load(kNewJoystickScriptScene);
        w.runFrames(1);
        stick = w.find("Canvas/Joystick")->get<NewJoystickScript>();
        knob = w.find("Canvas/Joystick/Knob")->get<engine::RectTransform>();
    }
    // Finger calls made through this show on the stick after the next frame, so the tests run one
    // before they look.
    engine::InputModule& input() { return *w.engine.module<engine::InputModule>(); }
};

void expectNear(Vec2 got, Vec2 want, const char* what) {
    EXPECT_NEAR(got.x, want.x, 1e-4f) << what;
    EXPECT_NEAR(got.y, want.y, 1e-4f) << what;
}

TEST(NewJoystickScript, RestsAtZero) {
    Pad pad;
    EXPECT_EQ(pad.stick->inputDir, Vec2(0));
    EXPECT_EQ(pad.knob->anchoredPosition, Vec2(0));
}

TEST(NewJoystickScript, FingerDragsTheInputAndTheKnob) {
    Pad pad;
    // 50 right of the pivot and 20 below it: (50, -20) / 200 = (0.25, -0.1). The knob goes to that
    // x 200 / 4, which is (12.5, -5).
    const int finger = pad.input().fingerDown({350, 280});  // on the pad
    pad.w.runFrames(1);
    expectNear(pad.stick->inputDir, {0.25f, -0.1f}, "the touch alone sets the input");
    expectNear(pad.knob->anchoredPosition, {12.5f, -5.0f}, "knob at input x size / offset");

    // (0, 600) / 200 = (0, 3) is cut to (0, 1), so the knob goes no further than 200 / 4 = 50.
    pad.input().fingerMove(finger, {300, 900});  // far above the pad
    pad.w.runFrames(1);
    expectNear(pad.stick->inputDir, {0, 1}, "straight up, far out");
    expectNear(pad.knob->anchoredPosition, {0, 50}, "knob at the edge of its travel");

    // (600, 800) / 200 = (3, 4) becomes (0.6, 0.8): length 1, with x above 0.5.
    pad.input().fingerMove(finger, {900, 1100});  // off the axis, far out
    pad.w.runFrames(1);
    EXPECT_NEAR(glm::length(pad.stick->inputDir), 1.0f, 1e-5f);
    EXPECT_GT(pad.stick->inputDir.x, 0.5f);

    pad.input().fingerUp(finger);
    pad.w.runFrames(1);
    EXPECT_EQ(pad.stick->inputDir, Vec2(0));
    EXPECT_EQ(pad.knob->anchoredPosition, Vec2(0));
}

TEST(NewJoystickScript, ResetWhileTheFingerIsDownLastsUntilItsNextDrag) {
    Pad pad;
    const int finger = pad.input().fingerDown({300, 380});
    pad.w.runFrames(1);
    expectNear(pad.stick->inputDir, {0, 0.4f}, "pressed");

    // The reset works inside the call: no frame runs before the two checks.
    pad.stick->resetJoystick();
    EXPECT_EQ(pad.stick->inputDir, Vec2(0));
    EXPECT_EQ(pad.knob->anchoredPosition, Vec2(0));
    pad.w.runFrames(3);
    EXPECT_EQ(pad.stick->inputDir, Vec2(0)) << "a finger that does not move sends nothing";

    // 60 above the pivot gives 60 / 200 = 0.3, where the press at 80 gave 0.4, so the old value
    // coming back would be noticed.
    pad.input().fingerMove(finger, {300, 360});
    pad.w.runFrames(1);
    expectNear(pad.stick->inputDir, {0, 0.3f}, "the next drag sets it again");
}

TEST(NewJoystickScript, PadWithoutSizeGivesNoInput) {
    Pad pad;
    pad.w.find("Canvas/Joystick")->get<engine::RectTransform>()->sizeDelta = Vec2(0);
    // The pad is handed over as the finger's target, since a pad without area cannot be hit by
    // position.
    pad.input().fingerDown({300, 300}, pad.w.find("Canvas/Joystick"));
    pad.w.runFrames(1);
    pad.stick->onDrag(at({320, 340}));
    EXPECT_EQ(pad.stick->inputDir, Vec2(0));
    EXPECT_EQ(pad.knob->anchoredPosition, Vec2(0));
}

TEST(NewJoystickScript, ZeroOffsetKeepsTheKnobCentred) {
    Pad pad;
    pad.stick->offset = 0.0f;
    // Calling onDrag directly needs neither a press nor a frame.
    pad.stick->onDrag(at({350, 300}));
    expectNear(pad.stick->inputDir, {0.25f, 0}, "the input still follows the finger");
    EXPECT_EQ(pad.knob->anchoredPosition, Vec2(0));
}

}  // namespace
