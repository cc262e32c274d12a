// Toggles in a group: one on at a time, by click or by code, the others' events raised; no click
// switches the one that is on off unless the group allows it; a disabled member leaves it.
#include <gtest/gtest.h>

#include <string>

#include "UiKit.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

namespace {

// Checks that a toggle group keeps one of its toggles on at a time. The scene text built here puts
// a ToggleGroup and three toggles under a canvas and wires each toggle's onTurnedOff to a probe of
// its own outside it. GroupWorld loads that scene and reads it back: on() tells which toggles are
// on, offs() how often one was told it went off. The tests switch toggles by scripted presses,
// which need time to run, or by setIsOn, whose effect is read at once.
std::string groupScene(bool allowSwitchOff) {
    std::string s = R"({ "objects": [
  { "name": "Canvas", "components": [ { "type": "Canvas" } ], "children": [
    { "name": "Choice", "components": [ { "type": "ToggleGroup", "allowSwitchOff": )";
    s += allowSwitchOff ? "true" : "false";
    s += R"( } ] })";
    // Choice is already in the list, so each entry can open with its comma. For Easy the target
    // reads "@OffEasy#Probe".
    for (const char* n : {"Easy", "Normal", "Hard"})
        s += std::string(R"(,
    { "name": ")") +
             n + R"(", "components": [ { "type": "RectTransform", "sizeDelta": [100, 50] },
        { "type": "Toggle", "isOn": false, "group": "@Canvas/Choice#ToggleGroup",
          "onTurnedOff": [ { "target": "@Off)" +
             n + R"(#Probe", "op": "hit" } ] } ] })";
    s += R"( ] },
  { "name": "OffEasy", "components": [ { "type": "Probe" } ] },
  { "name": "OffNormal", "components": [ { "type": "Probe" } ] },
  { "name": "OffHard", "components": [ { "type": "Probe" } ] } ] })";
    return s;
}

struct GroupWorld : uikit::World {
    explicit GroupWorld(bool allowSwitchOff = false) { load(groupScene(allowSwitchOff)); }
    engine::Toggle& toggle(const char* name) { return *find(name)->get<engine::Toggle>(); }
    int offs(const char* name) { return find(std::string("Off") + name)->get<uikit::Probe>()->hits; }
    // Joins the names in a fixed order, so two toggles on would give "EasyHard"; equality with one
    // name also proves the others off.
    std::string on() {
        std::string out;
        for (const char* n : {"Easy", "Normal", "Hard"})
            if (toggle(n).isOn()) out += n;
        return out;
    }
};

TEST(ToggleGroup, SwitchingOneOnSwitchesTheOthersOffByClickOrByCode) {
    GroupWorld w;
    w.script("0.1 press Easy\n0.3 press Hard\n");
    w.runSeconds(0.2);
    EXPECT_EQ(w.on(), "Easy");
    // Carries the clock to 0.4, past the second press at 0.3.
    w.runSeconds(0.2);
    EXPECT_EQ(w.on(), "Hard");
    EXPECT_EQ(w.offs("Easy"), 1) << "the one switched off raises its own events";
    w.toggle("Normal").setIsOn(true);
    EXPECT_EQ(w.on(), "Normal");
    EXPECT_EQ(w.offs("Hard"), 1);
    EXPECT_EQ(w.offs("Easy"), 1) << "an off member raises nothing";
}

TEST(ToggleGroup, AClickCannotSwitchTheOneThatIsOnOffUnlessTheGroupAllowsIt) {
    for (const bool allow : {false, true}) {
        SCOPED_TRACE(allow);
        GroupWorld w(allow);
        w.script("0.1 press Easy\n0.3 press Easy\n");
        w.runSeconds(0.5);
        EXPECT_EQ(w.on(), allow ? "" : "Easy");
        // Code may always switch it off.
        w.toggle("Easy").setIsOn(false);
        // Without allowSwitchOff this shows code going past the rule that stopped the click; with
        // it, Easy was already off.
        EXPECT_EQ(w.on(), "");
    }
}

TEST(ToggleGroup, ADisabledMemberLeavesTheGroupUntilEnabledAgain) {
    GroupWorld w;
    w.toggle("Easy").setIsOn(true);
    w.toggle("Easy").setEnabled(false);
    w.toggle("Hard").setIsOn(true);
    EXPECT_TRUE(w.toggle("Easy").isOn()) << "a disabled member is left as it is";
    // What becomes of Easy and Hard at this point is not checked. Switching Normal on must then
    // turn both off, which shows Easy is a member again.
    w.toggle("Easy").setEnabled(true);
    w.toggle("Normal").setIsOn(true);
    EXPECT_EQ(w.on(), "Normal");
    EXPECT_TRUE(w.logs().empty());
}

}  // namespace
