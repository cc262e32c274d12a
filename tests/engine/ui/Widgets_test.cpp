// Buttons, toggles, sliders and dropdowns: value-changed only on real changes, clicks only on
// shown and interactable buttons, wiring from the scene and listeners from code.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "UiKit.h"
#include "engine/core/Api.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"

using uikit::Probe;

namespace {

// Drives a button, a toggle, a slider and a dropdown from code and from scripted input, and checks
// which handlers hear of it. The scene wires their events to one probe on Handlers, which counts
// hits and stores the values it is given. Listener is a second probe that owns the callbacks added
// in code, so the two ways of subscribing can be told apart and Listener can be destroyed alone.
// Setters raise their events before they return; presses and touches need the clock to run past
// their time.
constexpr const char* kWidgetsScene = R"({ "objects": [
  { "name": "Canvas", "components": [ { "type": "Canvas" } ], "children": [
    { "name": "Play", "components": [
        { "type": "RectTransform", "sizeDelta": [200, 80] }, { "type": "Image" },
        { "type": "Button", "onClick": [ { "target": "@Handlers#Probe", "op": "hit" } ] } ] },
    { "name": "Music", "components": [
        { "type": "Toggle", "isOn": false, "onValueChanged": [ { "target": "@Handlers#Probe", "op": "hit" } ] } ] },
    { "name": "Sense", "components": [
        { "type": "Slider", "minValue": 0, "maxValue": 300, "value": 150,
          "onValueChanged": [ { "target": "@Handlers#Probe", "op": "take" } ] } ] },
    { "name": "Hunters", "components": [
        { "type": "Dropdown", "options": ["both", "her", "him"],
          "onValueChanged": [ { "target": "@Handlers#Probe", "op": "take" } ] } ] } ] },
  { "name": "Handlers", "components": [ { "type": "Probe" } ] },
  { "name": "Listener", "components": [ { "type": "Probe" } ] } ] })";

// Loads the scene and keeps handles to the two probes and the Play button. The button has to be
// held this way because find() sees only shown objects and some tests hide it.
struct WidgetWorld : uikit::World {
    WidgetWorld() {
        load(kWidgetsScene);
        handlers = find("Handlers")->get<Probe>();
        listener = find("Listener")->get<Probe>();
        play = find("Play");
    }
    engine::Ref<Probe> handlers, listener;
    engine::Ref<engine::GameObject> play;
    engine::Toggle& toggle() { return *find("Music")->get<engine::Toggle>(); }
    engine::Slider& slider() { return *find("Sense")->get<engine::Slider>(); }
    engine::Dropdown& dropdown() { return *find("Hunters")->get<engine::Dropdown>(); }
};

TEST(Toggle, FiresOnlyOnARealChange) {
    WidgetWorld w;
    std::vector<bool> heard;
    // The first argument is the object the callback belongs to; the subscription ends with it.
    w.toggle().onValueChanged.addListener(*w.listener, [&](bool on) { heard.push_back(on); });
    w.toggle().setIsOn(false);  // already off
    EXPECT_TRUE(heard.empty());
    w.toggle().setIsOn(true);
    EXPECT_EQ(heard, std::vector<bool>{true}) << "heard before the setter returns";
    EXPECT_EQ(w.handlers->hits, 1) << "the scene's wiring runs too";
    w.toggle().setIsOn(true);
    // Changes the value silently, so the next setIsOn(true) is a real change again: two calls
    // heard in all, not three.
    w.toggle().setIsOnWithoutNotify(false);
    EXPECT_FALSE(w.toggle().isOn());
    w.toggle().setIsOn(true);
    EXPECT_EQ(heard, (std::vector<bool>{true, true}));
    EXPECT_EQ(w.handlers->hits, 2);
}

TEST(Toggle, TurnedOnAndTurnedOffCallTheirOwnHandlersAfterTheValue) {
    uikit::World w;
    w.load(R"({ "objects": [
      { "name": "Nightmare", "components": [ { "type": "Toggle", "isOn": false,
          "onValueChanged": [ { "target": "@Value#Probe", "op": "hit" } ],
          "onTurnedOn": [ { "target": "@On#Probe", "op": "hit" } ],
          "onTurnedOff": [ { "target": "@Off#Probe", "op": "hit" } ] } ] },
      { "name": "Value", "components": [ { "type": "Probe" } ] },
      { "name": "On", "components": [ { "type": "Probe" } ] },
      { "name": "Off", "components": [ { "type": "Probe" } ] } ] })");
    auto& t = *w.find("Nightmare")->get<engine::Toggle>();
    auto value = w.find("Value")->get<Probe>(), on = w.find("On")->get<Probe>(),
         off = w.find("Off")->get<Probe>();
    std::vector<std::string> order;
    t.onValueChanged.addListener(*value, [&](bool) { order.push_back("value"); });
    t.onTurnedOn.addListener(*on, [&] { order.push_back("on"); });
    t.setIsOn(false);  // no change, no call
    EXPECT_EQ(on->hits + off->hits, 0);
    t.setIsOn(true);
    EXPECT_EQ(on->hits, 1);
    EXPECT_EQ(off->hits, 0);
    t.setIsOn(false);
    EXPECT_EQ(on->hits, 1);
    EXPECT_EQ(off->hits, 1);
    EXPECT_EQ(value->hits, 2);
    // Switching on gives "value" and then "on". Switching off adds just "value", because no code
    // listener was put on onTurnedOff; its wired probe is counted above.
    EXPECT_EQ(order, (std::vector<std::string>{"value", "on", "value"}));
}

// The steps run in order on one slider with a range of 0 to 300, and each starts from the value
// the step before left. So 500 becomes 300 and fires, 900 becomes 300 again and does not.
// Not-a-number leaves the 0 as it is, and 2.4 then 2.2 both round to 2, firing once.
TEST(Slider, FiresOnlyOnARealChangeOfTheClampedValue) {
    struct Step {
        float set;
        bool whole;
        float value;  // afterwards
        bool fired;
    };
    const Step steps[] = {
        {150, false, 150, false},  // the scene's value
        {200, false, 200, true},  {200, false, 200, false},
        {500, false, 300, true},   // clamped
        {900, false, 300, false},  // clamps to the same value
        {-4, false, 0, true},     {std::numeric_limits<float>::quiet_NaN(), false, 0, false},
        {2.4f, true, 2, true},    {2.2f, true, 2, false},  // rounds to the same whole number
    };
    WidgetWorld w;
    size_t heard = 0;
    for (const auto& s : steps) {
        SCOPED_TRACE(s.set);
        // Set before the value, as rounding is applied when the value is set.
        w.slider().wholeNumbers = s.whole;
        w.slider().setValue(s.set);
        EXPECT_EQ(w.slider().value(), s.value);
        if (s.fired) {
            ++heard;
            // Stops the test on a missing call, since back() on an empty vector is undefined.
            ASSERT_EQ(w.handlers->values.size(), heard);
            EXPECT_EQ(w.handlers->values.back(), s.value) << "the wired operation gets the new value";
        }
        // Also run for steps that must not fire, where a surplus call would show.
        EXPECT_EQ(w.handlers->values.size(), heard);
    }
}

// Three options give the indices 0 to 2, starting at 0. Setting 2 fires, 7 clamps to 2 and is no
// change, and -1 clamps to 0 and fires, so the probe holds 2 and 0.
TEST(Dropdown, ClampsToItsOptionsAndFiresOnChange) {
    WidgetWorld w;
    w.dropdown().setValue(0);
    EXPECT_TRUE(w.handlers->values.empty());
    w.dropdown().setValue(2);
    w.dropdown().setValue(7);  // clamps to 2
    w.dropdown().setValue(-1);
    EXPECT_EQ(w.handlers->values, (std::vector<float>{2, 0}));
    w.dropdown().setValueWithoutNotify(1);
    EXPECT_EQ(w.dropdown().value(), 1);
    EXPECT_EQ(w.handlers->values.size(), 2u);
}

// `setup` alters a fresh world before any input; `clicks` is how many times the wired handler must
// then be hit.
struct ClickCase {
    const char* what;
    std::function<void(WidgetWorld&)> setup;
    int clicks;
};

const ClickCase kClicks[] = {
    {"a shown, interactable button", [](WidgetWorld&) {}, 1},
    {"a hidden button", [](WidgetWorld& w) { w.play->setActive(false); }, 0},
    {"a button under a hidden parent", [](WidgetWorld& w) { w.find("Canvas")->setActive(false); }, 0},
    {"a non-interactable button", [](WidgetWorld& w) { w.play->get<engine::Button>()->interactable = false; },
     0},
    {"a disabled button", [](WidgetWorld& w) { w.play->get<engine::Button>()->setEnabled(false); }, 0},
};

// Each case is tried twice, by the button's name and by a touch on the screen, so that neither way
// gets round the checks on the button.
TEST(Button, ClicksReachOnlyShownInteractableButtons) {
    for (const auto& c : kClicks) {
        for (const char* how : {"named", "touched"}) {
            SCOPED_TRACE(std::string(c.what) + ", " + how);
            // A new world for each try, so that hits and the changes of `setup` do not carry over.
            WidgetWorld w;
            c.setup(w);
            // Compared as strings, because == on two char pointers would compare addresses. The
            // touch at 960, 540 lands on Play, as the first case shows by its one click.
            w.script(std::string(how) == std::string("named") ? "0.1 press Canvas/Play\n"
                                                              : "0.1 touch 960 540\n");
            w.runSeconds(0.5);
            EXPECT_EQ(w.handlers->hits, c.clicks);
        }
    }
}

TEST(Button, ListenersAddedInCodeRunAfterTheWiringAndSkipADestroyedSubscriber) {
    WidgetWorld w;
    std::vector<std::string> order;
    auto& button = *w.play->get<engine::Button>();
    button.onClick.addListener(*w.listener, [&] { order.push_back("code"); });
    // A member function can be given in place of a lambda and is called on the subscriber itself.
    button.onClick.addListener(*w.listener, &Probe::hit);
    w.script("0.1 press Play\n0.3 press Play\n");
    w.runSeconds(0.2);
    EXPECT_EQ(order, std::vector<std::string>{"code"});
    EXPECT_EQ(w.listener->hits, 1);
    EXPECT_EQ(w.handlers->hits, 1);

    // Done between the presses at 0.1 and 0.3, so the second press meets an event whose subscriber
    // is gone while its wiring is still there.
    engine::destroy(w.find("Listener"));
    w.runSeconds(0.3);
    EXPECT_EQ(order.size(), 1u) << "the destroyed subscriber is not called";
    EXPECT_EQ(w.handlers->hits, 2);
    // Both subscriptions belonged to Listener, and both have been dropped from the list.
    EXPECT_EQ(button.onClick.listeners.size(), 0u);
}

TEST(Button, AWiredTargetThatIsGoneIsSkipped) {
    WidgetWorld w;
    engine::destroy(w.find("Handlers"));
    // Runs a frame so that Handlers is gone before the press at 0.2.
    w.runFrames(1);
    w.script("0.2 press Play\n");
    w.runSeconds(0.4);
    // The message after << is evaluated only when the check fails, so front() is not reached on an
    // empty log.
    EXPECT_TRUE(w.logs().empty()) << w.logs().front();
}

TEST(Toggle, AClickFlipsItOnlyWhenInteractable) {
    WidgetWorld w;
    w.script("0.1 press Music\n0.3 press Music\n");
    w.runSeconds(0.2);
    EXPECT_TRUE(w.toggle().isOn());
    w.toggle().interactable = false;
    // Takes the clock to 0.5, past the press at 0.3, which must change nothing and raise nothing.
    w.runSeconds(0.3);
    EXPECT_TRUE(w.toggle().isOn());
    EXPECT_EQ(w.handlers->hits, 1);
}

// `calls` holds the wiring from the scene and `listeners` what code added; a copy takes over the
// first and starts with the second empty.
TEST(Widgets, ACopyKeepsTheWiringButNotTheCodeListeners) {
    WidgetWorld w;
    int heard = 0;
    w.play->get<engine::Button>()->onClick.addListener(*w.listener, [&] { ++heard; });
    auto copy = engine::instantiate(w.play, w.find("Canvas")->transform());
    auto& b = *copy->get<engine::Button>();
    EXPECT_EQ(b.onClick.calls.size(), 1u);
    EXPECT_EQ(b.onClick.listeners.size(), 0u);
    w.script("0.1 press \"Play(Clone)\"\n");
    w.runSeconds(0.3);
    // The copy's wiring still points at the same Handlers, so pressing the copy counts there,
    // while the lambda stays with the original button, which is not pressed.
    EXPECT_EQ(w.handlers->hits, 1);
    EXPECT_EQ(heard, 0);
}

}  // namespace
