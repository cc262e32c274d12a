// The debug aids and leftovers that a scene may carry.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/Api.h"
#include "engine/ui/Image.h"
#include "game/menus/AnimationDebug.h"
#include "game/menus/FPSDisplay.h"
#include "game/menus/HashIDs.h"
#include "game/menus/JsonUtilityArrays.h"
#include "game/menus/StopAllSound.h"
#include "game/menus/TestFPS.h"
#include "game/menus/movHead.h"
#include "support/Fixture.h"

namespace {

// The sprite names must match the headR and headL values of the movHead entry in the scene,
// because head() reads the name back from the Image.
constexpr const char* kDebugAidsAssets = R"({ "sprites": { "right": {}, "left": {} } })";

// "@Name" refers to an object and "#Type" to a component on it. Cam2 is loaded inactive so that
// the switch from Cam1 shows.
constexpr const char* kDebugAidsScene = R"({ "objects": [
  { "name": "Trailer", "components": [ { "type": "StartTrailer", "Cam1": "@Cam1", "Cam2": "@Cam2" } ] },
  { "name": "Cam1" }, { "name": "Cam2", "active": false },
  { "name": "Canvas", "components": [ { "type": "Canvas" } ], "children": [
      { "name": "Head", "components": [ { "type": "Image" },
          { "type": "movHead", "headR": "right", "headL": "left", "head": "@Canvas/Head#Image" } ] } ] },
  { "name": "Orbs", "components": [ { "type": "OrbGizmo" } ], "children": [ { "name": "A" }, { "name": "B" } ] },
  { "name": "Meter", "components": [ { "type": "FPSDisplay" }, { "type": "TestFPS" }, { "type": "HashIDs" },
      { "type": "StopAllSound" }, { "type": "LastPlayerSighting" }, { "type": "MeasureSpace" },
      { "type": "CalculatePathTest" }, { "type": "ControlMenu" }, { "type": "NoMoreAds" } ] },
  { "name": "Runner", "components": [ { "type": "CharacterController" }, { "type": "Animation", "clips": [] },
      { "type": "AnimationController", "animationTarget": "@Runner#Animation", "character": "@Runner#CharacterController",
        "thisTransform": "@Runner" },
      { "type": "AnimationDebug" } ] },
  { "name": "Keeper", "components": [ { "type": "SaveSensitivityData", "sliderValue": 90 },
      { "type": "BetweenScenesValues" } ] }
] })";

struct Aids : fixture::World {
    Aids() {
        // The assets go in before the scene that names them. The single frame lets the components
        // start, so each test on this struct begins with the trailer's slow time scale already
        // set.
        put("assets.json", kDebugAidsAssets);
        load(kDebugAidsScene);
        runFrames(1);
    }
    std::string head() const { return find("Head")->get<engine::Image>()->sprite.name; }
};

TEST(StartTrailer, HoldsTheSceneAt13PercentForFiveOfItsSecondsThenSwitchesCameras) {
    Aids w;
    EXPECT_FLOAT_EQ(w.engine.time().timeScale(), 0.13f);
    // At 0.13 the five scaled seconds take 5 / 0.13 = 38.5 real ones. After 37.5 only 4.875 have
    // passed; the further 1.2 bring it to about 5.03, just past the switch.
    w.runSeconds(37.5);
    EXPECT_FLOAT_EQ(w.engine.time().timeScale(), 0.13f) << "5 s of scaled time is about 38 s";
    EXPECT_TRUE(w.find("Cam1"));
    w.runSeconds(1.2);
    EXPECT_EQ(w.engine.time().timeScale(), 1.0f);
    EXPECT_TRUE(w.find("Cam2"));
    EXPECT_FALSE(w.find("Cam1"));
}

TEST(MovHead, LooksRightAndLeftInTurnEveryTenSeconds) {
    Aids w;
    w.engine.setTimeScale(1.0f);  // the trailer's slow start aside
    // The waits add up, so the looks are read at 9.5, 10.5, 20.5, 30.5, 40.5 and 50.5 seconds.
    // Staying half a second off the multiples of ten keeps frame rounding from deciding the
    // result.
    const std::vector<std::pair<double, const char*>> looks = {
        {9.5, "right"}, {1.0, "left"}, {10.0, "right"}, {10.0, "left"}, {10.0, "right"}, {10.0, "left"}};
    for (const auto& [seconds, expected] : looks) {
        w.runSeconds(seconds);
        EXPECT_EQ(w.head(), expected) << w.engine.time().time();
    }
}

TEST(DebugAids, MetersCountsAndIds) {
    Aids w;
    // The two are the children A and B of the Orbs object.
    EXPECT_TRUE(w.logged("Orb count: 2"));
    w.engine.setTimeScale(1.0f);
    w.runSeconds(3);
    auto fps = w.find("Meter")->get<FPSDisplay>();
    EXPECT_NEAR(fps->deltaTime, 1.0f / 60.0f, 1e-3f);
    const std::string shown = w.find("Meter")->get<TestFPS>()->fps;
    // The prefix must hold before the number is read: substr(5) skips the five characters of "FPS:
    // ", and stod throws if no number follows.
    ASSERT_EQ(shown.rfind("FPS: ", 0), 0u) << shown;
    EXPECT_NEAR(std::stod(shown.substr(5)), 60.0, 2.0);
    auto ids = w.find("Meter")->get<HashIDs>();
    EXPECT_EQ(ids->speedFloat, engine::Animator::stringToHash("Speed"));
    EXPECT_EQ(ids->openBool, engine::Animator::stringToHash("Open"));
    EXPECT_NE(ids->dyingState, ids->locomotionState);
    auto sound = w.find("Meter")->get<StopAllSound>();
    sound->stopSounds();
    // The pause is a state of the listener, read through the class and not from a source in the
    // scene. Starting the sounds again also leaves it unpaused at the end.
    EXPECT_TRUE(engine::AudioListener::pause());
    sound->startSounds();
    EXPECT_FALSE(engine::AudioListener::pause());
}

TEST(DebugAids, TheAnimationReadOutRemovesItselfOutsideTheEditor) {
    Aids w;
    w.runFrames(1);
    // Runner itself must still be there, since its reference is followed; only the component is
    // gone.
    EXPECT_FALSE(w.find("Runner")->get<AnimationDebug>());
}

TEST(DebugAids, TheValueHoldersOutliveASceneLoad) {
    Aids w;
    // The second scene is empty, so a Keeper found afterwards can only have been carried over from
    // the first.
    w.load(R"({ "objects": [] })", "Next");
    EXPECT_TRUE(w.find("Keeper"));
}

TEST(JsonUtilityArrays, WrapsAndUnwrapsAList) {
    const std::vector<int> items{3, 1, 4};
    const std::string text = JsonUtilityArrays::ToJson(items);
    EXPECT_EQ(text, R"({"Items":[3,1,4]})");
    EXPECT_EQ(JsonUtilityArrays::FromJson<int>(text), items);
    // The second argument asks for the indented form, recognised here by its line breaks.
    EXPECT_NE(JsonUtilityArrays::ToJson(items, true).find('\n'), std::string::npos);
    // Unreadable text gives an empty list and does not throw. The next line shows the same for
    // valid JSON whose elements are not of the type asked for.
    EXPECT_TRUE(JsonUtilityArrays::FromJson<int>("not json").empty());
    EXPECT_TRUE(JsonUtilityArrays::FromJson<int>(R"({"Items":["a"]})").empty());
}

}  // namespace
