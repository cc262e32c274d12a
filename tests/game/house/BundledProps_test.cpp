// The cellar's props, the ambience and the music as the bundled game sets them up.
#include <gtest/gtest.h>

#include "engine/animation/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "game/days/StartNewDay.h"
#include "game/house/backgroundSound.h"
#include "game/house/fadeUpDownHexinaHunt.h"
#include "game/house/prisonDoorOpenClose.h"
#include "game/hunters/EnemyAIHexina.h"
#include "support/Bundled.h"
#include "support/Fixture.h"

namespace {

// Loads a bundled scene into a fresh world, moves the player or a hunter to a chosen spot, and
// reads the outcome back from components, object lookups and the engine's sound trace. The music
// option is stored before the scene loads, and a frame is run even after a failed load, so each
// test asserts `loaded` before it touches the scene. Moving the player also runs three frames,
// which gives triggers and scripts time to answer before the next expectation. Sound counts cover
// the whole trace, so an unchanged count later in a test means the clip has not sounded again.
struct BundledPropsGame : fixture::World {
    explicit BundledPropsGame(const char* scene = "Scene", int music = 0) {
        engine.settings().setInt("musikOnOff", music);
        loaded = fixture::loadBundled(*this, scene);
        // The day script is switched off before the first frame runs. The test on `loaded` comes
        // first so that nothing is looked up in a scene that failed to load, and the menu scene
        // skips the step.
        if (loaded && std::string(scene) == "Scene")
            find("GameController")->get<StartNewDay>()->setEnabled(false);
        runFrames(1);
    }
    void playerAt(float x, float y, float z) {
        find("Player")->transform().setPosition(engine::Vec3(x, y, z));
        runFrames(3);
    }
    size_t sounds(const char* clip) const { return engine.trace().of("sound", clip).size(); }
    bool loaded = false;
};

TEST(BundledProps, TheLeverButtonClosesTheIronMaidenOnceAndComesBackAfterThreeSeconds) {
    BundledPropsGame w;
    ASSERT_TRUE(w.loaded);
    auto maiden = w.find("IronMaiden");
    w.playerAt(-6.5f, -4, -16.5f);  // the lever's button shows at the lever
    auto button = w.find("IronMaidenLever/SpakCollider/SpakButton");
    ASSERT_TRUE(button);
    // Invoking the click event directly needs no pointer or screen position. The listeners run
    // inside the call, so both door clips can be checked before another frame passes.
    button->get<engine::Button>()->onClick.invoke();
    EXPECT_TRUE(maiden->get<engine::Animation>()->isPlaying("HDclose"));
    EXPECT_TRUE(maiden->get<engine::Animation>()->isPlaying("VDclose"));
    w.runFrames(1);
    EXPECT_EQ(w.sounds("maidenDoor"), 1u);
    EXPECT_FALSE(button->activeInHierarchy()) << "out of reach while the lever resets";
    // A tenth of a second beyond the three the lever needs. The count below stays at 1, so the
    // button's return must not sound the doors again.
    w.runSeconds(3.1);
    EXPECT_TRUE(button->activeInHierarchy());
    EXPECT_EQ(w.sounds("maidenDoor"), 1u);
}

TEST(BundledProps, TheCellDoorStandsOpenAndTheClockStrikesForThePlayerAndCallsHer) {
    BundledPropsGame w;
    ASSERT_TRUE(w.loaded);
    auto door = w.find("PrisonDoor");
    EXPECT_TRUE(door->get<prisonDoorOpenClose>()->DoorOpen);
    EXPECT_TRUE(door->get<engine::Rigidbody>()->isKinematic);
    EXPECT_TRUE(w.find("PrisonCell/Kameralampa"));
    w.playerAt(2, -4, -15.5);
    EXPECT_EQ(w.sounds("clockChime"), 1u);
    EXPECT_TRUE(w.find("CellarClock")->get<engine::Animation>()->isPlaying("Klocka"));
    // Two clips must be playing on the same Animation at once: the strike may not stop the
    // ticking.
    EXPECT_TRUE(w.find("CellarClock")->get<engine::Animation>()->isPlaying("clockTickTock")) << "ticks on";
    EXPECT_TRUE(w.find("TempNavObjects(Clone)"));
    // The object above only shows that a call was dropped; this flag on her own script shows that
    // it reached her.
    EXPECT_TRUE(w.find("HexinaParent/Hexina")->get<EnemyAIHexina>()->hexinaHearObject);
    fixture::expectNoErrors(w);
}

// The door's trigger is a slab at the cellar's floor: her own 1 m sphere reaches down into it at
// its corner, where the leaf is beyond her reach, and on his trail she opens the door once; beside
// it she does not.
TEST(BundledProps, TheCellDoorsSlabKnowsTheOldWomanOnHisTrail) {
    for (const float z : {-13.15f, -14.6f}) {
        // Only z differs between the two runs: -13.15 lies above -13.5 and counts as in the
        // doorway, -14.6 does not.
        const bool inTheDoorway = z > -13.5f;
        SCOPED_TRACE(inTheDoorway ? "in the doorway" : "beside it");
        BundledPropsGame w;
        ASSERT_TRUE(w.loaded);
        w.playerAt(2, -4, -15.5);  // the clock strikes and calls her
        auto her = w.find("HexinaParent/Hexina");
        // Without this the run beside the door would prove nothing, as she might leave it shut
        // simply for not being on his trail.
        ASSERT_TRUE(her->get<EnemyAIHexina>()->hexinaHearObject);
        her->transform().setPosition(engine::Vec3(-0.05f, -5, z));
        w.runFrames(3);
        auto door = w.find("PrisonDoor");
        EXPECT_EQ(door->get<prisonDoorOpenClose>()->doorOpenAgain, inTheDoorway);
        EXPECT_EQ(door->get<engine::Animation>()->isPlaying("prisondoorOpen"), inTheDoorway);
        // Opening the door also takes away its trigger and the camera's trigger; beside it, both
        // can still be found.
        EXPECT_EQ(static_cast<bool>(w.find("PrisonDoor/DoorTrigger")), !inTheDoorway);
        EXPECT_EQ(static_cast<bool>(w.find("PrisonCell/CamSeeTrigger")), !inTheDoorway);
        fixture::expectNoErrors(w);
    }
}

TEST(BundledProps, ThePaintingComesDownAsThePlayerPassesAndItsLandingCallsHer) {
    BundledPropsGame w;
    ASSERT_TRUE(w.loaded);
    auto painting = w.find("CellarPainting");
    w.playerAt(2.8f, -4, -10);
    EXPECT_FALSE(painting->get<engine::Rigidbody>()->isKinematic);
    EXPECT_EQ(w.sounds("paintingPull"), 1u);
    // He is moved away while the painting falls, and two seconds are enough for it to land.
    w.playerAt(-8, -4, -9);
    w.runSeconds(2);
    // A lower bound, because a falling body can touch the floor more than once.
    EXPECT_GE(w.sounds("propFallFloor"), 1u);
    EXPECT_TRUE(w.find("TempNavObjects(Clone)") || w.find("TempNavObjects(Clone)Old"));
    fixture::expectNoErrors(w);
}

TEST(BundledProps, TheAmbienceLayersSwapAtTheEastWall) {
    BundledPropsGame w;
    ASSERT_TRUE(w.loaded);
    auto in = w.find("AmbienceInside")->get<engine::AudioSource>();
    auto out = w.find("AmbienceOutside")->get<engine::AudioSource>();
    ASSERT_TRUE(in && out);
    EXPECT_TRUE(in->isPlaying());
    w.playerAt(6, 1.1f, -2);
    w.runSeconds(1.5);
    // The fades must end exactly on 0.35 and 0, not merely come near them, and 1.5 seconds must be
    // enough for both layers.
    EXPECT_EQ(static_cast<float>(out->volume), 0.35f);
    EXPECT_EQ(static_cast<float>(in->volume), 0.0f);
    w.playerAt(4.5f, 1.1f, -2);
    w.runSeconds(1.5);
    EXPECT_EQ(static_cast<float>(in->volume), 0.35f);
    EXPECT_EQ(static_cast<float>(out->volume), 0.0f);
}

TEST(BundledProps, AChaseBringsTheHuntThemeAndOneJumpScare) {
    BundledPropsGame w;
    ASSERT_TRUE(w.loaded);
    auto hunt = w.find("Player/HuntMusic");
    // The flag is raised by hand, so no hunter has to find him first. It stays up for all four
    // seconds, yet the theme and the scare may each start only once.
    hunt->get<fadeUpDownHexinaHunt>()->hexinaHunting = true;
    w.runSeconds(4);
    EXPECT_EQ(static_cast<float>(hunt->get<engine::AudioSource>()->volume), 0.7f);
    EXPECT_EQ(w.sounds("huntMusic"), 1u);
    EXPECT_EQ(w.sounds("jumpscare"), 1u);
    EXPECT_FALSE(w.find("JumpscareSound")) << "it switched itself off after its sound";
}

TEST(BundledProps, TheMenusMusicToggleFollowsTheStoredOption) {
    for (int music : {0, 1}) {
        BundledPropsGame w("Menu", music);
        ASSERT_TRUE(w.loaded);
        auto toggle = w.find("Canvas/OptionsPanel/MusicToggle");
        ASSERT_TRUE(toggle) << music;
        EXPECT_EQ(toggle->get<engine::Toggle>()->isOn(), music == 0) << music;
        EXPECT_EQ(static_cast<bool>(w.find("MenuMusic")), music == 0) << music;
        // Sets the toggle to the opposite of the stored option. With 0 stored it starts on, goes
        // off, writes 1 and the music object can no longer be found; with 1 stored all of that is
        // reversed.
        toggle->get<engine::Toggle>()->setIsOn(music != 0);
        EXPECT_EQ(w.engine.settings().getInt("musikOnOff"), music == 0 ? 1 : 0) << music;
        EXPECT_EQ(static_cast<bool>(w.find("MenuMusic")), music != 0) << music;
    }
}

TEST(BundledProps, TheInGameMusicToggleSwitchesTheInGameMusic) {
    BundledPropsGame w("Scene", 1);
    ASSERT_TRUE(w.loaded);
    auto menu = w.engine.find("OptionMenuCanvas");
    ASSERT_TRUE(menu);
    auto* panel = menu->transform().find("OptionMenu");
    ASSERT_NE(panel, nullptr);
    // The panel is reached through its parent's transform and opened, then given a frame, before
    // the toggle inside it is looked up by path.
    panel->gameObject().setActive(true);
    w.runFrames(1);
    auto toggle = w.find("OptionMenuCanvas/OptionMenu/MusicToggle")->get<engine::Toggle>();
    EXPECT_FALSE(toggle->isOn());
    // The stored value runs against the toggle: on writes 0, off writes 1. No frame is run between
    // the switch and the checks, so both the option and the music object must change within the
    // call.
    toggle->setIsOn(true);
    EXPECT_EQ(w.engine.settings().getInt("musikOnOff"), 0);
    EXPECT_TRUE(w.find("InGameMusic"));
    toggle->setIsOn(false);
    EXPECT_EQ(w.engine.settings().getInt("musikOnOff"), 1);
    EXPECT_FALSE(w.find("InGameMusic"));
}

}  // namespace
