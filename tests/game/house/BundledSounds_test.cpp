// The small sound pieces as the bundled scenes place them: the sauna's steam, the pond's splashes,
// the wooden box broken open with the crowbar, the second music pair, the splash screen's tune and
// the end screen's music toggle.
#include <gtest/gtest.h>

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/input/InputScript.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Renderer.h"
#include "game/house/FadeHuntMusic.h"
#include "game/house/fadeMusic.h"
#include "game/items/InventorySystem.h"
#include "game/shared/SettingsKeys.h"
#include "support/Bundled.h"
#include "support/Fixture.h"

namespace {

// Plays the bundled scenes with scripted stick, button and toggle input and checks which clips
// sound, how often, and which objects they leave behind. Practice mode and the music option are
// set before the scene loads, since scripts may read them as they start. Tests in the game scene
// mostly let 16.5 seconds pass before acting, then read the engine's unscaled clock and build the
// input script from that moment. Their waits are chosen to fall between scripted steps, so
// changing a script's times means changing the waits as well.
struct BundledSoundsGame : fixture::World {
    explicit BundledSoundsGame(const std::string& scene = "Scene", int music = 0) {
        fixture::practiceWithoutIntro(*this);
        engine.settings().setInt(game::keys::kMusicOnOff, music);
        loaded = fixture::loadBundled(*this, scene);
    }
    // The player, facing north, walks as `script` says from (x, z).
    void walk(float x, float z, const std::string& script) {
        auto player = find("Player");
        // Keeps the height he already has and sets only x and z, so he starts on the ground he was
        // standing on. Two frames then pass before the script is handed over.
        player->transform().setPosition(engine::Vec3(x, player->transform().position().y, z));
        runFrames(2);
        // A false result means the script was accepted. The assertion returns from `walk` alone,
        // so after a failure the calling test still goes on.
        ASSERT_FALSE(engine::startInputScript(engine, script, "walk"));
    }
    size_t sounds(const std::string& clip) const { return engine.trace().of("sound", clip).size(); }
    bool loaded = false;
};

// Builds one script line from a time on the engine's clock and a command: 16.6 and "press X" give
// "16.600000 press X" and a line break, so several can be joined into one script.
std::string at(double now, const std::string& line) {
    return std::to_string(now) + " " + line + "\n";
}

}  // namespace

TEST(BundledSounds, TheSaunaSteamsWhileThePlayerIsInsideAndStopsAtTheDoor) {
    BundledSoundsGame w;
    ASSERT_TRUE(w.loaded);
    w.runSeconds(16.5);
    // Script times count from the engine's start, not from now, so the moment is read after the
    // long wait and added to each step.
    const double t = w.engine.time().unscaledTime();
    w.walk(17.5f, 10.5f,
           at(t + 0.1, "joystick Joystick 0 1 for 0.5") + at(t + 1.5, "joystick Joystick 0 -1 for 1"));
    // The stick is pushed forward from 0.1 to 0.6 and back from 1.5 to 2.5. The three checks come
    // at about 0.2, 1.2 and 3.2: barely moving, standing inside, and out again.
    w.runSeconds(0.2);
    EXPECT_FALSE(w.find("Sauna/SaunaSteam"));
    w.runSeconds(1.0);  // on the bench
    EXPECT_TRUE(w.find("Sauna/SaunaSteam"));
    w.runSeconds(2.0);  // out through the door
    EXPECT_FALSE(w.find("Sauna/SaunaSteam"));
    fixture::expectNoLogs(w);
}

TEST(BundledSounds, WadingAcrossThePondSplashesOnceAtEachBankItWasArmedFor) {
    BundledSoundsGame w;
    ASSERT_TRUE(w.loaded);
    w.runSeconds(16.5);
    const double t = w.engine.time().unscaledTime();
    // East across the pond and out past the far bank, then back in from the east.
    w.walk(7, 10, at(t + 0.1, "joystick Joystick 1 0 for 1.9") + at(t + 4, "joystick Joystick -1 0 for 0.5"));
    // The stick is released at about 2.0 and the way back begins at 4, so this check falls in the
    // pause between the two crossings.
    w.runSeconds(3.6);
    EXPECT_EQ(w.sounds("splashSound"), 1u) << "in at the west bank";
    EXPECT_EQ(w.sounds("splashSound2"), 0u) << "the west bank's arming switched the east one off";
    EXPECT_FALSE(w.find("SplashWest")) << "sounded, and off until armed again";
    EXPECT_TRUE(w.find("SplashEast")) << "armed from the east bank";
    w.runSeconds(2.0);
    EXPECT_EQ(w.sounds("splashSound2"), 1u) << "in again at the east bank";
    EXPECT_EQ(w.sounds("splashSound"), 1u);
    fixture::expectNoLogs(w);
}

TEST(BundledSounds, TheCrowbarBreaksTheWoodenBoxOpenAndItsPiecesKnockOnTheGround) {
    BundledSoundsGame w;
    ASSERT_TRUE(w.loaded);
    w.runSeconds(16.5);
    w.find("GameController")->get<InventorySystem>()->handcrowbar = true;  // as if picked up
    fixture::standAndLook(w, -28, 8.0f, engine::Vec3(-28, 0.7f, 4.4f));
    ASSERT_TRUE(w.find("ItemCanvas/PickUpButton"));
    // Time 0 is already past in this world, so the press is due at once and three frames are
    // enough to see its effect.
    ASSERT_FALSE(engine::startInputScript(w.engine, "0 press PickUpButton\n"));
    w.runFrames(3);
    EXPECT_TRUE(w.find("BreakBoxLockOK"));
    EXPECT_EQ(w.sounds("woodBreak"), 1u);
    auto box = w.find("WoodBox");
    EXPECT_TRUE(box->get<engine::Renderer>()->enabled()) << "whole until the lock's clip ends";
    // Long enough for the lock's clip to end. Only then is the box hidden, its collider switched
    // off and the broken copy put in its place.
    w.runSeconds(0.6);
    EXPECT_FALSE(box->get<engine::Renderer>()->enabled());
    EXPECT_FALSE(box->get<engine::Collider>()->enabled());
    EXPECT_FALSE(w.find("WoodBox/BoxSides"));
    EXPECT_EQ(w.sounds("woodBreak"), 2u) << "the lock, then the box";
    ASSERT_TRUE(w.find("BrokenWoodBox(Clone)"));
    w.runSeconds(0.5);
    EXPECT_EQ(w.sounds("plankFall"), 1u) << "the pieces on the ground";
    EXPECT_TRUE(w.find("GameController")->get<InventorySystem>()->handcrowbar) << "the crowbar is kept";
    fixture::expectNoLogs(w);
}

TEST(BundledSounds, TheCellarBottleClinksOnItsRugAndCallsNobody) {
    BundledSoundsGame w;
    ASSERT_TRUE(w.loaded);
    w.runSeconds(16.5);
    auto player = w.find("Player");
    player->transform().setPosition(engine::Vec3(0, -3.6f, -8.6f));
    w.runSeconds(0.2);
    EXPECT_FALSE(w.find("CellarBottle")->get<engine::Rigidbody>()->isKinematic);
    // Let go but not yet landed: the clink has to come from the floor and not from the release.
    EXPECT_EQ(w.sounds("cupFallFloor"), 0u);
    w.runSeconds(1.5);
    EXPECT_EQ(w.sounds("cupFallFloor"), 1u);
    // Both kinds of call object are looked for, so neither the old woman nor the others may be
    // drawn by the bottle.
    EXPECT_FALSE(w.find("TempNavObjects(Clone)"));
    EXPECT_FALSE(w.find("HexinaGranpaHearObj(Clone)"));
    fixture::expectNoLogs(w);
}

TEST(BundledSounds, TheSecondMusicPairGivesWayToItsHuntThemeAndComesBack) {
    BundledSoundsGame w;
    ASSERT_TRUE(w.loaded);
    w.runSeconds(1);
    auto quiet = w.find("SecondMusic")->get<fadeMusic>();
    auto hunt = w.find("SecondHuntMusic")->get<FadeHuntMusic>();
    auto quietSource = w.find("SecondMusic")->get<engine::AudioSource>();
    auto huntSource = w.find("SecondHuntMusic")->get<engine::AudioSource>();
    EXPECT_FALSE(quietSource->isPlaying()) << "nothing drives the pair by itself";
    EXPECT_FALSE(huntSource->isPlaying());
    hunt->momHunt = true;
    w.runSeconds(2.5);
    EXPECT_TRUE(huntSource->isPlaying());
    EXPECT_FLOAT_EQ(huntSource->volume, 0.5f);
    EXPECT_FLOAT_EQ(quietSource->volume, 0.0f);
    hunt->momHunt = false;
    // Six seconds have to cover the whole change back: the hunt theme fades out and stops, and the
    // quiet one starts and climbs to 0.3.
    w.runSeconds(6.0);
    EXPECT_FALSE(huntSource->isPlaying());
    EXPECT_TRUE(quietSource->isPlaying());
    EXPECT_FLOAT_EQ(quietSource->volume, 0.3f);
    // The test sets only the hunt theme's flag, so this one on the quiet music must be down
    // through the scripts' own doing.
    EXPECT_FALSE(quiet->momHunting);
    fixture::expectNoLogs(w);
}

TEST(BundledSounds, TheSplashTuneAndTheEndMusicFollowTheMusicOption) {
    for (const int music : {0, 1}) {
        SCOPED_TRACE(music);
        BundledSoundsGame splash("Splash", music);
        ASSERT_TRUE(splash.loaded);
        splash.runSeconds(1);
        EXPECT_EQ(splash.sounds("splashMusic"), music == 0 ? 1u : 0u);
        fixture::expectNoLogs(splash);

        // The end screen gets its own world with its own settings and trace, so the splash tune
        // cannot be counted here.
        BundledSoundsGame end("EndScene", music);
        ASSERT_TRUE(end.loaded);
        end.runSeconds(1);
        EXPECT_EQ(end.sounds("endMusic"), music == 0 ? 1u : 0u);
        EXPECT_EQ(static_cast<bool>(end.find("EndMusicHolder/EndMusic")), music == 0);
        fixture::expectNoLogs(end);
    }
}

TEST(BundledSounds, TheEndScreensToggleSwitchesTheMusicAndStoresTheOption) {
    BundledSoundsGame w("EndScene", 0);
    ASSERT_TRUE(w.loaded);
    // No time has passed in this world, so the script's 1 and 2 are seconds from the start. The
    // checks come at 1.5, with the music off, and at 2.5, with it on again.
    ASSERT_FALSE(engine::startInputScript(w.engine, "1 select MusicToggle 0\n2 select MusicToggle 1\n"));
    w.runSeconds(1.5);
    EXPECT_FALSE(w.find("EndMusicHolder"));
    EXPECT_EQ(w.engine.settings().getInt(game::keys::kMusicOnOff), 1);
    w.runSeconds(1.0);
    EXPECT_TRUE(w.find("EndMusicHolder/EndMusic"));
    // One start when the screen opened and one when the toggle went back on; the count would stay
    // at 1 if the music were only muted and unmuted.
    EXPECT_EQ(w.sounds("endMusic"), 2u) << "it plays again when switched back on";
    EXPECT_EQ(w.engine.settings().getInt(game::keys::kMusicOnOff), 0);
    fixture::expectNoLogs(w);
}
