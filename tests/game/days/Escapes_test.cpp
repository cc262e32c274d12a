// The escapes on a small scene: the gate and train closing scenes step by step and their timelines,
// the tableau by mode, the ghost's fade, the station's power and key, the difficulty set-up, the
// exit messages' timer, the gate and subway-gate triggers, a second escape start, the first-day
// trigger, the cellar relock and the small ending scripts.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/animation/Animation.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Image.h"
#include "game/days/CheckExitDoors.h"
#include "game/days/resetDay.h"
#include "game/house/fadeUpDownHexinaHunt.h"
#include "game/hunters/EnemyAIDuskmaid.h"
#include "game/hunters/EnemyAIGrandpa.h"
#include "game/hunters/EnemyAIHexina.h"
#include "game/shared/SettingsKeys.h"
#include "support/Fixture.h"

namespace {

using engine::Ref;
using engine::Vec3;

// The tests step the world and look between frames, so an event due at a given time may be seen up
// to one frame later. The timing checks allow this length as slack, plus a millionth of a second
// for rounding.
constexpr double kEscapesFrame = 1.0 / 60;

// Clip and sound lengths are picked to fit the timings below. TrainAway carries the train 80 units
// in 8 s, an average of 10 a second, which decides when it meets the subway gate. Both ghost
// materials start at alpha 0, so the time of a fade-in is simply its bound divided by its rate.
constexpr const char* kEscapesAssets = R"({
  "clips": {
    "Look": { "length": 3, "wrap": "loop" }, "search": { "length": 3, "wrap": "loop" },
    "TrainAway": { "length": 8, "curves": [ { "path": "", "property": "localPosition",
                                             "keys": [[0, 0, 0, 0], [8, 80, 0, 0]] } ] },
    "AcceleratorBack": { "length": 0.5 }, "AcceleratorForward": { "length": 0.5 },
    "SubwayGatesOpen": { "length": 1 }, "EndBookCamera": { "length": 4 },
    "HouseDoorClose": { "length": 1 }
  },
  "sounds": { "escapeMusic": { "length": 40 }, "escapeMusicSubway": { "length": 40 },
              "ingameMusic": { "length": 60 }, "hum": { "length": 2 }, "voice": { "length": 3 },
              "radio": { "length": 10 } },
  "materials": { "Ghost": { "color": [0.8, 0.9, 1, 0] }, "GhostHair": { "color": [0.2, 0.1, 0, 0] } }
})";

// The closing scenes end by loading this menu. Its single object lets a test confirm that the
// menu's contents arrived and not just its name.
constexpr const char* kEscapesMenu = R"({ "objects": [ { "name": "MenuMark" } ] })";

// Every control and display both endings hide.
constexpr const char* kHidden[] = {"Canvas/Joystick", "Canvas/Swipe",  "Canvas/PickUp", "Canvas/OpenDoor",
                                   "Canvas/Option",   "Canvas/Crouch", "Canvas/Gun",    "Canvas/Stones",
                                   "Canvas/Lockpick", "HandObjects",   "InGameMusic",   "Canvas/Blood",
                                   "Canvas/Drop"};

// Positions matter here. The floor's top is at y 0 and the player starts well short of the gate
// trigger, which begins at x 5.5. The train's box is 9 long around x 10, so its front is at 14.5,
// while the subway gate begins at 19.75: they start apart and meet after 5.25 units of ride. Both
// hunters' AI components start disabled, so only the code under test moves them. The stands are
// children of the two sets, so their places are offset by the set: HexinaStand in GateSet is at
// (29, 0, 2).
constexpr const char* kEscapesScene = R"({ "objects": [
  { "name": "Floor", "static": true, "position": [0, -0.5, 0],
    "components": [ { "type": "BoxCollider", "size": [200, 1, 60] } ] },
  { "name": "GameController", "components": [
      { "type": "CheckExitDoors", "gameController": "@GameController",
        "KnarrGolv": "@Knarr", "extraCrowbarPlank": "@Plank",
        "ammo_1": "@Ammo1", "ammo_2": "@Ammo2", "ammo_3": "@Ammo3", "ammo_4": "@Ammo4",
        "trainControlLamp": "@Lamp", "electricSparkle": "@Sparkle", "electricSound": "@Hum",
        "doorIsLockedText": "@Canvas/DoorIsLocked", "YouCantLeaveYetText": "@Canvas/CantLeaveYet",
        "duskmaidTexture": "@Duskmaid/Body", "hairTexture": "@Duskmaid/Hair",
        "blackScreen": "@Canvas/Black", "blackScreenFade": "@Canvas/Black#Image",
        "CongratulationsText": "@Canvas/Congratulations",
        "CongratulationsTextFade": "@Canvas/Congratulations#Image",
        "player": "@Player", "playerHead": "@Station/Train/RideView",
        "hexina": "@HexinaParent/Hexina", "hexinaBone": "@HexinaParent/Hexina/Bones",
        "hexinaAnim": "@HexinaParent/Hexina/Model",
        "granpa": "@GranpaParent/Granpa", "granpaBone": "@GranpaParent/Granpa/Bones",
        "granpaAnim": "@GranpaParent/Granpa/Model",
        "duskmaid": "@Duskmaid", "duskmaidHair": "@Duskmaid/Hair", "duskmaidStartPos": "@DuskmaidStart",
        "hexinaStandPoint": "@GateSet/HexinaStand", "granpaStandPoint": "@GateSet/GranpaStand",
        "duskmaidStandPoint": "@GateSet/DuskmaidStand", "GateEscapeScene": "@GateSet",
        "SubwayhexinaStandPoint": "@EndStation/HexinaStand", "SubwaygranpaStandPoint": "@EndStation/GranpaStand",
        "SubwayduskmaidStandPoint": "@EndStation/DuskmaidStand", "TrainEscapeScene": "@EndStation",
        "Train": "@Station/Train", "Accelerator": "@Station/Train/Accelerator", "EndCam": "@EndCam",
        "joystick": "@Canvas/Joystick", "swipe": "@Canvas/Swipe", "pickUpButton": "@Canvas/PickUp",
        "openDoorButton": "@Canvas/OpenDoor", "optionButton": "@Canvas/Option", "crouchButton": "@Canvas/Crouch",
        "gunButton": "@Canvas/Gun", "stoneImages": "@Canvas/Stones", "handObjects": "@HandObjects",
        "lockpickPic": "@Canvas/Lockpick", "bloodScreen": "@Canvas/Blood", "dropButton": "@Canvas/Drop",
        "MusicHolder": "@InGameMusic", "EscapeMusic": "@EscapeMusic", "EscapeMusicSubway": "@EscapeMusicSubway",
        "HuntMusicHolder": "@Player/HuntMusic" },
      { "type": "FetchAds" } ] },
  { "name": "Player", "tag": "Player", "position": [0, 1.3, 0],
    "components": [ { "type": "CharacterController", "height": 2.55, "radius": 0.5 } ],
    "children": [ { "name": "HuntMusic", "components": [ { "type": "fadeUpDownHexinaHunt" } ] } ] },
  { "name": "HexinaParent", "children": [
      { "name": "Hexina", "position": [-5, 0, 5], "components": [
          { "type": "EnemyAIHexina", "enabled": false } ],
        "children": [ { "name": "Bones", "active": false },
                      { "name": "Model", "components": [
                          { "type": "Animation", "playAutomatically": false, "clips": ["Look"] } ] } ] } ] },
  { "name": "GranpaParent", "children": [
      { "name": "Granpa", "position": [-5, 0, -5], "components": [
          { "type": "EnemyAIGrandpa", "enabled": false } ],
        "children": [ { "name": "Bones", "active": false },
                      { "name": "Model", "components": [
                          { "type": "Animation", "playAutomatically": false, "clips": ["search"] } ] } ] } ] },
  { "name": "Duskmaid", "active": false, "position": [-8, 0, 0], "components": [ { "type": "EnemyAIDuskmaid" } ],
    "children": [ { "name": "Body", "components": [ { "type": "Renderer", "material": "Ghost" } ] },
                  { "name": "Hair", "components": [ { "type": "Renderer", "material": "GhostHair" } ] } ] },
  { "name": "DuskmaidStart", "position": [-20, 0, 20], "rotation": [0, 45, 0] },
  { "name": "GateSet", "active": false, "position": [30, 0, 0], "children": [
      { "name": "HexinaStand", "position": [-1, 0, 2], "rotation": [0, 180, 0] },
      { "name": "GranpaStand", "position": [1, 0, 2], "rotation": [0, 180, 0] },
      { "name": "DuskmaidStand", "position": [0, 0, 4], "rotation": [0, 90, 0] } ] },
  { "name": "EndStation", "active": false, "position": [90, 0, -10], "children": [
      { "name": "HexinaStand", "position": [-1, 0, 2] },
      { "name": "GranpaStand", "position": [1, 0, 2] },
      { "name": "DuskmaidStand", "position": [0, 0, 4] } ] },
  { "name": "EndCam", "active": false, "position": [90, 2, -15], "components": [ { "type": "Camera" } ] },
  { "name": "Station", "position": [10, 1.5, -10], "children": [
      { "name": "Train", "components": [
          { "type": "Animation", "playAutomatically": false, "clips": ["TrainAway"] } ],
        "children": [
          { "name": "Subway_Train", "components": [
              { "type": "BoxCollider", "size": [9, 3, 1.2] }, { "type": "Rigidbody", "isKinematic": true } ] },
          { "name": "RideView", "active": false, "components": [ { "type": "Camera" } ] },
          { "name": "Accelerator", "components": [
              { "type": "Animation", "playAutomatically": false,
                "clips": ["AcceleratorBack", "AcceleratorForward"] } ] } ] } ] },
  { "name": "SubwayGate", "position": [20, 1.5, -10], "components": [
      { "type": "BoxCollider", "isTrigger": true, "size": [0.5, 3, 2] },
      { "type": "Animation", "playAutomatically": false, "clips": ["SubwayGatesOpen"] },
      { "type": "TrainHitGateTrigger", "Crash_Gnistor": "@Sparks" } ] },
  { "name": "Sparks", "active": false },
  { "name": "GateTrigger", "position": [6, 1, 0], "components": [
      { "type": "BoxCollider", "isTrigger": true, "size": [1, 3, 4] },
      { "type": "escapeGateTrigger", "gameController": "@GameController" } ] },
  { "name": "Thing", "position": [0, 1, 6], "components": [
      { "type": "BoxCollider", "size": [0.4, 0.4, 0.4] }, { "type": "Rigidbody", "isKinematic": true } ] },
  { "name": "Lamp", "components": [ { "type": "Renderer" } ] },
  { "name": "Sparkle", "active": false },
  { "name": "Hum", "active": false, "components": [ { "type": "AudioSource", "clip": "hum", "loop": true } ] },
  { "name": "Knarr", "active": false }, { "name": "Plank", "active": false },
  { "name": "Ammo1", "active": false }, { "name": "Ammo2", "active": false },
  { "name": "Ammo3", "active": false }, { "name": "Ammo4", "active": false },
  { "name": "HandObjects" },
  { "name": "InGameMusic", "components": [ { "type": "AudioSource", "clip": "ingameMusic", "loop": true } ] },
  { "name": "EscapeMusic", "active": false, "components": [ { "type": "AudioSource", "clip": "escapeMusic" } ] },
  { "name": "EscapeMusicSubway", "active": false, "components": [
      { "type": "AudioSource", "clip": "escapeMusicSubway" } ] },
  { "name": "Canvas", "components": [ { "type": "Canvas" } ], "children": [
      { "name": "Joystick", "components": [ { "type": "RectTransform" }, { "type": "Image" } ] },
      { "name": "Swipe", "components": [ { "type": "RectTransform" }, { "type": "Image" } ] },
      { "name": "PickUp", "components": [ { "type": "RectTransform" }, { "type": "Image" } ] },
      { "name": "OpenDoor", "components": [ { "type": "RectTransform" }, { "type": "Image" } ] },
      { "name": "Option", "components": [ { "type": "RectTransform" }, { "type": "Image" } ] },
      { "name": "Crouch", "components": [ { "type": "RectTransform" }, { "type": "Image" } ] },
      { "name": "Gun", "components": [ { "type": "RectTransform" }, { "type": "Image" } ] },
      { "name": "Stones", "components": [ { "type": "RectTransform" }, { "type": "Image" } ] },
      { "name": "Lockpick", "components": [ { "type": "RectTransform" }, { "type": "Image" } ] },
      { "name": "Blood", "components": [ { "type": "RectTransform" }, { "type": "Image" } ] },
      { "name": "Drop", "components": [ { "type": "RectTransform" }, { "type": "Image" } ] },
      { "name": "DoorIsLocked", "components": [ { "type": "RectTransform" }, { "type": "Text", "text": "Locked" } ] },
      { "name": "CantLeaveYet", "components": [ { "type": "RectTransform" }, { "type": "Text", "text": "Not yet" } ] },
      { "name": "Black", "active": false, "components": [
          { "type": "RectTransform" }, { "type": "Image", "color": [0, 0, 0, 1], "raycastTarget": false } ] },
      { "name": "Congratulations", "active": false, "components": [
          { "type": "RectTransform" }, { "type": "Image", "color": [1, 1, 1, 0], "raycastTarget": false } ] } ] }
] })";

// A loaded escape scene with shortcuts for reading it. Each test builds its own, so no flag, trace
// entry or log carries over from one test to another.
struct EscapeWorld : fixture::World {
    // The order matters: settings and files have to be in place before the scene loads, because
    // the set-up it triggers depends on the stored difficulty and hunters. With no argument the
    // settings are left as the engine has them.
    explicit EscapeWorld(std::vector<std::pair<const char*, int>> settings = {}) {
        for (auto& [key, value] : settings) engine.settings().setInt(key, value);
        put("assets.json", kEscapesAssets);
        put("scenes/Menu.json", kEscapesMenu);
        load(kEscapesScene);
        exits = find("GameController")->get<CheckExitDoors>();
        // One frame lets the components start, so a test begins with the difficulty set-up already
        // done.
        runFrames(1);
    }
    // Belongs to the escape scene, so the tests read it before they run on to the menu and
    // afterwards rely on the trace, the logs and the clock.
    Ref<CheckExitDoors> exits;

    // By full path, active or not.
    Ref<engine::GameObject> at(const std::string& path) const {
        // Goes through the engine's whole object list because many of the objects asked for are
        // switched off. An unknown path gives an empty reference, which helpers such as alpha()
        // and playing() use without a check, so they need a path that exists.
        for (const auto& o : engine.objects())
            if (o->path() == path) return Ref<engine::GameObject>(o.get());
        return {};
    }
    // Takes the parents into account: a child that is active itself still counts as hidden under
    // an inactive parent. A path that does not exist also reads as hidden, so a misspelt one would
    // satisfy an EXPECT_FALSE.
    bool shown(const std::string& path) const {
        auto o = at(path);
        return o && o->activeInHierarchy();
    }
    bool inMenu() const { return engine.sceneName() == "Menu"; }
    // Unscaled time, so the ending timelines are measured independently of the time scale. The
    // station tests use scaled game time instead.
    double now() { return engine.time().unscaledTime(); }
    // Gives -1 when nothing was traced. Subtracting a start time from that leaves a negative
    // number, so the EXPECT_NEAR on a missing event fails instead of passing by accident.
    double firstEvent(const std::string& kind, const std::string& name) const {
        const auto events = engine.trace().of(kind, name);
        return events.empty() ? -1.0 : events.front().t;
    }
    // Runs until the menu has loaded (at most `limit` seconds) and gives the time of its load.
    double runToMenu(double limit = 40.0) {
        // The limit counts from this call and not from the start of the escape. The longest ending
        // takes 32.5 s, so the default of 40 is enough even when called at once.
        const double end = now() + limit;
        while (!inMenu() && now() < end) runFrames(1);
        // Reads the load time from the trace and not from the clock, so the result does not depend
        // on when the loop noticed the change. If the limit ran out it is -1.
        return firstEvent("scene", "Menu");
    }
    float alpha(const char* path) const { return at(path)->get<engine::Renderer>()->material.color().a; }
    float imageAlpha(const char* path) const { return at(path)->get<engine::Image>()->alpha(); }
    // Returned as the base both hunters share, which lets a test check the two of them in one
    // loop.
    game::HunterBlackboard& hexina() const { return *at("HexinaParent/Hexina")->get<EnemyAIHexina>(); }
    game::HunterBlackboard& granpa() const { return *at("GranpaParent/Granpa")->get<EnemyAIGrandpa>(); }
    // Sits under the player, who is hidden once an escape starts. The lookup by path still reaches
    // it then.
    fadeUpDownHexinaHunt& huntMusic() const { return *at("Player/HuntMusic")->get<fadeUpDownHexinaHunt>(); }
    bool playing(const char* path, const char* clip) const {
        return at(path)->get<engine::Animation>()->isPlaying(clip);
    }
    // Compares positions only; the rotation of the stand is not checked. The two objects have
    // different parents, so the comparison has to be made on world positions.
    void expectAt(const char* who, const char* point) const {
        EXPECT_LT(engine::math::distance(at(who)->transform().position(), at(point)->transform().position()),
                  1e-3f)
            << who << " at " << point;
    }
    // Turns each logged line into a failure that shows its text. Missing references are logged and
    // do not stop an ending, so without this check a broken scene hookup could go unnoticed.
    void expectNoLogs() const {
        for (const auto& l : logs()) ADD_FAILURE() << l;
    }
};

// --- the gate --------------------------------------------------------------------------------------

TEST(GateEscape, TakesTheWorldAwayAtOnceAndStagesTheTableauBehindTheBlackScreen) {
    EscapeWorld w;
    // Both hunt flags are raised first, so that finding them lowered afterwards proves that the
    // escape did it.
    w.huntMusic().hexinaHunting = true;
    w.huntMusic().granpaHunting = true;
    w.exits->CheckGateEscape();

    // No frame has run since the call, so everything checked up to the next runSeconds has to
    // happen inside CheckGateEscape itself.
    EXPECT_TRUE(w.exits->playerWon);
    EXPECT_FALSE(w.exits->trainEscapeIsOn);
    EXPECT_FALSE(w.shown("Player"));
    for (const char* c : kHidden) EXPECT_FALSE(w.shown(c)) << c;
    EXPECT_FALSE(w.shown("HexinaParent/Hexina"));
    EXPECT_FALSE(w.shown("GranpaParent/Granpa"));
    for (game::HunterBlackboard* h : {&w.hexina(), &w.granpa()})
        EXPECT_TRUE(h->PlayerEscaped && h->PlayerDead);
    EXPECT_FALSE(w.huntMusic().hexinaHunting);
    EXPECT_FALSE(w.huntMusic().granpaHunting);
    EXPECT_TRUE(w.at("Duskmaid")->get<EnemyAIDuskmaid>()->NotInGame);
    // The ghost is first sent back to her start at (-20, 0, 20). She reaches her stand in a later
    // step, checked below.
    w.expectAt("Duskmaid", "DuskmaidStart");
    EXPECT_FALSE(w.at("Duskmaid/Hair")->activeSelf());
    EXPECT_TRUE(w.shown("GateSet"));
    EXPECT_FALSE(w.shown("EndStation"));
    EXPECT_TRUE(w.shown("Canvas/Black"));
    EXPECT_TRUE(w.shown("EscapeMusic"));
    EXPECT_FALSE(w.shown("EscapeMusicSubway"));
    EXPECT_EQ(w.engine.trace().of("sound", "escapeMusic").size(), 1u);

    // Just late enough for the staging step. The black screen is still opaque at this moment, so
    // the player does not see the figures jump into place.
    w.runSeconds(0.21);
    w.expectAt("HexinaParent/Hexina", "GateSet/HexinaStand");
    w.expectAt("GranpaParent/Granpa", "GateSet/GranpaStand");
    w.expectAt("Duskmaid", "GateSet/DuskmaidStand");
    EXPECT_TRUE(w.shown("Duskmaid"));
    // She is visible but her AI is off, so she stays where the scene put her.
    EXPECT_FALSE(w.at("Duskmaid")->get<EnemyAIDuskmaid>()->enabled());
    EXPECT_FLOAT_EQ(w.imageAlpha("Canvas/Black"), 1.0f);
    w.runSeconds(0.2);  // the black screen lifts over 4 s
    EXPECT_LT(w.imageAlpha("Canvas/Black"), 1.0f);
    // A lift of 4 s loses 0.25 a second, so about 0.2 s into it the alpha is near 0.95. The two
    // bounds show that it has started and that it is gradual.
    EXPECT_GT(w.imageAlpha("Canvas/Black"), 0.9f);
    // Brings the scene to about 4.4 s, past the end of the lift, which began shortly after 0.2 s.
    w.runSeconds(4.0);
    EXPECT_FLOAT_EQ(w.imageAlpha("Canvas/Black"), 0.0f);
    EXPECT_FALSE(w.exits->duskmaidAwake);
    w.expectNoLogs();
}

TEST(GateEscape, ShowsTheTextAtTwelvePointFourAndLoadsTheMenuAtTwentyPointFour) {
    EscapeWorld w;
    const double t0 = w.now();
    w.exits->CheckGateEscape();
    w.runSeconds(8.3);
    // The checks at 8.3 and 8.5 s bracket the moment at which the ghost wakes and her hair is
    // switched on, without needing a trace event for it.
    EXPECT_FALSE(w.exits->duskmaidAwake);
    EXPECT_FALSE(w.at("Duskmaid/Hair")->activeSelf());
    w.runSeconds(0.2);  // 8.5
    EXPECT_TRUE(w.exits->duskmaidAwake);
    EXPECT_TRUE(w.at("Duskmaid/Hair")->activeSelf());
    const double menu = w.runToMenu();
    // Text and menu are both measured from the start of the escape. The text comes at 12.4 s and
    // the menu 8 s after it, at 20.4.
    EXPECT_NEAR(w.firstEvent("show", "Canvas/Congratulations") - t0, 12.4, kEscapesFrame + 1e-6);
    EXPECT_NEAR(menu - t0, 20.4, kEscapesFrame + 1e-6);
    EXPECT_TRUE(w.find("MenuMark"));
    w.expectNoLogs();
}

TEST(GateEscape, TheTextFadesInAndOutWhileTheScreenGoesBlack) {
    EscapeWorld w;
    w.exits->CheckGateEscape();
    // Lands 0.6 s into the fades. The text takes 1.2 s to appear, so it is at 0.5; the screen
    // takes 0.8 s to go black, so it is at 0.6 / 0.8 = 0.75. The extra frame adds about 0.014 and
    // 0.02, which the tolerances cover.
    w.runSeconds(12.4 + 0.6 + kEscapesFrame);
    EXPECT_NEAR(w.imageAlpha("Canvas/Congratulations"), 0.5f, 0.03f);
    EXPECT_NEAR(w.imageAlpha("Canvas/Black"), 0.75f, 0.06f);
    w.runSeconds(1.0);  // 14.0
    EXPECT_FLOAT_EQ(w.imageAlpha("Canvas/Congratulations"), 1.0f);
    EXPECT_FLOAT_EQ(w.imageAlpha("Canvas/Black"), 1.0f);
    // The text starts to fade out at 17.4 s, 5 s after it appeared.
    w.runSeconds(3.4 + 1.0);  // 18.4: a second into the 2 s fade-out
    EXPECT_NEAR(w.imageAlpha("Canvas/Congratulations"), 0.5f, 0.03f);
    // Now about 19.5 s: the fade-out ended at 19.4 and the menu is not due until 20.4, so the last
    // second is plain black.
    w.runSeconds(1.05);
    EXPECT_FLOAT_EQ(w.imageAlpha("Canvas/Congratulations"), 0.0f);
    EXPECT_FALSE(w.inMenu());
}

// The gate trigger answers to the player's name only.
TEST(GateEscape, OnlyThePlayerWalkingInStartsIt) {
    EscapeWorld w;
    w.at("Thing")->transform().setPosition(Vec3(6, 1, 0));
    // The box gets a hunter's name and lies in the middle of the trigger. Contact with the wrong
    // name must leave the escape unstarted.
    w.at("Thing")->name = "Hexina";
    w.runSeconds(0.2);
    EXPECT_FALSE(w.exits->playerWon);
    w.at("Player")->transform().setPosition(Vec3(6, 1.3, 0));
    w.runSeconds(0.1);
    EXPECT_TRUE(w.exits->playerWon);
    EXPECT_FALSE(w.shown("Player"));
}

// One row of settings and who should be seen. Hunters 0 means both, 1 leaves only Hexina and 2
// only Granpa; difficulty 4 is practice and hides both whatever the hunters setting says.
struct TableauCase {
    const char* name;
    int difficulty;
    int hunters;
    bool hexinaShown;
    bool granpaShown;
};

class Tableau : public testing::TestWithParam<TableauCase> {};

TEST_P(Tableau, ShowsTheHuntersByModeAndClearsTheShotBodiesOutsidePractice) {
    const TableauCase& c = GetParam();
    // Both endings have to agree on the same row, so each is run in a fresh world with the same
    // settings.
    for (const bool train : {false, true}) {
        SCOPED_TRACE(train ? "train" : "gate");
        EscapeWorld w({{game::keys::kDifficulty, c.difficulty}, {game::keys::kHunters, c.hunters}});
        w.engine.createObject("HexinaRagdollShoot(Clone)");
        w.engine.createObject("GranpaRagdollShoot(Clone)");
        if (train)
            w.exits->CheckTrainEscape();
        else
            w.exits->CheckGateEscape();
        // Both times fall just after the staging: the gate scene is set within the first 0.25 s,
        // the train scene only after its ride of 14.3 s.
        w.runSeconds(train ? 14.35 : 0.25);
        const char* set = train ? "EndStation" : "GateSet";
        // Body, bones and animation are checked separately because the scene starts with the bones
        // inactive and the animation stopped. Showing the hunter alone would not be enough.
        EXPECT_EQ(w.shown("HexinaParent/Hexina"), c.hexinaShown);
        EXPECT_EQ(w.shown("HexinaParent/Hexina/Bones"), c.hexinaShown);
        EXPECT_EQ(w.playing("HexinaParent/Hexina/Model", "Look"), c.hexinaShown);
        EXPECT_EQ(w.shown("GranpaParent/Granpa"), c.granpaShown);
        EXPECT_EQ(w.shown("GranpaParent/Granpa/Bones"), c.granpaShown);
        EXPECT_EQ(w.playing("GranpaParent/Granpa/Model", "search"), c.granpaShown);
        // Hidden or not, each stands at its point; the ghost is always there.
        w.expectAt("HexinaParent/Hexina", (std::string(set) + "/HexinaStand").c_str());
        w.expectAt("GranpaParent/Granpa", (std::string(set) + "/GranpaStand").c_str());
        w.expectAt("Duskmaid", (std::string(set) + "/DuskmaidStand").c_str());
        EXPECT_TRUE(w.shown("Duskmaid"));
        // In practice the shot bodies stay. In the other modes they must be gone, or a hunter
        // could be seen both lying shot and standing in the closing scene.
        const bool practice = c.difficulty == 4;
        EXPECT_EQ(static_cast<bool>(w.find("HexinaRagdollShoot(Clone)")), practice);
        EXPECT_EQ(static_cast<bool>(w.find("GranpaRagdollShoot(Clone)")), practice);
        w.expectNoLogs();
    }
}

INSTANTIATE_TEST_SUITE_P(Modes, Tableau,
                         testing::Values(TableauCase{"Both", 1, 0, true, true},
                                         TableauCase{"OldWomanOnly", 1, 1, true, false},
                                         TableauCase{"OldManOnly", 1, 2, false, true},
                                         TableauCase{"PracticeBoth", 4, 0, false, false},
                                         TableauCase{"PracticeOldWomanOnly", 4, 1, false, false},
                                         TableauCase{"PracticeOldManOnly", 4, 2, false, false}),
                         [](const testing::TestParamInfo<TableauCase>& info) {
                             // The row's name becomes part of the test's name, so googletest needs
                             // it to be unique within the list and made of letters, digits and
                             // underscores.
                             return std::string(info.param.name);
                         });

// She joins the closing scene even after the cradle farewell or the setting kept her out.
TEST(GateEscape, TheGhostIsShownThoughSheWasOutOfTheGame) {
    EscapeWorld w({{game::keys::kDuskmaidOnOff, 1}});
    auto ghost = w.at("Duskmaid")->get<EnemyAIDuskmaid>();
    // With the setting, this flag and the cradle flag all set at once, each of the reasons to keep
    // her out is present. The staging has to override them together.
    ghost->NotInGame = true;
    ghost->teddyInVagga = true;
    EXPECT_FALSE(w.shown("Duskmaid"));
    w.exits->CheckGateEscape();
    w.runSeconds(0.25);
    EXPECT_TRUE(w.shown("Duskmaid"));
    EXPECT_FALSE(ghost->enabled());
}

// --- the ghost's fade ------------------------------------------------------------------------------

TEST(GhostFade, BodyAndHairReachTheirBoundsInAboutOnePointThreeAndOnePointSevenSeconds) {
    EscapeWorld w;
    // The scene starts her inactive. Raising duskmaidAwake by hand then runs the fade alone,
    // without the 8 s of closing scene that come before it.
    w.at("Duskmaid")->setActive(true);
    w.exits->duskmaidAwake = true;
    // Alpha rises by 0.3 a second from 0. The body's bound of 0.4 is reached after 1.33 s, so it
    // is about 0.375 at 1.25 s and past the bound at 1.35. The hair's bound of 0.5 takes 1.67 s.
    w.runSeconds(1.3 - 0.05);
    EXPECT_LT(w.alpha("Duskmaid/Body"), 0.4f);
    w.runSeconds(0.1);
    EXPECT_GE(w.alpha("Duskmaid/Body"), 0.4f);
    // The fade adds whole frame steps until the bound is passed, so it may overshoot by up to one
    // step, 0.3 / 60 = 0.005. An exact comparison with 0.4 would be wrong.
    EXPECT_LT(w.alpha("Duskmaid/Body"), 0.4f + 0.3f * kEscapesFrame + 1e-4f);
    EXPECT_LT(w.alpha("Duskmaid/Hair"), 0.5f);
    w.runSeconds(0.4);  // 1.75
    EXPECT_GE(w.alpha("Duskmaid/Hair"), 0.5f);
    // The flag stays up after the bounds are reached. Two more seconds show that the alpha holds
    // there and does not keep climbing.
    w.runSeconds(2.0);
    EXPECT_LT(w.alpha("Duskmaid/Body"), 0.4f + 0.3f * kEscapesFrame + 1e-4f);
    EXPECT_LT(w.alpha("Duskmaid/Hair"), 0.5f + 0.3f * kEscapesFrame + 1e-4f);
    EXPECT_TRUE(w.exits->duskmaidAwake) << "the fade-in never ends by itself";
    // Only the alpha moves.
    const engine::Color body = w.at("Duskmaid/Body")->get<engine::Renderer>()->material.color();
    EXPECT_FLOAT_EQ(body.r, 0.8f);
    EXPECT_FLOAT_EQ(body.g, 0.9f);
    EXPECT_FLOAT_EQ(body.b, 1.0f);
}

TEST(GhostFade, FadesOutToNothingAndStops) {
    EscapeWorld w;
    // Starts both parts at 0.6, which at 0.3 a second gives 0.3 after one second and reaches zero
    // after two.
    for (const char* part : {"Duskmaid/Body", "Duskmaid/Hair"})
        w.at(part)->get<engine::Renderer>()->material.setColor(engine::Color{0.5f, 0.5f, 0.5f, 0.6f});
    w.exits->duskmaidGone = true;
    w.runSeconds(1.0);
    EXPECT_NEAR(w.alpha("Duskmaid/Body"), 0.3f, 0.02f);
    EXPECT_TRUE(w.exits->duskmaidGone);
    w.runSeconds(1.1);
    // Unlike the fade-in, this one lowers its own flag when it is done.
    EXPECT_FALSE(w.exits->duskmaidGone);
    EXPECT_LE(w.alpha("Duskmaid/Body"), 0.0f);
    // The last step can carry the alpha slightly below zero, by less than one frame's worth of
    // 0.005.
    EXPECT_GT(w.alpha("Duskmaid/Body"), -0.3f * kEscapesFrame - 1e-4f);
}

// --- the train -------------------------------------------------------------------------------------

TEST(TrainEscape, RidesOutForFourteenPointThreeSecondsThenPlaysTheClosingScene) {
    EscapeWorld w;
    const double t0 = w.now();
    w.exits->CheckTrainEscape();
    EXPECT_TRUE(w.exits->trainEscapeIsOn);
    EXPECT_TRUE(w.exits->playerWon);
    EXPECT_FALSE(w.shown("Player"));
    for (const char* c : kHidden) EXPECT_FALSE(w.shown(c)) << c;
    EXPECT_TRUE(w.shown("EndStation"));
    EXPECT_FALSE(w.shown("GateSet"));
    EXPECT_TRUE(w.shown("EscapeMusicSubway"));
    EXPECT_FALSE(w.shown("EscapeMusic"));
    EXPECT_TRUE(w.shown("Station/Train/RideView"));
    EXPECT_TRUE(w.playing("Station/Train/Accelerator", "AcceleratorBack"));
    EXPECT_TRUE(w.playing("Station/Train", "TrainAway"));
    w.runSeconds(0.15);
    // The ride is meant to be watched, so the black screen is already clear here. In the gate
    // ending it is still opaque at 0.21 s.
    EXPECT_FLOAT_EQ(w.imageAlpha("Canvas/Black"), 0.0f);

    w.runSeconds(7.0);  // 7.15
    // The accelerator goes back at the start and forward again between 7.15 and 7.25 s, so it is
    // checked on both sides of that moment.
    EXPECT_FALSE(w.playing("Station/Train/Accelerator", "AcceleratorForward"));
    w.runSeconds(0.1);
    EXPECT_TRUE(w.playing("Station/Train/Accelerator", "AcceleratorForward"));
    w.runSeconds(7.0);  // 14.25
    EXPECT_TRUE(w.shown("Station/Train/RideView"));
    EXPECT_FALSE(w.shown("EndCam"));
    // During the ride the closing scene is not staged yet: Hexina is still far from her stand at
    // (89, 0, -8).
    EXPECT_GT(engine::math::distance(w.at("HexinaParent/Hexina")->transform().position(),
                                     w.at("EndStation/HexinaStand")->transform().position()),
              1.0f);
    w.runSeconds(0.1);  // 14.35
    // The view passes from the camera on the train to the fixed one at the end station in the same
    // step that places the figures.
    EXPECT_FALSE(w.shown("Station/Train/RideView"));
    EXPECT_TRUE(w.shown("EndCam"));
    w.expectAt("HexinaParent/Hexina", "EndStation/HexinaStand");
    // She wakes about 6.2 s after the closing scene begins at 14.3 s, sooner than the 8.4 s or so
    // of the gate ending.
    w.runSeconds(6.1);  // 20.45
    EXPECT_FALSE(w.exits->duskmaidAwake);
    w.runSeconds(0.1);
    EXPECT_TRUE(w.exits->duskmaidAwake);
    EXPECT_TRUE(w.at("Duskmaid/Hair")->activeSelf());

    const double menu = w.runToMenu();
    // The text comes 10.2 s after the end of the ride. From there to the menu it is 8 s, as in the
    // gate ending.
    EXPECT_NEAR(w.firstEvent("show", "Canvas/Congratulations") - t0, 24.5, kEscapesFrame + 1e-6);
    EXPECT_NEAR(menu - t0, 32.5, kEscapesFrame + 1e-6);
    w.expectNoLogs();
}

// The train breaks the subway gate open on its way out; nothing else does.
TEST(TrainEscape, TheSubwayGateOpensForTheTrainOnly) {
    EscapeWorld w;
    w.at("Thing")->transform().setPosition(Vec3(20, 1.5, -10));
    // The box rests in the gate carrying the train's name as its tag only. Neither contact nor tag
    // may open the gate; the train part that does is an object named Subway_Train.
    w.at("Thing")->tag = "Subway_Train";
    w.runSeconds(0.2);
    EXPECT_FALSE(w.playing("SubwayGate", "SubwayGatesOpen"));
    EXPECT_FALSE(w.shown("Sparks"));
    w.exits->CheckTrainEscape();
    // The train's front has 5.25 units to go, about half a second at its average speed. The
    // opening clip lasts 1 s, so it is still playing when checked here; a much longer wait would
    // miss it.
    w.runSeconds(1.0);
    EXPECT_TRUE(w.playing("SubwayGate", "SubwayGatesOpen"));
    EXPECT_TRUE(w.shown("Sparks"));
}

// Power and key each set their flag at once and look at the other 0.8 s later.
struct StationCase {
    const char* name;
    double powerAt;  // seconds after the first
    double keyAt;
    // The earliest look that finds both flags. With power at 0 and the key at 0.5, the look
    // started by the power at 0.8 already sees the key, so the lamp does not wait for the key's
    // own look at 1.3. With the key at 0 and power at 2.0, the key's look at 0.8 finds no power
    // and the lamp turns at 2.8.
    double greenAt;
};

class Station : public testing::TestWithParam<StationCase> {};

TEST_P(Station, TheLampTurnsGreenAtTheFirstLookThatFindsBoth) {
    const StationCase& c = GetParam();
    EscapeWorld w;
    // A reference to the live material, so lamp.color() gives the present colour in each pass of
    // the loop.
    auto& lamp = w.at("Lamp")->get<engine::Renderer>()->material;
    const engine::Color before = lamp.color();
    const double t0 = w.engine.time().time();
    bool powered = false, keyed = false;
    double greenSeen = -1.0, sparksSeen = -1.0;
    // Runs well past 2.8 s, the latest time in the table, so a lamp that stays dark leaves
    // greenSeen at -1 and fails the check.
    while (w.engine.time().time() - t0 < 5.0) {
        const double t = w.engine.time().time() - t0;
        // Frame times are added up and may fall a hair short of 0.5 or 2.0. The small margin stops
        // the call from slipping to the next frame.
        if (!powered && t + 1e-6 >= c.powerAt) {
            w.exits->ElectricTrainON();
            powered = true;
            EXPECT_TRUE(w.exits->trainHasPower);
        }
        if (!keyed && t + 1e-6 >= c.keyAt) {
            w.exits->TrainKeyOK();
            keyed = true;
            EXPECT_TRUE(w.exits->trainKeyIsOK);
        }
        w.runFrames(1);
        // Taken after the frame has run, since that is when a change of lamp or sparks can first
        // be seen. The -1 guards keep the first sighting.
        const double after = w.engine.time().time() - t0;
        if (greenSeen < 0 && lamp.color() == engine::Color{0, 1, 0, 1}) greenSeen = after;
        if (sparksSeen < 0 && w.shown("Sparkle")) sparksSeen = after;
    }
    EXPECT_NEAR(greenSeen, c.greenAt, kEscapesFrame + 1e-6);
    // The sparks depend on the power alone: they come 0.8 s after it in each order, with or
    // without the key.
    EXPECT_NEAR(sparksSeen, c.powerAt + 0.8, kEscapesFrame + 1e-6);
    EXPECT_TRUE(w.shown("Hum"));
    EXPECT_EQ(w.engine.trace().of("sound", "hum").size(), 1u);
    // Shows that the lamp did not start out green, which would have made greenSeen meaningless.
    // The inner parentheses keep the commas in the braces from splitting the macro's arguments.
    EXPECT_NE(before, (engine::Color{0, 1, 0, 1}));
    EXPECT_FALSE(w.exits->playerWon);
}

INSTANTIATE_TEST_SUITE_P(Orders, Station,
                         testing::Values(StationCase{"KeyLongBeforePower", 2.0, 0.0, 2.8},
                                         StationCase{"PowerLongBeforeKey", 0.0, 2.0, 2.8},
                                         StationCase{"PowerThenKeyWithinTheDelay", 0.0, 0.5, 0.8},
                                         StationCase{"KeyThenPowerWithinTheDelay", 0.5, 0.0, 0.8}),
                         [](const testing::TestParamInfo<StationCase>& info) {
                             return std::string(info.param.name);
                         });

TEST(Station, PowerAloneSparksAndHumsButLeavesTheLamp) {
    EscapeWorld w;
    w.exits->ElectricTrainON();
    // Just before the delayed look at 0.8 s; the next 0.1 s passes it.
    w.runSeconds(0.75);
    EXPECT_FALSE(w.shown("Sparkle"));
    w.runSeconds(0.1);
    EXPECT_TRUE(w.shown("Sparkle"));
    EXPECT_TRUE(w.shown("Hum"));
    w.runSeconds(3.0);
    // Three more seconds rule out a late change: without the key, the power's single look leaves
    // the lamp alone.
    EXPECT_NE(w.at("Lamp")->get<engine::Renderer>()->material.color(), (engine::Color{0, 1, 0, 1}));
    EXPECT_FALSE(w.exits->trainKeyIsOK);
}

// --- one escape at a time --------------------------------------------------------------------------

struct SecondStartCase {
    const char* name;
    bool firstTrain;
    bool secondTrain;
    // Chooses how the second start is made: by raising the test switch or by calling the method
    // directly. Both ways have to be refused.
    bool secondBySwitch;
};

class SecondStart : public testing::TestWithParam<SecondStartCase> {};

TEST_P(SecondStart, DoesNothingWhileAnEscapeIsUnderWay) {
    const SecondStartCase& c = GetParam();
    EscapeWorld w;
    const double t0 = w.now();
    if (c.firstTrain)
        w.exits->CheckTrainEscape();
    else
        w.exits->CheckGateEscape();
    // Five seconds in, both endings are still running: the gate scene is before its text and the
    // train is still on its ride.
    w.runSeconds(5.0);
    if (c.secondBySwitch) {
        (c.secondTrain ? w.exits->testTrainEscapeEscape : w.exits->testGateEscapeEscape) = true;
        // The switch is only a flag that gets picked up during a frame, so one has to run before
        // the checks mean anything.
        w.runFrames(1);
    } else if (c.secondTrain) {
        w.exits->CheckTrainEscape();
    } else {
        w.exits->CheckGateEscape();
    }
    // The set on show and trainEscapeIsOn must still belong to the first escape.
    EXPECT_EQ(w.shown("EndStation"), c.firstTrain);
    EXPECT_EQ(w.shown("GateSet"), !c.firstTrain);
    EXPECT_EQ(w.exits->trainEscapeIsOn, c.firstTrain);
    const double menu = w.runToMenu();
    // Measured from the first start. A second timeline that restarted the first would shift this
    // by 5 s.
    EXPECT_NEAR(menu - t0, c.firstTrain ? 32.5 : 20.4, kEscapesFrame + 1e-6);
    // One text and, over both endings together, one piece of music. Adding the two sounds catches
    // a second start of either kind.
    EXPECT_EQ(w.engine.trace().of("show", "Canvas/Congratulations").size(), 1u);
    EXPECT_EQ(w.engine.trace().of("sound", "escapeMusic").size() +
                  w.engine.trace().of("sound", "escapeMusicSubway").size(),
              1u);
}

INSTANTIATE_TEST_SUITE_P(Starts, SecondStart,
                         testing::Values(SecondStartCase{"GateThenGate", false, false, false},
                                         SecondStartCase{"GateThenTrain", false, true, false},
                                         SecondStartCase{"TrainThenGate", true, false, false},
                                         SecondStartCase{"TrainThenTrain", true, true, false},
                                         SecondStartCase{"GateThenTrainSwitch", false, true, true},
                                         SecondStartCase{"TrainThenGateSwitch", true, false, true}),
                         [](const testing::TestParamInfo<SecondStartCase>& info) {
                             return std::string(info.param.name);
                         });

TEST(TestSwitches, EachStartsItsEscapeOnceAndStaysLatched) {
    for (const bool train : {false, true}) {
        SCOPED_TRACE(train ? "train" : "gate");
        EscapeWorld w;
        const double t0 = w.now();
        // References into the component, so the frame that follows changes what they read. They
        // are last used before the menu replaces the scene.
        bool& sw = train ? w.exits->testTrainEscapeEscape : w.exits->testGateEscapeEscape;
        bool& latch = train ? w.exits->testtrainOK : w.exits->testOK;
        sw = true;
        w.runFrames(1);
        EXPECT_FALSE(sw);
        EXPECT_TRUE(latch);
        EXPECT_TRUE(w.exits->playerWon);
        EXPECT_EQ(w.shown("EndStation"), train);
        // Raised again with the latch set, the switch is not consumed and stays true. A lowered
        // switch would mean that it had been acted on.
        sw = true;
        w.runFrames(1);
        EXPECT_TRUE(sw) << "the latch keeps it from acting again";
        const double menu = w.runToMenu();
        // Allows two frames because the switch takes effect in the frame after it is set, on top
        // of the usual slack.
        EXPECT_NEAR(menu - t0, train ? 32.5 : 20.4, 2 * kEscapesFrame + 1e-6);
    }
}

// --- an ending without all its parts --------------------------------------------------------------

TEST(GateEscape, AMissingReferenceIsLoggedAndTheEndingStillReachesTheMenu) {
    EscapeWorld w;
    // Three parts used at different stages are taken away: the ghost for the staging, the text
    // near the end, and the controller that carries FetchAds. Each loss must be logged and stepped
    // over.
    w.exits->duskmaid = {};
    w.exits->CongratulationsText = {};
    w.exits->gameController = {};
    const double t0 = w.now();
    w.exits->CheckGateEscape();
    EXPECT_TRUE(w.exits->playerWon);
    EXPECT_FALSE(w.shown("Player"));
    const double menu = w.runToMenu();
    // The missing parts must not shift the schedule either: the menu still loads at 20.4 s.
    EXPECT_NEAR(menu - t0, 20.4, kEscapesFrame + 1e-6);
    EXPECT_TRUE(w.logged("duskmaid"));
    EXPECT_TRUE(w.logged("CongratulationsText"));
    EXPECT_TRUE(w.logged("FetchAds"));
    // The menu must not inherit a changed time scale from the interrupted ending.
    EXPECT_EQ(w.engine.time().timeScale(), 1.0f);
}

// --- the difficulty set-up -------------------------------------------------------------------------

struct SetUpCase {
    const char* name;
    int difficulty;
    int hunters;
    bool floorboard;
    bool plank;
    // How many shells are out, counted from Ammo1 up: 3 means Ammo1 to Ammo3 are shown and Ammo4
    // stays hidden.
    int shells;
};

class SetUp : public testing::TestWithParam<SetUpCase> {};

TEST_P(SetUp, SwitchesOnTheFloorboardThePlankAndTheShellsOfItsRow) {
    const SetUpCase& c = GetParam();
    EscapeWorld w({{game::keys::kDifficulty, c.difficulty}, {game::keys::kHunters, c.hunters}});
    // The set-up ran in the world's first frame, so the result can be read at once. All these
    // objects start inactive, so a shown one was switched on by it.
    EXPECT_EQ(w.shown("Knarr"), c.floorboard);
    EXPECT_EQ(w.shown("Plank"), c.plank);
    const char* shells[] = {"Ammo1", "Ammo2", "Ammo3", "Ammo4"};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(w.shown(shells[i]), i < c.shells) << shells[i];
    w.expectNoLogs();
}

// Shells go from 4 on Easy to 1 on Extreme, and there are none in practice or when Hexina hunts
// alone, whatever the difficulty. The last two rows lie outside the difficulties 0 to 4 and must
// switch nothing on.
INSTANTIATE_TEST_SUITE_P(
    Rows, SetUp,
    testing::Values(
        SetUpCase{"Easy", 0, 0, false, false, 4}, SetUpCase{"EasyOldManOnly", 0, 2, false, false, 4},
        SetUpCase{"EasyOldWomanOnly", 0, 1, false, false, 0}, SetUpCase{"Normal", 1, 0, true, false, 3},
        SetUpCase{"Hard", 2, 0, true, true, 2}, SetUpCase{"Extreme", 3, 0, true, true, 1},
        SetUpCase{"ExtremeOldWomanOnly", 3, 1, true, true, 0}, SetUpCase{"Practice", 4, 0, true, false, 0},
        SetUpCase{"PracticeOldManOnly", 4, 2, true, false, 0}, SetUpCase{"Five", 5, 0, false, false, 0},
        SetUpCase{"MinusOne", -1, 0, false, false, 0}),
    [](const testing::TestParamInfo<SetUpCase>& info) { return std::string(info.param.name); });

// --- the exit messages -----------------------------------------------------------------------------

TEST(ExitMessages, HideOnTheFirstFrameAfterThreeSecondsAndTheTimerIsBackAtZero) {
    EscapeWorld w;
    // Both messages are already visible in the scene, so raising the flag is all it takes to start
    // the timer.
    w.exits->textOn = true;
    // Stops two frames short of 3 s, at about 2.97, where the messages must still be up.
    w.runSeconds(3.0 - 2 * kEscapesFrame);
    EXPECT_TRUE(w.shown("Canvas/DoorIsLocked"));
    EXPECT_TRUE(w.shown("Canvas/CantLeaveYet"));
    EXPECT_GT(w.exits->texttimer, 2.9f);
    // Three frames on, the time is about 3.02 s, one frame past the limit.
    w.runSeconds(3 * kEscapesFrame);
    EXPECT_FALSE(w.shown("Canvas/DoorIsLocked"));
    EXPECT_FALSE(w.shown("Canvas/CantLeaveYet"));
    EXPECT_FALSE(w.exits->textOn);
    // The timer has to return to zero, or the next message would be cut short by the time already
    // counted.
    EXPECT_FLOAT_EQ(w.exits->texttimer, 0.0f);
}

TEST(ExitMessages, NothingHappensWhileNoMessageIsOn) {
    EscapeWorld w;
    w.runSeconds(5.0);
    // The messages are visible but textOn is down, so they stay and the timer does not count, even
    // after more than the 3 s limit.
    EXPECT_TRUE(w.shown("Canvas/DoorIsLocked"));
    EXPECT_FLOAT_EQ(w.exits->texttimer, 0.0f);
}

}  // namespace
