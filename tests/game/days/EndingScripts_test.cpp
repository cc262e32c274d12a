// The scripts that open and close a game: the splash, the resets of time and sound on entry, the
// way back to the menu, the car escape's closing text, the end cut-scene and its sound helpers, and
// the holder that outlives its scene.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/Animation.h"
#include "engine/audio/AudioListener.h"
#include "engine/content/Content.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Image.h"
#include "game/days/FetchAds.h"
#include "game/days/endSound.h"
#include "game/days/playEndMusic.h"
#include "game/days/startEndScene.h"
#include "game/shared/SettingsKeys.h"
#include "support/Fixture.h"

namespace {

// Gives the time of the first matching event in the trace, or -1 when there is none. All the times
// expected here are positive, so a missing event fails the comparison instead of reading an empty
// list.
double firstEvent(const engine::Engine& e, const std::string& kind, const std::string& name) {
    const auto events = e.trace().of(kind, name);
    return events.empty() ? -1.0 : events.front().t;
}

// By full path, active or not.
engine::Ref<engine::GameObject> at(const fixture::World& w, const std::string& path) {
    // The path must match exactly, parents included, as in "Canvas/Text1"; the first match wins.
    // An unknown path gives an empty reference, which callers must test before using it unless
    // they know that the object is there.
    for (const auto& o : w.engine.objects())
        if (o->path() == path) return engine::Ref<engine::GameObject>(o.get());
    return {};
}

// The failures are not fatal, so a test lists all its log lines instead of stopping at the first.
void failOnEachLog(const fixture::World& w) {
    for (const auto& l : w.logs()) ADD_FAILURE() << l;
}

// --- the bundled splash ------------------------------------------------------------------------

struct BundledStart : fixture::World {
    // Replaces the fixture's own content with the game's bundled folder, so these tests depend on
    // the scenes and assets as they are delivered.
    BundledStart() { engine.setContent(std::make_unique<engine::FolderContent>(HEXHOUSE_CONTENT_DIR)); }
    // Hides the fixture's load: this one takes the name of a scene, not its JSON, and returns true
    // on success. The engine's call works the other way round and returns an error that tests true
    // on failure.
    bool load(const char* scene) {
        const auto err = engine.loadSceneNow(scene);
        if (err) ADD_FAILURE() << err->message;
        return !err;
    }
};

TEST(Splash, ShowsItsTextAtHalfASecondAndLoadsTheMenuAtFourteenAndAHalf) {
    BundledStart w;
    ASSERT_TRUE(w.load("Splash"));
    // Long enough to pass the change of scene at 14.5 s, so one run covers both events.
    w.runSeconds(16.0);
    // The tolerance is one frame, since a timer can only be noticed on the first frame at or after
    // its moment.
    EXPECT_NEAR(firstEvent(w.engine, "show", "Canvas/SplashText"), 0.5, 1.0 / 60 + 1e-6);
    EXPECT_NEAR(firstEvent(w.engine, "scene", "Menu"), 14.5, 1.0 / 60 + 1e-6);
    EXPECT_EQ(w.engine.sceneName(), "Menu");
    // The two clips are the scene's; the splash plays neither.
    EXPECT_TRUE(w.engine.trace().of("sound", "splashSound").empty());
    EXPECT_TRUE(w.engine.trace().of("sound", "splashSound2").empty());
    failOnEachLog(w);
}

TEST(Splash, GivesTheGameItsTimeAndSoundBackWhateverTheLastRunLeft) {
    BundledStart w;
    // A stopped clock would also hold back the splash's own timers, so the reset has to come
    // before they are needed.
    w.engine.setTimeScale(0.0f);
    // The listener's volume and pause are static, shared by the whole process and not part of the
    // world, so a value left by an earlier run would carry over.
    engine::AudioListener::setVolume(0.0f);
    engine::AudioListener::setPause(true);
    ASSERT_TRUE(w.load("Splash"));
    EXPECT_EQ(w.engine.time().timeScale(), 1.0f);  // on the scene's load, before any frame
    // The time scale is checked on load, but the sound only after a frame; the test does not ask
    // for it any sooner.
    w.runFrames(1);
    EXPECT_FLOAT_EQ(engine::AudioListener::volume(), 1.0f);
    EXPECT_FALSE(engine::AudioListener::pause());
}

TEST(Splash, ItsHolderOutlivesTheSplashAndEveryLaterScene) {
    BundledStart w;
    ASSERT_TRUE(w.load("Splash"));
    // Half a second past the change to the menu at 14.5 s, so the splash's own objects have been
    // dropped.
    w.runSeconds(15.0);
    ASSERT_EQ(w.engine.sceneName(), "Menu");
    EXPECT_TRUE(w.find("GameOverScenes"));
    EXPECT_FALSE(w.find("SplashScreen"));
    // A second change of scene shows that the holder is kept for good and not just carried over
    // once.
    ASSERT_TRUE(w.load("Scene"));
    EXPECT_TRUE(w.find("GameOverScenes"));
}

// --- resets on entry, by build index -------------------------------------------------------------

struct TwoScenes : fixture::World {
    TwoScenes() {
        // The order of this list gives the build indices: First is 0 and Second is 1.
        put("project.json", R"({ "scenes": ["First", "Second"] })");
        put("scenes/Second.json", R"({ "objects": [ { "name": "Resetter", "components": [
            { "type": "PlayVideoAds" } ] } ] })");
        put("scenes/First.json", R"({ "objects": [ { "name": "Resetter", "components": [
            { "type": "PlayVideoAds" } ] } ] })");
    }
};

TEST(PlayVideoAds, ResetsOnlyWhenTheFirstSceneOfTheBuildIsLoaded) {
    TwoScenes w;
    w.engine.setTimeScale(0.5f);
    engine::AudioListener::setVolume(0.3f);
    engine::AudioListener::setPause(true);
    // The engine returns an error when a load fails, so a false value here means success.
    ASSERT_FALSE(w.engine.loadSceneNow("Second"));
    // The frame gives the component the chance to reset something late, and still nothing may
    // change.
    w.runFrames(1);
    EXPECT_EQ(w.engine.time().timeScale(), 0.5f);
    EXPECT_FLOAT_EQ(engine::AudioListener::volume(), 0.3f);
    EXPECT_TRUE(engine::AudioListener::pause());
    // No frame runs after this load: time and sound must both be back at once.
    ASSERT_FALSE(w.engine.loadSceneNow("First"));
    EXPECT_EQ(w.engine.time().timeScale(), 1.0f);
    EXPECT_FLOAT_EQ(engine::AudioListener::volume(), 1.0f);
    EXPECT_FALSE(engine::AudioListener::pause());
}

// --- the way back to the menu --------------------------------------------------------------------

constexpr const char* kEndingScriptsMenu = R"({ "objects": [ { "name": "MenuMark" } ] })";

struct MenuWorld : fixture::World {
    // The scripts load the menu by its name, so a scene of that name must exist. It holds one
    // marker object, by which a test can recognise it.
    MenuWorld() { put("scenes/Menu.json", kEndingScriptsMenu); }
    bool inMenu() const { return engine.sceneName() == "Menu"; }
};

TEST(FetchAds, TheMenuLoadsAtTheEndOfTheFrameAtNormalSpeed) {
    // At a scale of 0 no scaled time passes, so a way out that waited on the game clock would
    // never leave. The three scales cover paused, slowed and normal play.
    for (const float scale : {0.0f, 0.5f, 1.0f}) {
        MenuWorld w;
        w.load(
            R"({ "objects": [ { "name": "GameController", "components": [ { "type": "FetchAds" } ] } ] })");
        w.engine.setTimeScale(scale);
        // The call does two things at different moments: the scale is 1 as soon as it returns,
        // while the change of scene waits until the current frame ends.
        w.find("GameController")->get<FetchAds>()->toMainMenu();
        EXPECT_EQ(w.engine.time().timeScale(), 1.0f) << scale;
        EXPECT_FALSE(w.inMenu()) << "the load waits for the end of the frame";
        w.runFrames(1);
        EXPECT_TRUE(w.inMenu()) << scale;
        EXPECT_TRUE(w.find("MenuMark"));
    }
}

TEST(FetchAds, TheInGameMenusWayOutBlacksOutHidesWhatMovesAndShowsNoAdvert) {
    MenuWorld w;
    w.load(R"({ "objects": [
      { "name": "GameController", "components": [ { "type": "FetchAds", "blackScreen": "@Black",
          "optionMenu": "@Options", "hexina": "@Hexina", "granpa": "@Granpa", "duskmaid": "@Duskmaid" } ] },
      { "name": "Black", "active": false }, { "name": "Options" }, { "name": "Hexina" }, { "name": "Granpa" },
      { "name": "Duskmaid" } ] })");
    // Everything is shown or hidden within the call. It has to be checked before the next frame,
    // because the menu's load then takes these objects away.
    w.find("GameController")->get<FetchAds>()->playAds();
    EXPECT_TRUE(w.find("Black"));
    for (const char* hidden : {"Options", "Hexina", "Granpa", "Duskmaid"})
        EXPECT_FALSE(w.find(hidden)) << hidden;
    w.runFrames(1);
    EXPECT_TRUE(w.inMenu());
    EXPECT_TRUE(w.engine.trace().of("ad").empty());
}

TEST(TheEndCarEscape, ShowsItsTextAfterTimeAndLeavesAfterTime2ForgettingTheTeddy) {
    MenuWorld w;
    // Set beforehand so that the 0 read at the end has to come from the script.
    w.engine.settings().setInt(game::keys::kTeddyInPlace, 1);
    w.load(R"({ "objects": [
      { "name": "GameController", "components": [ { "type": "FetchAds" } ] },
      { "name": "Ending", "active": false, "components": [ { "type": "theEndCarEscape",
          "GameController": "@GameController", "theEndText": "@Canvas/TheEnd", "time": 2, "time2": 3 } ] },
      { "name": "Canvas", "components": [ { "type": "Canvas" } ], "children": [
          { "name": "TheEnd", "active": false, "components": [ { "type": "RectTransform" }, { "type": "Image" } ] } ] }
    ] })");
    w.runSeconds(1.0);
    // The ending starts inactive, so its timers count from here and not from the scene's load.
    // With time 2 and time2 3, the text is due at 1 + 2 = 3 s and the menu at 3 + 3 = 6 s; the
    // second wait follows the first.
    at(w, "Ending")->setActive(true);  // the car escape's ending starts
    w.runSeconds(1.9);
    EXPECT_FALSE(w.find("TheEnd"));
    w.runSeconds(0.2);
    EXPECT_TRUE(w.find("TheEnd"));
    EXPECT_FALSE(w.inMenu());
    w.runSeconds(3.0);
    EXPECT_TRUE(w.inMenu());
    // The event's time is on the engine's clock, which includes the second before the ending was
    // activated. Two frames of slack cover the two waits in a row.
    EXPECT_NEAR(firstEvent(w.engine, "scene", "Menu"), 6.0, 2.0 / 60);
    EXPECT_EQ(w.engine.settings().getInt(game::keys::kTeddyInPlace), 0);
    // The key is written as 0 and not deleted, which the value read above could not show by
    // itself.
    EXPECT_TRUE(w.engine.settings().hasKey(game::keys::kTeddyInPlace));
    failOnEachLog(w);
}

// --- the end cut-scene ---------------------------------------------------------------------------

constexpr const char* kEndScene = R"({
  "settings": { "render": { "fog": true, "fogEndDistance": 27 } },
  "objects": [
    { "name": "Cam1", "active": false }, { "name": "Cam2" },
    { "name": "Hexina1", "active": false, "children": [
        { "name": "Hexina1Anim", "components": [
            { "type": "Animation", "playAutomatically": false, "clips": ["HexinaMoveCamera"] } ] },
        { "name": "Hexina1Model", "components": [
            { "type": "Animation", "playAutomatically": false, "clips": ["idle"] } ] } ] },
    { "name": "Hexina2", "active": false, "children": [
        { "name": "Hexina2Gone", "children": [
            { "name": "Ghost", "components": [ { "type": "Renderer" } ] } ] },
        { "name": "HexinaGoneTeddy" }, { "name": "Teddy", "active": false } ] },
    { "name": "Hexina3Home", "active": false },
    { "name": "Effects", "active": false },
    { "name": "Director", "components": [
        { "type": "startEndScene", "blackScreen": "@Canvas/Black#Image", "duskmaidTexture": "@Hexina2/Hexina2Gone/Ghost",
          "fadeSpeed": 2, "hexina1": "@Hexina1", "hexina1Anim": "@Hexina1/Hexina1Anim", "hexina2": "@Hexina2",
          "hexina2Gone": "@Hexina2/Hexina2Gone", "hexina3Home": "@Hexina3Home",
          "HexinaGoneTeddy": "@Hexina2/HexinaGoneTeddy", "teddy": "@Hexina2/Teddy", "cam1": "@Cam1",
          "cam2": "@Cam2", "hexinaAnim": "@Hexina1/Hexina1Model", "soundEffects": "@Effects",
          "theEndText1": "@Canvas/Text1", "theEndText2": "@Canvas/Text2" } ] },
    { "name": "Canvas", "components": [ { "type": "Canvas" } ], "children": [
        { "name": "Text1", "active": false, "components": [ { "type": "RectTransform" }, { "type": "Text" } ] },
        { "name": "Text2", "active": false, "components": [ { "type": "RectTransform" }, { "type": "Text" } ] },
        { "name": "Black", "components": [ { "type": "RectTransform" },
                                           { "type": "Image", "color": [0, 0, 0, 1] } ] } ] }
  ] })";

struct EndWorld : MenuWorld {
    // The settings are written before the load so that the scene's scripts find them on their
    // first frame. Flags that are off leave their key absent instead of writing 0, so the tests
    // also cover a player who has no such entry.
    EndWorld(int teddyInPlace, bool practice, bool adsOn) {
        engine.settings().setInt(game::keys::kTeddyInPlace, teddyInPlace);
        if (practice) engine.settings().setInt(game::keys::kDifficulty, 4);
        if (adsOn) engine.settings().setInt("ADSon", 1);
        put("assets.json", R"({ "clips": { "HexinaMoveCamera": { "length": 3 },
                                            "idle": { "length": 2, "wrap": "loop" } } })");
        // The scene gets its real name, so inMenu() stays false until a script changes the scene.
        load(kEndScene, "EndScene");
        director = find("Director")->get<startEndScene>();
    }
    engine::Ref<startEndScene> director;
    // An object counts as shown when its parents are active too: Hexina2/Teddy needs Hexina2. A
    // path that matches nothing counts as hidden, so a misspelt one would pass unnoticed in a
    // hidden list.
    bool shown(const std::string& path) const {
        auto o = at(*this, path);
        return o && o->activeInHierarchy();
    }
    float black() const { return at(*this, "Canvas/Black")->get<engine::Image>()->alpha(); }
};

// One variant of the ending, chosen by the teddy setting and the practice difficulty, with what
// must be seen after its first frame. The lists hold full paths, as shown() expects.
struct EndCase {
    const char* name;
    int teddyInPlace;
    bool practice;
    const char* text;
    std::vector<const char*> shownAtStart;
    std::vector<const char*> hiddenAtStart;
    // Whether the fog is being pulled in at 7.1 s; it is the script's own flag that is compared,
    // not the render setting.
    bool fog;
    double finalFadeAt;  // the black screen starts back to full
};

class EndCutScene : public testing::TestWithParam<EndCase> {};

TEST_P(EndCutScene, PlaysItsVariantAndGoesBackToTheMenuOnlyWithAdsOn) {
    const EndCase& c = GetParam();
    // Each variant runs twice in a new world, since the setting decides nothing but whether the
    // sequence leaves for the menu at its end.
    for (const bool adsOn : {false, true}) {
        SCOPED_TRACE(adsOn ? "ADSon 1" : "ADSon absent");
        EndWorld w(c.teddyInPlace, c.practice, adsOn);
        w.runFrames(1);
        EXPECT_TRUE(w.shown(c.text));
        for (const char* o : c.shownAtStart) EXPECT_TRUE(w.shown(o)) << o;
        for (const char* o : c.hiddenAtStart) EXPECT_FALSE(w.shown(o)) << o;
        // The scene opens under an opaque black image, which has to be fully clear by now.
        w.runSeconds(3.1);
        EXPECT_FLOAT_EQ(w.black(), 0.0f);
        w.runSeconds(4.0);  // 7.1
        EXPECT_EQ(w.director->fog, c.fog);
        // Brings the clock to 0.2 s before the final fade, 9.8 s for a variant that fades at 10,
        // to show that the screen has not begun to darken early.
        w.runSeconds(c.finalFadeAt - 7.1 - 0.2);
        EXPECT_FLOAT_EQ(w.black(), 0.0f);
        // Crosses the start of the fade and gives it 3.1 s, after which the screen must be fully
        // black.
        w.runSeconds(0.2 + 3.1);
        EXPECT_FLOAT_EQ(w.black(), 1.0f);
        EXPECT_FLOAT_EQ(w.director->fadeBlackSpeed, 0.6f);
        // The sequence ends 7 s after the final fade began.
        w.runSeconds(c.finalFadeAt + 7.0 - 0.1 - w.engine.time().time());
        EXPECT_FALSE(w.inMenu());
        w.runSeconds(0.2);
        // Without adverts the scene stays on its black screen, though the sequence is over and the
        // teddy setting has been cleared all the same.
        EXPECT_EQ(w.inMenu(), adsOn);
        EXPECT_EQ(w.engine.settings().getInt(game::keys::kTeddyInPlace), 0);
        failOnEachLog(w);
    }
}

// The teddy setting picks Hexina1 with Cam1 or Hexina2 with Cam2. Practice swaps in Text2 and
// Hexina3Home, leaves out the fog and puts the final fade 6 s later. The scene file starts with
// Cam2 on and Cam1 off, so the first two variants need the cameras exchanged. The names become
// part of the test names, so they must be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Variants, EndCutScene,
    testing::Values(EndCase{"First",
                            0,
                            false,
                            "Canvas/Text1",
                            {"Hexina1", "Cam1"},
                            {"Hexina2", "Cam2", "Hexina3Home"},
                            true,
                            10.0},
                    EndCase{"FirstPractice",
                            0,
                            true,
                            "Canvas/Text2",
                            {"Hexina3Home", "Cam1"},
                            {"Hexina1", "Hexina2", "Cam2"},
                            false,
                            16.0},
                    EndCase{"Second",
                            1,
                            false,
                            "Canvas/Text1",
                            {"Hexina2", "Hexina2/Teddy", "Cam2"},
                            {"Hexina2/HexinaGoneTeddy", "Hexina1", "Cam1", "Hexina3Home"},
                            true,
                            10.0},
                    EndCase{"SecondPractice",
                            1,
                            true,
                            "Canvas/Text2",
                            {"Hexina2", "Hexina2/HexinaGoneTeddy", "Hexina3Home", "Cam2"},
                            {"Hexina2/Hexina2Gone", "Hexina2/Teddy", "Hexina1", "Cam1"},
                            false,
                            16.0}),
    [](const testing::TestParamInfo<EndCase>& info) { return std::string(info.param.name); });

TEST(EndCutScene, TheFirstVariantMovesTheCameraAndStartsTheSoundsAfterTheFog) {
    EndWorld w(0, false, false);
    // The checks straddle two steps: the camera move at 9 s, then the sounds at 10 s. Neither
    // animation plays automatically, so both have to be started by the sequence.
    w.runSeconds(8.9);
    auto& camera = *w.find("Hexina1Anim")->get<engine::Animation>();
    EXPECT_FALSE(camera.isPlaying("HexinaMoveCamera"));
    w.runSeconds(0.2);  // 9.1
    EXPECT_TRUE(camera.isPlaying("HexinaMoveCamera"));
    EXPECT_TRUE(w.find("Hexina1Model")->get<engine::Animation>()->isPlaying("idle"));
    EXPECT_FALSE(w.shown("Effects"));
    w.runSeconds(1.0);  // 10.1
    EXPECT_TRUE(w.shown("Effects"));
}

TEST(EndCutScene, TheFogIsPulledInAtNineUnitsASecondAndStopsAtNothing) {
    EndWorld w(0, false, false);
    // The pull begins at 7 s, so this is one second into it, plus a frame: 27 - 9 = 18. The
    // tolerance of 0.2 leaves room for the 0.15 that a single frame takes off.
    w.runSeconds(7.0 + 1.0 + 1.0 / 60);
    EXPECT_NEAR(engine::renderSettings().fogEndDistance, 27.0f - 9.0f, 0.2f);
    EXPECT_TRUE(w.director->fog);
    // At 9 a second the 27 units are used up after 3 s, at 10 s on the clock. This check falls
    // just after that: the distance is held at exactly 0 instead of going negative, and the flag
    // drops.
    w.runSeconds(2.1);
    EXPECT_FLOAT_EQ(engine::renderSettings().fogEndDistance, 0.0f);
    EXPECT_FALSE(w.director->fog);
}

TEST(EndCutScene, TheSecondVariantFadesTheGhostOutKeepingHerColourAndForgetsTheTeddy) {
    EndWorld w(1, false, false);
    // Hexina2 is inactive until the sequence starts, so the ghost is reached by path and not with
    // find().
    auto ghost = at(w, "Hexina2/Hexina2Gone/Ghost")->get<engine::Renderer>();
    // Red, green and blue all differ from one another and from 1, so a fade that wrote a whole new
    // colour instead of the alpha would be caught.
    ghost->material.setColor(engine::Color{0.2f, 0.4f, 0.6f, 1.0f});
    w.runSeconds(6.9);
    EXPECT_FALSE(w.director->duskmaidFade);
    // The setting must last while the sequence still runs; it is found cleared only at 10.1 s.
    EXPECT_EQ(w.engine.settings().getInt(game::keys::kTeddyInPlace), 1);
    w.runSeconds(0.2);  // 7.1
    EXPECT_TRUE(w.director->duskmaidFade);
    w.runSeconds(1.0);
    // 0.3 × fadeSpeed 2 per second.
    const engine::Color c = ghost->material.color();
    // The fade began at 7 s and the clock is at 8.1, so 1.1 s at 0.6 a second leaves about 0.34.
    EXPECT_NEAR(c.a, 1.0f - 0.6f * 1.1f, 0.03f);
    EXPECT_FLOAT_EQ(c.r, 0.2f);
    EXPECT_FLOAT_EQ(c.b, 0.6f);
    w.runSeconds(2.0);  // 10.1
    EXPECT_EQ(w.engine.settings().getInt(game::keys::kTeddyInPlace), 0);
}

TEST(EndCutScene, ItsControlGoesBackToTheMenuAtNormalSpeed) {
    EndWorld w(0, false, false);
    w.runSeconds(1.0);
    // Stops the game clock, so the way out cannot depend on the sequence going on. The world is
    // built without adverts as well, and this control leaves for the menu regardless.
    w.engine.setTimeScale(0.0f);
    w.director->readyToMainMenu();
    EXPECT_EQ(w.engine.time().timeScale(), 1.0f);
    w.runFrames(1);
    EXPECT_TRUE(w.inMenu());
}

TEST(EndingSounds, TheEndSoundClearsTheFogAndSoundsOnceWhereItStandsAndTheMusicPlaysItsSource) {
    fixture::World w;
    w.put("assets.json", R"({ "sounds": { "end": { "length": 2 }, "music": { "length": 30 } } })");
    w.load(R"({ "settings": { "render": { "fog": true } }, "objects": [
      { "name": "EndSound", "position": [1, 2, 3], "components": [ { "type": "endSound", "playerEnd": "end" } ] },
      { "name": "EndMusic", "components": [ { "type": "AudioSource", "clip": "music", "playOnAwake": false },
                                            { "type": "playEndMusic" } ] } ] })");
    // The fog comes from the scene's own settings, and it must be seen on before a frame has run,
    // or the check after it would prove nothing.
    EXPECT_TRUE(engine::renderSettings().fog);
    w.runFrames(1);
    EXPECT_FALSE(engine::renderSettings().fog);
    // Clearing the fog happens by itself in the first frame, but the sound waits for its call.
    EXPECT_TRUE(w.engine.trace().of("sound", "end").empty());
    w.find("EndSound")->get<endSound>()->startEndSound();
    const auto end = w.engine.trace().of("sound", "end");
    ASSERT_EQ(end.size(), 1u);
    // The trace records the position with two decimals, so this is the object's own place from the
    // scene.
    EXPECT_NE(end[0].detail.find("(1.00, 2.00, 3.00)"), std::string::npos) << end[0].detail;
    // The two helpers are independent: the end sound does not set off the music, and the music's
    // source does not play on awake.
    EXPECT_TRUE(w.engine.trace().of("sound", "music").empty());
    w.find("EndMusic")->get<playEndMusic>()->play();
    EXPECT_EQ(w.engine.trace().of("sound", "music").size(), 1u);
    failOnEachLog(w);
}

// Every scene of the bundled build plays half a minute without a log line.
TEST(BundledScenes, EachRunsWithoutALogLine) {
    for (const char* scene : {"Splash", "Menu", "Scene", "EndScene"}) {
        BundledStart w;
        ASSERT_TRUE(w.load(scene)) << scene;
        // Long enough for the splash to go through its own change at 14.5 s, so that round also
        // covers the menu as reached from the splash.
        w.runSeconds(30.0);
        for (const auto& l : w.logs()) ADD_FAILURE() << scene << ": " << l;
    }
}

}  // namespace
