// Pointer events: the element pressed takes the drags and the release; what takes a touch at a
// point; rectangles and local points; the touchpad's axes; raw touches.
#include <gtest/gtest.h>

#include "UiKit.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TouchPad.h"
#include "engine/ui/UiModule.h"

using engine::Vec2;
using uikit::PointerProbe;

namespace {

// A 1920 x 1080 screen. Pad: 200 x 200 centred at (300, 300). Other: 200 x 200 at (1500, 300).
// Cover: full-screen image over everything, hidden at first.
constexpr const char* kPointerScene = R"({ "objects": [
  { "name": "Canvas", "components": [ { "type": "Canvas" } ], "children": [
    { "name": "Pad", "components": [
        { "type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 0], "anchoredPosition": [300, 300],
          "sizeDelta": [200, 200] },
        { "type": "Image" }, { "type": "PointerProbe" } ],
      "children": [ { "name": "Knob", "components": [ { "type": "RectTransform", "sizeDelta": [50, 50] },
                                                       { "type": "Image" } ] } ] },
    { "name": "Other", "components": [
        { "type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 0], "anchoredPosition": [1500, 300],
          "sizeDelta": [200, 200] },
        { "type": "Image" }, { "type": "PointerProbe" } ] },
    { "name": "Swipe", "components": [
        { "type": "RectTransform", "anchorMin": [0.5, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0] },
        { "type": "Image", "raycastTarget": false }, { "type": "TouchPad" } ] },
    { "name": "Cover", "active": false, "components": [
        { "type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0] },
        { "type": "Image" } ] } ] } ] })";

// The two probes are fetched once and held, so a test can still read what Pad recorded after
// hiding it. Knob and Cover have images but no probe: a touch that ends on one of them leaves no
// record there.
struct PointerWorld : uikit::World {
    PointerWorld() {
        load(kPointerScene);
        pad = find("Pad")->get<PointerProbe>();
        other = find("Other")->get<PointerProbe>();
    }
    engine::Ref<PointerProbe> pad, other;
    engine::UiModule& ui() { return *engine.module<engine::UiModule>(); }
};

TEST(RectTransform, LaysOutInTheParentAndMeasuresFromThePivot) {
    PointerWorld w;
    const engine::Rect pad = engine::uiRect(*w.find("Pad"));
    // Centred at 300 with a size of 200, so it runs from 300 - 100 to 300 + 100 on both axes.
    EXPECT_EQ(pad.min, Vec2(200, 200));
    EXPECT_EQ(pad.max, Vec2(400, 400));
    const engine::Rect knob = engine::uiRect(*w.find("Knob"));
    EXPECT_EQ(knob.center(), Vec2(300, 300)) << "centred in its parent";
    const engine::Rect swipe = engine::uiRect(*w.find("Swipe"));
    // The anchors span 0.5 to 1 of a width of 1920, and a sizeDelta of 0 adds nothing, so the left
    // edge is at 960.
    EXPECT_EQ(swipe.min, Vec2(960, 0));
    EXPECT_EQ(swipe.max, Vec2(1920, 1080)) << "stretched over the right half";
    auto local = w.find("Pad")->get<engine::RectTransform>()->screenToLocal(Vec2(350, 250));
    ASSERT_TRUE(local);
    // Measured from the pivot at (300, 300): 350 - 300 = 50 and 250 - 300 = -50.
    EXPECT_EQ(*local, Vec2(50, -50));
}

TEST(Pointer, DragAndUpGoToThePressedElementWhereverTheFingerGoes) {
    PointerWorld w;
    auto& in = w.input();
    // The number returned stands for this finger in the moves and the lift that follow. A frame is
    // run after each step, so that each one is delivered as an event of its own.
    const int f = in.fingerDown(Vec2(300, 300));
    w.runFrames(1);
    in.fingerMove(f, Vec2(900, 300));
    w.runFrames(1);
    in.fingerMove(f, Vec2(1500, 300));  // over the other element now
    w.runFrames(1);
    in.fingerUp(f);
    w.runFrames(1);
    EXPECT_EQ(w.pad->kinds(), "down drag up") << "no click: lifted elsewhere";
    // Four events but three words in kinds(), which folds the two drags into one.
    ASSERT_EQ(w.pad->got.size(), 4u);
    // The delta is the way since the last event, 900 - 300, while the position is where the finger
    // stands on the screen.
    EXPECT_EQ(w.pad->got[1].delta, Vec2(600, 0));
    EXPECT_EQ(w.pad->got[2].position, Vec2(1500, 300));
    // The release reports the last place the finger was moved to, even though that lies over
    // another element.
    EXPECT_EQ(w.pad->got[3].position, Vec2(1500, 300));
    EXPECT_TRUE(w.other->got.empty());
}

TEST(Pointer, ALiftOverThePressedElementIsAClick) {
    PointerWorld w;
    w.script("0.1 touch 300 300\n");
    w.runSeconds(0.3);
    EXPECT_EQ(w.pad->kinds(), "down up click");
}

TEST(Pointer, TheTopmostTouchableElementTakesTheTouch) {
    PointerWorld w;
    // hitTest returns the topmost image under the point, not the object that will get the events.
    // Those go up from the knob to the nearest parent with a handler, as the script below shows.
    EXPECT_EQ(w.ui().hitTest(Vec2(300, 300)).get(), w.find("Knob").get()) << "the knob is drawn over the pad";
    EXPECT_EQ(w.ui().hitTest(Vec2(1200, 800)).get(), nullptr) << "the swipe area's image ignores touches";
    // The knob has no handler: its parent takes the press.
    w.script("0.1 touch 300 300\n0.5 touch 1500 300\n");
    w.any("Cover")->setActive(false);
    w.runSeconds(0.3);
    EXPECT_EQ(w.pad->kinds(), "down up click");
    // Shown between the two touches, after 0.3 s and before 0.5 s. Cover has no handler, but its
    // image still takes the touch and keeps it from Other beneath.
    w.any("Cover")->setActive(true);
    w.runSeconds(0.4);
    EXPECT_TRUE(w.other->got.empty()) << "the cover takes it";
}

TEST(Pointer, ANamedPressReachesTheControlEvenWhenCovered) {
    PointerWorld w;
    w.any("Cover")->setActive(true);
    // A press by name goes straight to its control and does not ask what lies on top, unlike the
    // touch at a point in the test above.
    w.script("0.1 press Other\n");
    w.runSeconds(0.3);
    EXPECT_EQ(w.other->kinds(), "down up click");
}

TEST(Pointer, AHiddenPressedElementGetsNoMoreEvents) {
    PointerWorld w;
    auto& in = w.input();
    const int f = in.fingerDown(Vec2(300, 300));
    w.runFrames(1);
    // Hidden with the finger still down. The finger goes on moving and lifts, but the pad hears
    // neither a drag nor a release.
    w.find("Pad")->setActive(false);
    in.fingerMove(f, Vec2(320, 300));
    w.runFrames(1);
    in.fingerUp(f);
    w.runFrames(1);
    EXPECT_EQ(w.pad->kinds(), "down");
}

TEST(Pointer, JoystickDeflectionPutsTheFingerInPadSizesFromThePivot) {
    PointerWorld w;
    w.script("0.1 joystick Pad 0 1 for 0.5\n");
    w.runSeconds(0.3);
    ASSERT_FALSE(w.pad->got.empty());
    EXPECT_EQ(w.pad->got.front().what, "down");
    // A deflection of (0, 1) is one pad height above the pivot: 300 + 200 = 500. That is outside
    // the pad, which ends at y 400, so the press goes by the name and not by the point.
    EXPECT_EQ(w.pad->got.front().position, Vec2(300, 500)) << "one full height above the pivot";
    EXPECT_EQ(w.pad->kinds(), "down drag") << "held, a drag every frame";
    w.runSeconds(0.5);
    // The joystick lets go at 0.6 s. The lift counts as a click here although the finger stands
    // outside the pad's rectangle.
    EXPECT_EQ(w.pad->kinds(), "down drag up click");
}

TEST(TouchPad, ReportsTheFramesMovementOnItsAxes) {
    PointerWorld w;
    auto& in = w.input();
    // The press is handed to Swipe directly: its image is no raycast target, so a touch at this
    // point would not find it.
    const int f = in.fingerDown(Vec2(1200, 500), w.find("Swipe"));
    w.runFrames(1);
    // Putting the finger down is not a movement, wherever it lands.
    EXPECT_EQ(in.axis("Horizontal"), 0.0f);
    in.fingerMove(f, Vec2(1250, 490));
    w.runFrames(1);
    // The axis is the frame's movement in pixels times 0.02: 50 pixels give 1.0, and the 10 pixels
    // down give -0.2.
    EXPECT_FLOAT_EQ(in.axis("Horizontal"), 50 * 0.02f);
    EXPECT_FLOAT_EQ(in.axis("Vertical"), -10 * 0.02f);
    w.runFrames(1);
    EXPECT_EQ(in.axis("Horizontal"), 0.0f) << "a still finger reads 0";
    // Moved and lifted before the next frame runs; two frames later nothing of that movement may
    // be left on the axis.
    in.fingerMove(f, Vec2(1300, 490));
    in.fingerUp(f);
    w.runFrames(2);
    EXPECT_EQ(in.axis("Horizontal"), 0.0f) << "0 once lifted";
}

TEST(TouchPad, ASwipeTurnsTheAxesWhileItLasts) {
    PointerWorld w;
    w.script("0.1 swipe Swipe 300 0 over 0.5\n");
    float most = 0;
    // Sampled after each frame, because the axis holds only that frame's movement and a single
    // reading at the end would miss the swipe.
    for (int i = 0; i < 30; ++i) {
        w.runFrames(1);
        most = std::max(most, w.input().axis("Horizontal"));
    }
    EXPECT_GT(most, 0.0f);
    w.runSeconds(0.5);
    EXPECT_EQ(w.input().axis("Horizontal"), 0.0f);
}

TEST(Touches, FollowTheFingersPhases) {
    PointerWorld w;
    auto& in = w.input();
    const int a = in.fingerDown(Vec2(10, 10));
    const int b = in.fingerDown(Vec2(20, 20));
    EXPECT_NE(a, b);
    w.runFrames(1);
    ASSERT_EQ(in.touchCount(), 2);
    EXPECT_EQ(in.touches()[0].phase, engine::TouchPhase::Began);
    in.fingerMove(a, Vec2(15, 10));
    w.runFrames(1);
    EXPECT_EQ(in.touches()[0].phase, engine::TouchPhase::Moved);
    // The movement since the last frame: 15 - 10 = 5 pixels to the right.
    EXPECT_EQ(in.touches()[0].deltaPosition, Vec2(5, 0));
    EXPECT_EQ(in.touches()[1].phase, engine::TouchPhase::Stationary);
    in.fingerUp(a);
    w.runFrames(1);
    // A lifted finger stays in the list for one more frame as Ended, so code that looks once a
    // frame can see it go. It is gone the frame after, and the other finger moves up to index 0.
    EXPECT_EQ(in.touches()[0].phase, engine::TouchPhase::Ended);
    w.runFrames(1);
    ASSERT_EQ(in.touchCount(), 1);
    EXPECT_EQ(in.touches()[0].fingerId, b);
    // The number of a lifted finger is free again once its Ended frame is over, so a finger number
    // identifies a touch only while that touch lasts.
    EXPECT_EQ(in.fingerDown(Vec2(0, 0)), a) << "the lowest free finger number";
}

}  // namespace
