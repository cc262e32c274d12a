// The music: the hunt and teddy faders against the flags that drive them, the music switches with
// the stored option, and the second music pair.
#include <gtest/gtest.h>

#include <functional>

#include "engine/audio/AudioSource.h"
#include "engine/core/Api.h"
#include "engine/ui/Toggle.h"
#include "game/house/FadeHuntMusic.h"
#include "game/house/PlayMusic.h"
#include "game/house/backgroundSound.h"
#include "game/house/fadeMusic.h"
#include "game/house/fadeUpDownHexinaHunt.h"
#include "game/house/fadeUpDownTeddyMusic.h"
#include "game/house/stopMusik.h"
#include "support/Fixture.h"

namespace {

// The music lasts 60 s, longer than any of these tests runs, so a source found silent was stopped
// by a script and did not reach its end. The jump-scare is short because only its start is
// counted.
constexpr const char* kMusicAssets = R"({ "sounds": {
    "hunt": { "length": 60 }, "ingame": { "length": 60 }, "scare": { "length": 2 }, "teddy": { "length": 60 },
    "menu": { "length": 60 }, "screen": { "length": 60 }, "book": { "length": 60 } } })";

// Stores the settings before the scene loads, so scripts that read them on starting see the values
// of the test. The default option of -1 writes nothing and leaves musikOnOff unset, whereas the
// nightmare setting is written each time.
struct Music {
    fixture::World w;
    explicit Music(const std::string& objects, int option = -1, int nightmare = 0) {
        if (option >= 0) w.engine.settings().setInt("musikOnOff", option);
        w.engine.settings().setInt("NightMareOnOff", nightmare);
        w.put("assets.json", kMusicAssets);
        w.load(R"({ "objects": [ )" + objects + " ] }");
    }
    // Gives a reference without checking, so the named object must be there and carry an
    // AudioSource.
    engine::AudioSource& source(const char* name) { return *w.engine.find(name)->get<engine::AudioSource>(); }
    float volume(const char* name) { return source(name).volume; }
    bool playing(const char* name) { return source(name).isPlaying(); }
    // An object that is switched off is not found, so this answers whether a holder is on.
    bool shown(const char* name) { return static_cast<bool>(w.find(name)); }
    int option() { return w.engine.settings().getInt("musikOnOff"); }
};

// The in-game music starts at 0.4, away from the 0.2 it should settle at, so the fade is visible
// even in the calm case. The jump-scare starts off and plays when it is switched on, which leaves
// one line in the trace for each time.
constexpr const char* kHunt = R"(
    { "name": "HuntMusic", "components": [ { "type": "AudioSource", "clip": "hunt", "loop": true, "volume": 0, "playOnAwake": false },
        { "type": "fadeUpDownHexinaHunt", "InGameMusic": "@InGameMusic", "JumpscareSound": "@JumpscareSound" } ] },
    { "name": "InGameMusic", "components": [ { "type": "AudioSource", "clip": "ingame", "loop": true, "volume": 0.4 } ] },
    { "name": "JumpscareSound", "active": false, "components": [ { "type": "AudioSource", "clip": "scare" } ] })";

// The three flags are set together at the start of a step and held for its seconds.
struct HuntStep {
    bool hexina, granpa, gameOver;
    double seconds;
};
struct HuntCase {
    const char* what;
    std::vector<HuntStep> steps;
    float hunt, ingame;  // volumes at the end
    bool huntPlaying, ingamePlaying;
    size_t scares;  // jump-scare switch-ons, counted by its sound
};

// The rows give the fade speeds away. A new chase reaches 0.3 in 1.5 s, a rise of 0.2 a second, so
// the full 0.7 takes 3.5 s and the 4 s steps are enough. A fade-out must be over within the 7 s
// steps. After a game over both sources end silent but still playing, unlike the other rows, where
// a faded source is stopped.
TEST(HuntMusic, TheFlagsDriveBothSourcesAndOneJumpScareAChase) {
    const HuntCase cases[] = {
        {"calm: the in-game music settles at 0.2", {{false, false, false, 1}}, 0, 0.2f, false, true, 0},
        {"one chase: the hunt theme at 0.7, the music silent",
         {{false, false, false, 0.5}, {true, false, false, 4}},
         0.7f,
         0,
         true,
         false,
         1},
        {"one chase and back", {{true, false, false, 4}, {false, false, false, 7}}, 0, 0.2f, false, true, 1},
        {"both hunters: one chase until both stop",
         {{true, true, false, 4}, {false, true, false, 3}},
         0.7f,
         0,
         true,
         false,
         1},
        {"both hunters, then both stop",
         {{true, true, false, 4}, {false, true, false, 3}, {false, false, false, 7}},
         0,
         0.2f,
         false,
         true,
         1},
        {"a chase back mid fade-out rises from where it is, with no new jump-scare",
         {{true, false, false, 4}, {false, false, false, 2}, {true, false, false, 1.5}},
         0.7f,
         0,
         true,
         false,
         1},
        {"a chase after a full fade-out scares again",
         {{true, false, false, 4}, {false, false, false, 7}, {true, false, false, 1.5}},
         0.3f,
         0,
         true,
         false,
         2},
        {"game over mid chase: both fade out and stay out",
         {{true, false, false, 2}, {true, false, true, 6}, {false, false, true, 3}},
         0,
         0,
         true,
         true,
         1},
    };
    for (const auto& c : cases) {
        // A new scene for each row, so the volumes and the count of scares start afresh.
        Music m(kHunt);
        auto& fader = *m.w.find("HuntMusic")->get<fadeUpDownHexinaHunt>();
        for (const auto& s : c.steps) {
            fader.hexinaHunting = s.hexina;
            fader.granpaHunting = s.granpa;
            fader.playerGameOver = s.gameOver;
            // The jump-scare is switched on, never off: switch it off to count the next one.
            m.w.runSeconds(s.seconds);
            // The lookup finds it only while it is on, so steps without a scare pass over this.
            if (auto scare = m.w.find("JumpscareSound")) scare->setActive(false);
        }
        EXPECT_NEAR(m.volume("HuntMusic"), c.hunt, 0.02f) << c.what;
        EXPECT_NEAR(m.volume("InGameMusic"), c.ingame, 0.02f) << c.what;
        // A hunt source that was stopped must sit at exactly zero, with no small remainder left
        // from the last step of the fade. The margin above would let one through.
        if (c.hunt == 0 && !c.huntPlaying) {
            EXPECT_EQ(m.volume("HuntMusic"), 0.0f) << c.what;
        }
        EXPECT_EQ(m.playing("HuntMusic"), c.huntPlaying) << c.what;
        EXPECT_EQ(m.playing("InGameMusic"), c.ingamePlaying) << c.what;
        EXPECT_EQ(m.w.engine.trace().of("sound", "scare").size(), c.scares) << c.what;
    }
}

// Both holders are unset here. The hunt theme must not depend on them, and the exact 0.7 shows
// that the rise is clamped at its top and does not overshoot by part of a frame.
TEST(HuntMusic, AMissingInGameHolderIsLoggedOnceAndTheHuntThemeStillPlays) {
    Music m(R"({ "name": "HuntMusic", "components": [
        { "type": "AudioSource", "clip": "hunt", "loop": true, "volume": 0, "playOnAwake": false },
        { "type": "fadeUpDownHexinaHunt" } ] })");
    auto& fader = *m.w.find("HuntMusic")->get<fadeUpDownHexinaHunt>();
    fader.hexinaHunting = true;
    m.w.runSeconds(4);
    EXPECT_EQ(m.volume("HuntMusic"), 0.7f);
    EXPECT_TRUE(m.playing("HuntMusic"));
    EXPECT_TRUE(m.w.logged("InGameMusic"));
}

// Here the scripts' own objects lack an AudioSource, which counts as having nothing to do and is
// not logged, in contrast to an unset holder.
TEST(HuntMusic, HoldersWithoutASoundHaveNothingToFadeAndSayNothing) {
    Music m(R"({ "name": "HuntMusic", "components": [ { "type": "fadeUpDownHexinaHunt" } ] },
               { "name": "TeddyMusic", "components": [ { "type": "fadeUpDownTeddyMusic" } ] },
               { "name": "Layer", "components": [ { "type": "backgroundSound" } ] })");
    m.w.find("HuntMusic")->get<fadeUpDownHexinaHunt>()->hexinaHunting = true;
    m.w.find("TeddyMusic")->get<fadeUpDownTeddyMusic>()->startFade = true;
    m.w.find("Layer")->get<backgroundSound>()->fadeUp = true;
    m.w.runSeconds(1);
    // The flag is not used up while there is no source to fade.
    EXPECT_TRUE(m.w.find("Layer")->get<backgroundSound>()->fadeUp) << "the request waits";
    EXPECT_TRUE(m.w.logs().empty());
}

constexpr const char* kTeddy = R"({ "name": "TeddyMusic", "components": [
    { "type": "AudioSource", "clip": "teddy", "loop": true, "volume": 0, "playOnAwake": false },
    { "type": "fadeUpDownTeddyMusic" } ] })";

// After a full rise to 0.7 the two ways down are compared at 3.5 s: 0.7 - 3.5 x 0.1 = 0.35 when
// the hunters stop, and 0.7 - 3.5 x 0.05 = 0.525 on a capture. What is left needs another 3.5 s or
// 10.5 s, hence the runs of 4 and 11.
TEST(TeddyMusic, RisesWhileTheHuntersRageAndFadesAtATenthASecondOrAtAHalfOnACapture) {
    for (bool caught : {false, true}) {
        Music m(kTeddy);
        auto& fader = *m.w.find("TeddyMusic")->get<fadeUpDownTeddyMusic>();
        fader.startFade = true;
        m.w.runSeconds(4);
        EXPECT_EQ(m.volume("TeddyMusic"), 0.7f);
        EXPECT_TRUE(fader.musicOn);
        EXPECT_TRUE(m.playing("TeddyMusic"));
        // One start over the four seconds: the script must not call play again on each frame of
        // the rise.
        EXPECT_EQ(m.w.engine.trace().of("sound", "teddy").size(), 1u);
        // On a capture startFade is left true on purpose, so the check at the end shows that the
        // script itself clears both flags once the music is silent.
        if (caught)
            fader.playerCaught = true;
        else
            fader.startFade = false;
        m.w.runSeconds(3.5);
        EXPECT_NEAR(m.volume("TeddyMusic"), caught ? 0.525f : 0.35f, 0.01f) << caught;
        m.w.runSeconds(caught ? 11 : 4);
        EXPECT_EQ(m.volume("TeddyMusic"), 0.0f) << caught;
        EXPECT_FALSE(m.playing("TeddyMusic")) << caught;
        EXPECT_FALSE(fader.startFade) << caught;
        EXPECT_FALSE(fader.playerCaught) << caught;
    }
}

// The first three fields set up the stored option, the toggle in the scene and the nightmare
// setting. The rest is what is expected after one frame. An option of 0 means music on and 1 means
// off.
struct SwitchCase {
    int option;
    bool toggleStart, nightmare;
    bool toggleEnd, holder, nightHolder;
    int optionEnd;
};

// A toggle calls its handler only when its value changes. Because both holders start switched off,
// a holder that comes on proves that the handler ran. The last row stores 7, which is neither on
// nor off, and nothing may change, not even the stored number.
TEST(MusicSwitches, TheMenuToggleConnectsFirstSoItsOwnSetRunsTheHandler) {
    const SwitchCase cases[] = {
        // option 0 turns a toggle that was off on: the handler stores 0 and switches the music on.
        {0, false, false, true, true, false, 0},
        {0, false, true, true, false, true, 0},
        // already on: no change, no handler, the holders as the scene has them.
        {0, true, false, true, false, false, 0},
        {1, true, false, false, false, false, 1},
        {1, true, true, false, false, false, 1},
        {7, true, false, true, false, false, 7},
    };
    for (const auto& c : cases) {
        // The two scripts are held to the same table and differ in the name of the field for the
        // nightmare holder, so the scene text is put together with the matching one.
        for (const char* type : {"stopMusicMenu", "musicOnOffInGame"}) {
            const bool menu = std::string(type) == "stopMusicMenu";
            Music m(std::string(R"({ "name": "MusicToggle", "components": [ { "type": "Toggle", "isOn": )") +
                        (c.toggleStart ? "true" : "false") + R"( }, { "type": ")" + type +
                        R"(", "musicHolder": "@Music", ")" +
                        (menu ? "musicHolderNightmare" : "NightmareMusicHolder") +
                        R"(": "@NightMusic" } ] },
                    { "name": "Music", "active": false }, { "name": "NightMusic", "active": false })",
                    c.option, c.nightmare ? 1 : 0);
            // The scripts read the option and set the toggle as they start, within this frame.
            m.w.runFrames(1);
            const std::string what =
                std::string(type) + " option " + std::to_string(c.option) + (c.nightmare ? " nightmare" : "");
            EXPECT_EQ(m.w.find("MusicToggle")->get<engine::Toggle>()->isOn(), c.toggleEnd) << what;
            EXPECT_EQ(m.shown("Music"), c.holder) << what;
            EXPECT_EQ(m.shown("NightMusic"), c.nightHolder) << what;
            EXPECT_EQ(m.option(), c.optionEnd) << what;
        }
    }
}

// Unlike the table above, both holders start on here, so what the off switch leaves alone can be
// seen.
TEST(MusicSwitches, OffSilencesTheMenusChosenHolderButBothInTheGame) {
    for (const char* type : {"stopMusicMenu", "musicOnOffInGame"}) {
        const bool menu = std::string(type) == "stopMusicMenu";
        Music m(std::string(R"({ "name": "MusicToggle", "components": [ { "type": "Toggle" }, { "type": ")") +
                    type + R"(", "musicHolder": "@Music", ")" +
                    (menu ? "musicHolderNightmare" : "NightmareMusicHolder") +
                    R"(": "@NightMusic" } ] }, { "name": "Music" }, { "name": "NightMusic" })",
                0);
        m.w.runFrames(1);
        // Stored option 0 has left the toggle on, so this is a real change and runs the handler,
        // which stores 1.
        m.w.find("MusicToggle")->get<engine::Toggle>()->setIsOn(false);
        EXPECT_EQ(m.option(), 1) << type;
        EXPECT_FALSE(m.shown("Music")) << type;
        // The nightmare setting is 0, so the menu's script switches off only Music and leaves
        // NightMusic on, while the in-game script switches off both.
        EXPECT_EQ(m.shown("NightMusic"), menu) << type;
        // Changed after the scripts have started: the handler must read the setting when it runs,
        // or the next switch-on would pick Music instead of NightMusic.
        m.w.engine.settings().setInt("NightMareOnOff", 1);
        m.w.find("MusicToggle")->get<engine::Toggle>()->setIsOn(true);
        EXPECT_EQ(m.option(), 0) << type;
        EXPECT_TRUE(m.shown("NightMusic")) << type;
        EXPECT_FALSE(m.shown("Music")) << type;
    }
}

// The toggle and the holders start in the state opposite to the one the option asks for, so each
// script has to act for its check to pass. Radio has no playOnAwake in the scene, and with option
// 1 it must be found silent.
TEST(MusicSwitches, TheOtherSwitchesFollowTheOptionWhenTheyStart) {
    for (int option : {0, 1}) {
        const bool on = option == 0;
        Music m(R"({ "name": "ClickToggle", "components": [
                    { "type": "Toggle", "isOn": )" +
                    std::string(on ? "false" : "true") + R"(,
                      "onValueChanged": [ { "target": "@ClickToggle#ClickOnOffMusic", "op": "ToggleValueChanged" } ] },
                    { "type": "ClickOnOffMusic", "m_Toggle": "@ClickToggle#Toggle", "musicHolder": "@ClickMusic" } ] },
                  { "name": "ClickMusic", "active": )" +
                    std::string(on ? "false" : "true") + R"( },
                  { "name": "Radio", "components": [ { "type": "AudioSource", "clip": "menu", "loop": true },
                    { "type": "stopMusik" } ] },
                  { "name": "Controller", "components": [ { "type": "musicControll", "musicHolder": "@Held" } ] },
                  { "name": "Held", "active": )" +
                    std::string(on ? "false" : "true") + " }",
                option);
        m.w.runFrames(1);
        EXPECT_EQ(m.w.find("ClickToggle")->get<engine::Toggle>()->isOn(), on) << option;
        EXPECT_EQ(m.shown("ClickMusic"), on) << option;
        EXPECT_EQ(m.playing("Radio"), on) << option;
        EXPECT_EQ(m.shown("Held"), on) << option;
        // The change the scene wired stores the other value.
        m.w.find("ClickToggle")->get<engine::Toggle>()->setIsOn(!on);
        // The option is stored the other way round from the toggle: switching off stores 1 and
        // switching on stores 0.
        EXPECT_EQ(m.option(), on ? 1 : 0) << option;
        EXPECT_EQ(m.shown("ClickMusic"), !on) << option;
        auto& radio = *m.w.find("Radio")->get<stopMusik>();
        // turnOff and turnOn write the same stored option as the toggles do, so the value left by
        // the toggle above is replaced here, whichever way the loop went.
        radio.turnOff();
        EXPECT_FALSE(radio.musicOnOff);
        EXPECT_FALSE(m.playing("Radio"));
        EXPECT_EQ(m.option(), 1);
        radio.turnOn();
        EXPECT_TRUE(m.playing("Radio"));
        EXPECT_EQ(m.option(), 0);
    }
}

// FadeHuntMusic is given the quiet half through its musicHolder, so the test only sets momHunt and
// expects both sources to move. The exact volumes show that each fade is clamped at its end.
TEST(SecondMusicPair, TheHuntHalfRisesToHalfWhileTheQuietHalfFallsSilentAndBack) {
    Music m(
        R"({ "name": "Quiet", "components": [ { "type": "AudioSource", "clip": "menu", "volume": 0.3, "playOnAwake": false },
                 { "type": "fadeMusic" } ] },
               { "name": "Hunt", "components": [ { "type": "AudioSource", "volume": 0, "playOnAwake": false },
                 { "type": "FadeHuntMusic", "huntingMusic": "hunt", "bookMusic": "book", "musicHolder": "@Quiet" } ] })");
    auto& hunt = *m.w.find("Hunt")->get<FadeHuntMusic>();
    auto& quiet = *m.w.find("Quiet")->get<fadeMusic>();
    m.w.runFrames(1);
    hunt.momHunt = true;
    m.w.runSeconds(2);
    EXPECT_EQ(m.volume("Hunt"), 0.5f);
    EXPECT_TRUE(m.playing("Hunt"));
    EXPECT_EQ(m.volume("Quiet"), 0.0f);
    // The quiet half marks the end of its own fade with this flag.
    EXPECT_TRUE(quiet.stopFade);
    hunt.momHunt = false;
    // The way back is slower than the way up, so it gets 5.5 s. The quiet half returns to 0.3, the
    // volume the scene gave it, and must be playing, although the scene does not start it by
    // itself.
    m.w.runSeconds(5.5);
    EXPECT_EQ(m.volume("Hunt"), 0.0f);
    EXPECT_FALSE(m.playing("Hunt"));
    EXPECT_EQ(m.volume("Quiet"), 0.3f);
    EXPECT_TRUE(m.playing("Quiet"));
    // Takes effect within the call: the source changes from the hunt clip to the book's and no
    // longer loops.
    hunt.bookMusicStarts();
    EXPECT_EQ(m.source("Hunt").clip.name, "book");
    EXPECT_FALSE(m.source("Hunt").loop);
}

TEST(SecondMusicPair, TheScreenMusicStartsWithItsObjectAndStepsOnCall) {
    Music m(
        R"({ "name": "Screen", "components": [ { "type": "AudioSource", "clip": "screen", "volume": 0.5, "playOnAwake": false },
                 { "type": "PlayMusic" } ] })");
    // playOnAwake is off in the scene, so it is the script that starts the music in this frame.
    m.w.runFrames(1);
    EXPECT_TRUE(m.playing("Screen"));
    auto& music = *m.w.find("Screen")->get<PlayMusic>();
    // Kept so that the steps can be compared with each other without fixing their size in the
    // test.
    const float before = m.volume("Screen");
    m.w.runFrames(1);
    music.fadeDown();
    EXPECT_LT(m.volume("Screen"), before);
    music.fadeUp();
    // Exact equality holds because no frame runs between the two calls, so the step up must undo
    // the step down completely.
    EXPECT_EQ(m.volume("Screen"), before);
    music.stopAudio();
    EXPECT_FALSE(m.playing("Screen"));
}

}  // namespace
