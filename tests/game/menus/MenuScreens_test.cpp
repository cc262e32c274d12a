// The menu scene's attract loop, its arrival rules, its buttons and its frame rate.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/animation/Animation.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/Api.h"
#include "engine/core/Transform.h"
#include "engine/render/RenderSettings.h"
#include "engine/ui/Button.h"
#include "game/menus/ClickContinueButton.h"
#include "game/menus/ClickContinueButton2.h"
#include "game/menus/ClickContinueButton3.h"
#include "game/menus/menuControl.h"
#include "game/menus/soundEffectsMenu.h"
#include "game/shared/SettingsKeys.h"
#include "support/Fixture.h"

namespace keys = game::keys;
using engine::Vec3;

namespace {

// The lengths matter to the timing tests. The shot lasts 1.5 seconds, or 1.5 / 0.8 = 1.875 at the
// speed the attract loop gives it, while idle, search and Look loop and so keep playing until
// something replaces them.
constexpr const char* kMenuScreensAssets = R"({
  "clips": { "idle": { "length": 2, "wrap": "loop" }, "search": { "length": 2, "wrap": "loop" },
             "shootGun": { "length": 1.5 }, "Look": { "length": 3, "wrap": "loop" },
             "HexinaText": { "length": 1 } },
  "sounds": { "click": { "length": 0.2 }, "knapp": { "length": 0.2 } }
})";

// The buttons open links by these names: store for MoreGames, video for Radio and web for both
// MoreInfo buttons.
constexpr const char* kProject = R"({ "scenes": ["Test"],
  "links": { "store": "https://store.example/hexhouse", "video": "https://video.example/hexhouse",
             "web": "https://hexhouse.example" } })";

// Several positions are chosen to be told apart. Sounds stands at (1, 2, 3), so a click placed
// there cannot be mistaken for one at the origin. The ghost's places SP1 to SP4 lie at x = 10, 20,
// 30 and 40, so x divided by ten gives the place, and its first position (50, 0, 50) is none of
// them. Play and Quit have their click wired in this text, while the other buttons are handed to
// their component as btn1.
constexpr const char* kMenuScreensScene = R"({ "objects": [
  { "name": "Sounds", "position": [1, 2, 3], "components": [ { "type": "ButtonClicks", "buttonclick": "click" },
      { "type": "AudioSource", "playOnAwake": false }, { "type": "soundEffectsMenu", "knappLjud": "knapp" },
      { "type": "backToMenu" }, { "type": "SetTargetFramerate" } ] },
  { "name": "Figures", "components": [ { "type": "menuControl",
      "duskmaid": "@Figures/Duskmaid", "hexina": "@Figures/Hexina", "granpa": "@Figures/Granpa",
      "hexinaAnim": "@Figures/Hexina/Model", "granpaAnim": "@Figures/Granpa/Model",
      "hexinaSP": "@Places/HexinaSP", "granpaSP": "@Places/GranpaSP", "duskmaidStartPoint": "@Places/DuskmaidStart",
      "duskmaidSP1": "@Places/SP1", "duskmaidSP2": "@Places/SP2", "duskmaidSP3": "@Places/SP3",
      "duskmaidSP4": "@Places/SP4" } ],
    "children": [
      { "name": "Hexina", "children": [ { "name": "Model", "components": [
          { "type": "Animation", "playAutomatically": false, "clips": ["idle", "Look"] } ] } ] },
      { "name": "Granpa", "children": [ { "name": "Model", "components": [
          { "type": "Animation", "playAutomatically": false, "clips": ["search", "shootGun"] } ] } ] },
      { "name": "Duskmaid", "position": [50, 0, 50] } ] },
  { "name": "Places", "children": [
      { "name": "HexinaSP", "position": [-2, 0, 1] }, { "name": "GranpaSP", "position": [2, 0, 1] },
      { "name": "DuskmaidStart" },
      { "name": "SP1", "position": [10, 0, 0], "rotation": [0, 90, 0] },
      { "name": "SP2", "position": [20, 0, 0], "rotation": [0, 180, 0] },
      { "name": "SP3", "position": [30, 0, 0] }, { "name": "SP4", "position": [40, 0, 0] } ] },
  { "name": "Canvas", "components": [ { "type": "Canvas" } ], "children": [
      { "name": "StartButtons" }, { "name": "OptionButtons", "active": false },
      { "name": "Logo", "components": [ { "type": "Animation", "playAutomatically": false, "clips": ["HexinaText"] } ] },
      { "name": "MissionScreen" }, { "name": "TipScreen", "active": false },
      { "name": "LoadingScreen", "active": false }, { "name": "AllButtons" },
      { "name": "MenuButtons" },
      { "name": "TrapOpen" }, { "name": "TrapClosed", "active": false },
      { "name": "Play", "components": [ { "type": "Button", "onClick": [
          { "target": "@Canvas/Play#ClickPlayButton", "op": "ClickYesButton" } ] },
          { "type": "ClickPlayButton", "StartButtons": "@Canvas/StartButtons", "OptionButtons": "@Canvas/OptionButtons",
            "ljudHolder": "@Sounds", "HexinaLogo": "@Canvas/Logo" } ] },
      { "name": "Continue3", "components": [ { "type": "Button" }, { "type": "ClickContinueButton3",
          "btn1": "@Canvas/Continue3#Button", "TipScreen": "@Canvas/TipScreen",
          "MissionScreen": "@Canvas/MissionScreen", "ljudHolder": "@Sounds" } ] },
      { "name": "Continue2", "components": [ { "type": "Button" }, { "type": "ClickContinueButton2",
          "btn1": "@Canvas/Continue2#Button", "LoadingScreen": "@Canvas/LoadingScreen",
          "allButtons": "@Canvas/AllButtons", "ljudHolder": "@Sounds" } ] },
      { "name": "Continue", "components": [ { "type": "Button" }, { "type": "ClickContinueButton",
          "btn1": "@Canvas/Continue#Button", "LoadingScreen": "@Canvas/LoadingScreen",
          "TipScreen": "@Canvas/TipScreen", "ljudHolder": "@Sounds" } ] },
      { "name": "MoreGames", "components": [ { "type": "Button" }, { "type": "ClickMoregamesButton",
          "btn1": "@Canvas/MoreGames#Button", "ljudHolder": "@Sounds" } ] },
      { "name": "Radio", "components": [ { "type": "Button" }, { "type": "ClickRadioButton",
          "btn1": "@Canvas/Radio#Button", "ljudHolder": "@Sounds" } ] },
      { "name": "MoreInfo", "components": [ { "type": "Button" },
          { "type": "clickMoreInfo", "btn1": "@Canvas/MoreInfo#Button" } ] },
      { "name": "MoreInfo2", "components": [ { "type": "Button" },
          { "type": "clickMoreInfo2", "btn1": "@Canvas/MoreInfo2#Button" } ] },
      { "name": "Quit", "components": [ { "type": "Button", "onClick": [
          { "target": "@Canvas/Quit#clickQuitButton", "op": "QuitTheGame" } ] },
          { "type": "clickQuitButton", "menuButtons": "@Canvas/MenuButtons", "ljudHolder": "@Sounds" } ] },
      { "name": "Trap", "components": [ { "type": "Button" }, { "type": "clickBeartrapMenu",
          "btn1": "@Canvas/Trap#Button", "beartrapOpen": "@Canvas/TrapOpen", "beartrapClose": "@Canvas/TrapClosed" } ] } ] }
] })";

// The menu scene one frame after loading, with short ways to press its buttons and see what
// changed.
struct Menu : fixture::World {
    explicit Menu(std::vector<std::pair<const char*, int>> settings = {}) {
        // Stored before the load, since the figures shown depend on the options found when the
        // scene starts.
        for (auto& [key, value] : settings) engine.settings().setInt(key, value);
        put("assets.json", kMenuScreensAssets);
        put("project.json", kProject);
        load(kMenuScreensScene);
        runFrames(1);
    }
    // A name that finds nothing counts as not shown, which also protects the second call from
    // following an empty reference. A misspelt name therefore reads as hidden, so checks for a
    // hidden object need the exact name.
    bool shown(const char* name) const { return find(name) && find(name)->activeInHierarchy(); }
    // Walks the full object list by path and reads the state of the whole branch, so a figure is
    // also hidden when its parent is. A path that is not there gives false as well.
    bool shownAt(const std::string& path) const {
        for (const auto& o : engine.objects())
            if (o->path() == path) return o->activeInHierarchy();
        return false;
    }
    // Invokes the click event directly, without a pointer and without asking whether the button is
    // visible. That lets a test press the same button again after the first press has changed the
    // screen.
    void click(const char* button) { find(button)->get<engine::Button>()->onClick.invoke(); }
    // Counts only the "click" sound; the "knapp" sound of soundEffectsMenu is a separate entry in
    // the trace.
    size_t clicks() const { return engine.trace().of("sound", "click").size(); }
    menuControl& loop() const { return *find("Figures")->get<menuControl>(); }
    Vec3 ghost() const { return find("Duskmaid")->transform().position(); }
    // Both figures have a child called Model, so a search by name could give the wrong one; the
    // path includes the figure.
    engine::Animation& anim(const char* figure) const {
        for (const auto& o : engine.objects())
            if (o->path() == std::string("Figures/") + figure + "/Model") return *o->get<engine::Animation>();
        // A reference must be returned, so a wrong figure name ends the test with an exception.
        throw std::logic_error("no figure");
    }
};

TEST(AttractLoop, FiguresAreShownByTheStoredOptions) {
    // The hunters' number decides the outcome: 0 shows both, 1 only Hexina and 2 only Granpa.
    // Difficulties 0 to 3 are spread over the rows to show that they do not alter this; 4 does.
    struct Case {
        int difficulty, hunters;
        bool hexina, granpa;
    } const cases[] = {
        {1, 0, true, true},   {2, 1, true, false},
        {0, 2, false, true},  {4, 0, false, false},  // practice hides both whatever the choice
        {4, 1, false, false}, {3, 7, true, true},    // an unknown choice leaves the scene's
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.difficulty) + "/" + std::to_string(c.hunters));
        // Each row gets its own world, because the options have to be stored before the scene
        // loads.
        Menu w({{keys::kDifficulty, c.difficulty}, {keys::kHunters, c.hunters}});
        EXPECT_EQ(w.shownAt("Figures/Hexina"), c.hexina);
        EXPECT_EQ(w.shownAt("Figures/Granpa"), c.granpa);
    }
}

TEST(AttractLoop, TheFiguresStandAtTheirPlaces) {
    Menu w;
    // Neither figure has a position in the scene text, so finding them at HexinaSP and GranpaSP
    // shows that they were moved there.
    EXPECT_EQ(w.find("Hexina")->transform().position(), Vec3(-2, 0, 1));
    EXPECT_EQ(w.find("Granpa")->transform().position(), Vec3(2, 0, 1));
}

TEST(AttractLoop, EachRoundPlaysIdleShotThenLookAndMovesTheGhost) {
    Menu w;
    w.runFrames(1);  // the first round is invoked with the next frame
    EXPECT_TRUE(w.anim("Hexina").isPlaying("idle"));
    EXPECT_TRUE(w.anim("Granpa").isPlaying("search"));
    // About 6.6 seconds into the round the shot is running. Two seconds later it must be over,
    // since it takes at most 1.875 seconds, and the look has begun.
    w.runSeconds(6.6);
    EXPECT_TRUE(w.anim("Granpa").isPlaying("shootGun"));
    EXPECT_FLOAT_EQ(w.anim("Granpa").state("shootGun").speed, 0.8f);
    EXPECT_EQ(w.ghost(), Vec3(50, 0, 50)) << "the ghost waits for the look";
    w.runSeconds(2.0);
    EXPECT_TRUE(w.anim("Hexina").isPlaying("Look"));
    EXPECT_TRUE(w.anim("Granpa").isPlaying("search"));
    // The place is drawn at random, so the test reads the draw and checks the ghost against it.
    // The range is asserted first, as a number outside 1 to 4 has no place in the scene.
    const int place = static_cast<int>(w.loop().RandomDuskmaid);
    ASSERT_GE(place, 1);
    ASSERT_LE(place, 4);
    // The places are ten apart: a draw of 3 must put the ghost at x = 30.
    EXPECT_NEAR(w.ghost().x, 10.0f * place, 1e-4);
}

TEST(AttractLoop, WithPracticeStoredTheGhostStillMovesEveryTwentySeconds) {
    Menu w({{keys::kDifficulty, 4}});
    EXPECT_FALSE(w.shownAt("Figures/Hexina"));
    EXPECT_FALSE(w.shownAt("Figures/Granpa"));
    // Nine seconds take the run past the first round's look, so the loop below starts between two
    // looks.
    w.runSeconds(9);
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        // The ghost is put on a spot that is none of its places. Without this, a round that draws
        // the same place twice running would look as if nothing had moved.
        w.find("Duskmaid")->transform().setPosition(Vec3(99, 0, 99));
        // The two waits add up to the 20 seconds of a round. The first pass checks at 27.5
        // seconds, before the look, and at 29, after it; the later passes fall 20 seconds further
        // on each time.
        w.runSeconds(18.5);
        EXPECT_EQ(w.ghost(), Vec3(99, 0, 99)) << "not before the round's look";
        w.runSeconds(1.5);
        EXPECT_NEAR(w.ghost().x, 10.0f * w.loop().RandomDuskmaid, 1e-4);
        // All four places lie at z = 0, so this also shows that the ghost has left z = 99.
        EXPECT_EQ(w.ghost().z, 0.0f);
    }
}

TEST(MenuArrival, RunsAtNormalSpeedWithSoundWhateverTheGameLeft) {
    struct Case {
        const char* what;
        float timeScale;
        bool paused;
        float volume;
    } const cases[] = {
        {"time scale 0.5", 0.5f, false, 1.0f},
        {"time scale 0", 0.0f, false, 1.0f},
        {"listener paused", 1.0f, true, 1.0f},
        {"listener low", 1.0f, false, 0.2f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fixture::World w;
        w.put("assets.json", kMenuScreensAssets);
        w.put("project.json", kProject);
        w.engine.setTimeScale(c.timeScale);
        // An empty scene plays the part of the game that was just left. The listener's state is
        // set after this load, so that the menu's own arrival is what has to restore it.
        w.load(R"({ "objects": [] })", "Game");
        engine::AudioListener::setPause(c.paused);
        engine::AudioListener::setVolume(c.volume);
        w.load(kMenuScreensScene);
        w.runFrames(1);
        EXPECT_EQ(w.engine.time().timeScale(), 1.0f);
        EXPECT_FALSE(engine::AudioListener::pause());
        EXPECT_EQ(engine::AudioListener::volume(), 1.0f);
    }
}

TEST(MenuButtons, PlayWorksOnceAVisit) {
    Menu w;
    // The reference is taken while the object is still active, so that it can be switched on again
    // after the press has hidden it.
    auto startButtons = w.find("StartButtons");
    w.click("Play");
    EXPECT_FALSE(startButtons->activeInHierarchy());
    EXPECT_TRUE(w.shown("OptionButtons"));
    EXPECT_TRUE(w.find("Logo")->get<engine::Animation>()->isPlaying("HexinaText"));
    EXPECT_EQ(w.clicks(), 1u);
    // Showing the buttons again makes a second press visible: if it did anything, it would hide
    // them once more and add a click.
    startButtons->setActive(true);
    w.click("Play");
    EXPECT_TRUE(w.shown("StartButtons")) << "a second press does nothing";
    EXPECT_EQ(w.clicks(), 1u);
}

TEST(MenuButtons, TheClicksSoundWhereTheirHoldersAre) {
    Menu w;
    w.click("Continue3");
    const auto sounds = w.engine.trace().of("sound", "click");
    ASSERT_EQ(sounds.size(), 1u);
    // The trace describes a sound placed in the scene by its position and one played through a
    // source by the object's name, as the "Sounds" below shows. The numbers are those of the
    // Sounds object.
    EXPECT_EQ(sounds[0].detail, "at (1.00, 2.00, 3.00)")
        << "a sound placed in the scene, not the holder's source";
    w.find("Sounds")->get<soundEffectsMenu>()->buttonClick();
    const auto own = w.engine.trace().of("sound", "knapp");
    ASSERT_EQ(own.size(), 1u);
    EXPECT_EQ(own[0].detail, "Sounds");
}

TEST(MenuButtons, EachDoesItsStepsOnEveryPress) {
    struct Case {
        const char* button;
        std::vector<const char*> shown, hidden;
        size_t clicks;
    } const cases[] = {
        {"Continue3", {"TipScreen"}, {"MissionScreen"}, 1},
        {"Continue2", {"LoadingScreen"}, {"AllButtons"}, 1},
        {"Trap", {"TrapClosed"}, {"TrapOpen"}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        // A fresh menu for each button keeps one button's screens and clicks out of the next row's
        // counts.
        Menu w;
        w.click(c.button);
        for (auto* n : c.shown) EXPECT_TRUE(w.shown(n)) << n;
        for (auto* n : c.hidden) EXPECT_FALSE(w.shown(n)) << n;
        EXPECT_EQ(w.clicks(), c.clicks);
    }
}

TEST(MenuButtons, ASetPressedFlagHoldsTheContinueButtons) {
    Menu w;
    // The flags are set from outside, before any press, so the test shows that the flag alone is
    // enough to hold a button back.
    w.find("Continue3")->get<ClickContinueButton3>()->buttonPressed = true;
    w.find("Continue2")->get<ClickContinueButton2>()->buttonPressed = true;
    w.find("Continue")->get<ClickContinueButton>()->buttonPressed = true;
    for (const char* button : {"Continue3", "Continue2", "Continue"}) w.click(button);
    EXPECT_EQ(w.clicks(), 0u);
    EXPECT_FALSE(w.shown("LoadingScreen"));
    EXPECT_FALSE(w.shown("TipScreen"));
    // A scene load takes effect with the next frame, so one has to pass before its absence means
    // anything.
    w.runFrames(1);
    EXPECT_TRUE(w.engine.trace().of("scene", "Scene").empty());
}

TEST(MenuButtons, TheLastContinueLoadsTheGameBehindTheLoadingScreen) {
    Menu w;
    // The target scene must exist before the press that asks for it.
    w.put("scenes/Scene.json", R"({ "objects": [] })");
    w.click("Continue");
    // The screens are read before the frame runs, because the load then replaces the scene they
    // belong to.
    EXPECT_TRUE(w.shown("LoadingScreen"));
    EXPECT_FALSE(w.shown("TipScreen"));
    EXPECT_EQ(w.clicks(), 1u);
    w.runFrames(1);
    EXPECT_EQ(w.engine.trace().of("scene", "Scene").size(), 1u);
}

TEST(MenuButtons, LinksOpenByNameEveryTime) {
    struct Case {
        const char* button;
        const char* url;
        size_t clicks;
    } const cases[] = {
        {"MoreGames", "https://store.example/hexhouse", 1},
        {"Radio", "https://video.example/hexhouse", 1},
        {"MoreInfo", "https://hexhouse.example", 0},
        {"MoreInfo2", "https://hexhouse.example", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        Menu w;
        // Two presses must give two openings, unlike Play, which answers once. A button with a
        // click sound is therefore expected to click 2 * 1 = 2 times, and a silent one 2 * 0 = 0.
        w.click(c.button);
        w.click(c.button);
        EXPECT_EQ(w.engine.trace().of("link", c.url).size(), 2u);
        EXPECT_EQ(w.clicks(), 2 * c.clicks);
    }
}

TEST(MenuButtons, QuitHidesTheButtonsAndEndsTheRun) {
    Menu w;
    w.click("Quit");
    EXPECT_FALSE(w.shown("MenuButtons"));
    EXPECT_EQ(w.clicks(), 1u);
    // Quitting is only recorded as a request, so the world is still there to be read after the
    // press.
    EXPECT_TRUE(w.engine.quitRequested());
}

TEST(MenuButtons, TheBearTrapSnapsOnce) {
    Menu w;
    auto open = w.find("TrapOpen");
    w.click("Trap");
    // The open trap is brought back by hand, so a second touch that still acted would be seen
    // hiding it.
    open->setActive(true);
    w.click("Trap");
    EXPECT_TRUE(w.shown("TrapOpen")) << "the second touch does nothing";
    EXPECT_TRUE(w.shown("TrapClosed"));
}

TEST(MenuFrameRate, FollowsTheScreenWithoutVerticalSync) {
    // A plain world is used because Menu loads its scene while it is built, which would leave no
    // moment to set the screen first.
    fixture::World w;
    w.put("assets.json", kMenuScreensAssets);
    w.put("project.json", kProject);
    auto& render = *w.engine.module<engine::RenderModule>();
    // Both values differ from the expected outcome beforehand: the rate has to be taken from the
    // 90 Hz screen, and the vertical sync has to go from 1 to 0.
    render.screenRefreshRate = 90;
    render.vSyncCount = 1;
    w.load(kMenuScreensScene);
    w.runFrames(1);
    EXPECT_EQ(render.targetFrameRate, 90);
    EXPECT_EQ(render.vSyncCount, 0);
}

}  // namespace
