// The in-game option menu: it freezes the game and hides the controls, stores the sensitivity on
// the way out, and asks before leaving for the menu.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Api.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "game/menus/saveSensitivityData.h"
#include "game/player/NewJoystickScript.h"
#include "game/shared/SettingsKeys.h"
#include "support/Fixture.h"

namespace keys = game::keys;

namespace {

// Loads a small scene written as JSON, presses its buttons by invoking their click events, steps
// frames, and checks visibility, time scale, stored sensitivity and trace. Each test builds its
// own Game, so no world is shared between them. The holder's float ties the parts together: the
// slider starts from it and writes drags into it, while Close, Back and Yes each store it as a
// whole number. The slider sits under the inactive OptionMenu, so its start code waits for the
// first opening. Opening must therefore come before anything that touches the slider.
constexpr const char* kOptionMenuScene = R"({ "objects": [
  { "name": "GameController", "components": [ { "type": "FetchAds", "blackScreen": "@Canvas/BlackScreen",
      "optionMenu": "@Canvas/OptionMenu", "hexina": "@Hexina", "granpa": "@Granpa", "duskmaid": "@Duskmaid",
      "gameController": "@GameController" } ] },
  { "name": "Hexina" }, { "name": "Granpa" }, { "name": "Duskmaid" },
  { "name": "SensitivityHolder", "components": [ { "type": "saveSensitivityData", "sliderValue": 120 } ] },
  { "name": "Canvas", "components": [ { "type": "Canvas" } ], "children": [
      { "name": "BlackScreen", "active": false },
      { "name": "OptionButton", "components": [ { "type": "Button" }, { "type": "clickOptionButtonIG",
          "optionMenu": "@Canvas/OptionMenu", "optionButton": "@Canvas/OptionButton",
          "joystick": "@Canvas/JoystickParent", "crouchButton": "@Canvas/CrouchButton",
          "pickUpButton": "@Canvas/PickUpButton", "openDoorButton": "@Canvas/OpenDoorButton",
          "btn1": "@Canvas/OptionButton#Button" } ] },
      { "name": "JoystickParent", "children": [ { "name": "Joystick", "components": [
          { "type": "RectTransform", "sizeDelta": [300, 300] }, { "type": "Image" },
          { "type": "NewJoystickScript" } ],
        "children": [ { "name": "Knob", "components": [ { "type": "RectTransform" }, { "type": "Image" } ] } ] } ] },
      { "name": "CrouchButton" }, { "name": "PickUpButton" }, { "name": "OpenDoorButton" },
      { "name": "ShootButton" },
      { "name": "AreYouSure", "active": false, "children": [
          { "name": "No", "components": [ { "type": "Button" }, { "type": "AreYouSureNo",
              "gameController": "@GameController", "AreYouSureText": "@Canvas/AreYouSure",
              "OptionMenu": "@Canvas/OptionMenu", "btn1": "@Canvas/AreYouSure/No#Button" } ] },
          { "name": "Yes", "components": [ { "type": "Button" }, { "type": "AreYouSureYes",
              "savedValue": "@SensitivityHolder", "gameController": "@GameController",
              "btn1": "@Canvas/AreYouSure/Yes#Button" } ] } ] },
      { "name": "OptionMenu", "active": false, "children": [
          { "name": "Close", "components": [ { "type": "Button" }, { "type": "closeOptionMenuIG",
              "optionMenu": "@Canvas/OptionMenu", "optionButton": "@Canvas/OptionButton",
              "joystick": "@Canvas/JoystickParent", "joystickReset": "@Canvas/JoystickParent/Joystick",
              "crouchButton": "@Canvas/CrouchButton", "pickUpButton": "@Canvas/PickUpButton",
              "openDoorButton": "@Canvas/OpenDoorButton", "savedValue": "@SensitivityHolder",
              "btn1": "@Canvas/OptionMenu/Close#Button" } ] },
          { "name": "Sensitivity", "components": [
              { "type": "Slider", "minValue": 1, "maxValue": 300, "onValueChanged": [
                  { "target": "@Canvas/OptionMenu/Sensitivity#SensitivitySlider", "op": "DragSlider" } ] },
              { "type": "SensitivitySlider", "slider": "@Canvas/OptionMenu/Sensitivity#Slider",
                "savedValue": "@SensitivityHolder" } ] },
          { "name": "Back", "components": [ { "type": "Button" }, { "type": "BackToMenu",
              "savedValue": "@SensitivityHolder", "gameController": "@GameController",
              "AreYouSureText": "@Canvas/AreYouSure", "OptionMenu": "@Canvas/OptionMenu",
              "btn1": "@Canvas/OptionMenu/Back#Button" } ] } ] } ] }
] })";

// The objects that opening hides and only Close brings back. ShootButton is left out because the
// menu must not touch it.
constexpr const char* kControls[] = {"OptionButton", "JoystickParent", "CrouchButton", "PickUpButton",
                                     "OpenDoorButton"};

struct Game : fixture::World {
    explicit Game(int storedSensitivity = 0) {
        // The setting has to be in the store before load, so that start code finds it. Zero leaves
        // the key unwritten, and an unwritten key reads back as 0; Game w(80) starts with 80
        // stored.
        if (storedSensitivity) engine.settings().setInt(keys::kSensitivity, storedSensitivity);
        put("project.json", R"({ "scenes": ["Test", "Menu"], "adverts": { "appKey": "0f0f0f0f" } })");
        // An empty Menu scene is enough, since the Yes test only checks that the change to it
        // happens.
        put("scenes/Menu.json", R"({ "objects": [] })");
        load(kOptionMenuScene);
        // One frame lets the active objects start before a test acts on them.
        runFrames(1);
    }
    // An object that cannot be found counts as not shown, and so does one whose parent is
    // inactive. Names must match the scene exactly, or an expectation of false holds for the wrong
    // reason.
    bool shown(const char* name) const { return find(name) && find(name)->activeInHierarchy(); }
    // Invokes the click event directly, without pointer input, then runs a frame so that whatever
    // the handlers switched on has started before the caller checks it.
    void click(const char* button) {
        auto b = find(button);
        // The guard keeps the next line from dereferencing nothing. A fatal assertion returns only
        // from this helper, so the calling test still carries on after the failure.
        ASSERT_TRUE(b && b->activeInHierarchy()) << button << " is not on screen";
        b->get<engine::Button>()->onClick.invoke();
        runFrames(1);
    }
    saveSensitivityData& holder() const { return *find("SensitivityHolder")->get<saveSensitivityData>(); }
    // The slider belongs to the option menu, so each test opens the menu before calling this.
    engine::Slider& slider() const { return *find("Sensitivity")->get<engine::Slider>(); }
    int stored() { return engine.settings().getInt(keys::kSensitivity); }
    float timeScale() { return engine.time().timeScale(); }
};

TEST(OptionMenu, OpeningFreezesTheGameAndHidesTheFiveControls) {
    Game w;
    w.click("OptionButton");
    // The freeze is a time scale of 0. Frames can still be stepped at that scale, which is how the
    // other tests go on clicking inside the open menu.
    EXPECT_EQ(w.timeScale(), 0.0f);
    EXPECT_TRUE(w.shown("OptionMenu"));
    for (const char* c : kControls) EXPECT_FALSE(w.shown(c)) << c;
    // No component in the scene refers to ShootButton, so it serves as the untouched control.
    EXPECT_TRUE(w.shown("ShootButton")) << "the other controls keep their state";
}

TEST(OptionMenu, ClosingRestoresTheControlsRecentresTheJoystickAndStoresTheValue) {
    Game w;
    auto joystick = w.find("Joystick")->get<NewJoystickScript>();
    auto knob = w.find("Knob")->get<engine::RectTransform>();
    joystick->inputDir = engine::Vec2(0.5f, 0.5f);  // a finger was on it when the menu opened
    // Both the input direction and the knob are moved off centre, so the zeros checked after Close
    // must come from a reset.
    knob->anchoredPosition = engine::Vec2(40, 40);
    w.click("OptionButton");
    // Setting the value raises the slider's change event, which calls DragSlider and copies 150.9
    // into the holder with its fraction intact.
    w.slider().setValue(150.9f);
    EXPECT_FLOAT_EQ(w.holder().sliderValue, 150.9f);
    // This 150 is the default written at the first showing because the store read 0; it does not
    // come from 150.9.
    EXPECT_EQ(w.stored(), 150) << "the slider alone writes nothing but the first default";
    // The default and the expected result are both 150, so a 7 is put in between. Without it the
    // last check would pass even if Close stored nothing.
    w.engine.settings().setInt(keys::kSensitivity, 7);
    w.click("Close");
    EXPECT_EQ(w.timeScale(), 1.0f);
    EXPECT_FALSE(w.shown("OptionMenu"));
    for (const char* c : kControls) EXPECT_TRUE(w.shown(c)) << c;
    EXPECT_EQ(joystick->inputDir, engine::Vec2(0.0f));
    EXPECT_EQ(knob->anchoredPosition, engine::Vec2(0.0f));
    EXPECT_EQ(w.stored(), 150) << "150.9 is stored as 150";
}

TEST(OptionMenu, OpeningAndClosingWritesTheLoadedSensitivityBack) {
    Game w(80);
    // The scene gives the holder 120 and nothing in this small scene loads the store into it, so
    // the test does that by hand. Without this line the slider would start at 120 and Close would
    // store 120.
    w.holder().sliderValue = 80.0f;  // as the scene's start loads it
    w.click("OptionButton");
    EXPECT_FLOAT_EQ(w.slider().value(), 80.0f);
    w.click("Close");
    EXPECT_EQ(w.stored(), 80);
}

// The holder has 120 and the default is 150, so the two numbers show which source the slider reads
// and which one it writes.
TEST(OptionMenu, TheSliderStartsFromTheHolderAndAStoredZeroBecomes150) {
    Game w;
    EXPECT_EQ(w.stored(), 0) << "the slider starts with the menu's first showing";
    w.click("OptionButton");
    EXPECT_EQ(w.stored(), 150);
    EXPECT_FLOAT_EQ(w.slider().value(), 120.0f) << "the holder's value, not the store's";
}

TEST(OptionMenu, NoKeepsTheFreezeAndTheControlsHidden) {
    Game w;
    w.click("OptionButton");
    // Opening has already stored the default 150, so the 120 found below can only have been
    // written by Back, from the holder.
    w.click("Back");
    EXPECT_TRUE(w.shown("AreYouSure"));
    EXPECT_FALSE(w.shown("OptionMenu"));
    EXPECT_EQ(w.stored(), 120) << "the way back stores the sensitivity first";
    w.click("No");
    EXPECT_TRUE(w.shown("OptionMenu"));
    EXPECT_FALSE(w.shown("AreYouSure"));
    EXPECT_EQ(w.timeScale(), 0.0f);
    // No leads back to the option menu and not to the game, so the freeze and the hidden controls
    // must outlast it.
    for (const char* c : kControls) EXPECT_FALSE(w.shown(c)) << c;
}

TEST(OptionMenu, YesStoresTheValueAndLeavesForTheMenuAtNormalSpeed) {
    Game w;
    w.click("OptionButton");
    w.click("Back");
    EXPECT_EQ(w.engine.trace().of("ad", "load").size(), 1u) << "asked for as the dialog first shows";
    // Changed after Back has stored 120, so the 0 below shows that Yes stores the holder once
    // more.
    w.holder().sliderValue = 0.4f;
    // Invoked directly because click would also run a frame. The checks that follow need the old
    // scene still in place, and the change to Menu shows in the trace after the next frame.
    w.find("Yes")->get<engine::Button>()->onClick.invoke();
    EXPECT_EQ(w.stored(), 0) << "below 1 is stored as 0";
    EXPECT_TRUE(w.shown("BlackScreen"));
    EXPECT_FALSE(w.shown("Hexina"));
    EXPECT_EQ(w.timeScale(), 1.0f);
    w.runFrames(1);
    EXPECT_EQ(w.engine.trace().of("scene", "Menu").size(), 1u);
}

}  // namespace
