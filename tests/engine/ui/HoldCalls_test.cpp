// A control held down: its wired calls are made every frame from the press to the release, and
// none once it is let go or taken off the screen while held.
#include <gtest/gtest.h>

#include "UiKit.h"
#include "engine/ui/HoldCalls.h"

namespace {

// While Fill is held, its whileHeld entry calls the op "hit" on the Probe of the object Counter,
// so the number of hits counts the calls made.
constexpr const char* kHoldCallsScene = R"({ "objects": [
  { "name": "Canvas", "components": [ { "type": "Canvas" } ], "children": [
    { "name": "Fill", "components": [ { "type": "RectTransform", "sizeDelta": [100, 100] },
        { "type": "Image" },
        { "type": "HoldCalls", "whileHeld": [ { "target": "@Counter#Probe", "op": "hit" } ] } ] } ] },
  { "name": "Counter", "components": [ { "type": "Probe" } ] } ] })";

struct HoldWorld : uikit::World {
    HoldWorld() { load(kHoldCallsScene); }
    int hits() { return find("Counter")->get<uikit::Probe>()->hits; }
};

TEST(HoldCalls, EveryFrameFromThePressToTheRelease) {
    HoldWorld w;
    // The hold lasts from 0.1 s to 1.1 s: the check at 0.5 s falls inside it and the one at 1.5 s
    // after it.
    w.script("0.1 hold Fill for 1.0\n");
    w.runSeconds(0.5);
    const int during = w.hits();
    EXPECT_GT(during, 10);
    EXPECT_TRUE(w.find("Fill")->get<engine::HoldCalls>()->held());
    w.runSeconds(1.0);
    const int after = w.hits();
    EXPECT_GT(after, during);
    EXPECT_FALSE(w.find("Fill")->get<engine::HoldCalls>()->held());
    w.runSeconds(0.5);
    EXPECT_EQ(w.hits(), after) << "calls after the release";
}

TEST(HoldCalls, ATapIsAFrameOrTwoAndAHiddenControlIsLetGo) {
    HoldWorld w;
    // The tap is over well before 0.3 s. The hold would run on to 5.5 s, past the end of the test,
    // so only hiding the control can end it.
    w.script("0.1 press Fill\n0.5 hold Fill for 5\n");
    w.runSeconds(0.3);
    EXPECT_GE(w.hits(), 1);
    EXPECT_LE(w.hits(), 2);
    w.runSeconds(0.5);
    auto fill = w.find("Fill");
    EXPECT_TRUE(fill->get<engine::HoldCalls>()->held());
    fill->setActive(false);
    const int hidden = w.hits();
    w.runSeconds(0.3);
    // The script's hold is still running at this point, so calls would start again here if hiding
    // had not let the press go.
    fill->setActive(true);
    w.runSeconds(0.5);
    EXPECT_EQ(w.hits(), hidden) << "still held after it was hidden";
}

}  // namespace
