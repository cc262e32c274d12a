// The game scene's start and its intro: the opening state, the intro's timeline, the skip button and
// the intro option, and the placement of the player at the first morning.
#include <gtest/gtest.h>

#include "DayScene.h"
#include "engine/animation/Animation.h"
#include "engine/core/Api.h"
#include "engine/ui/Button.h"
#include "game/house/backgroundSound.h"
#include "game/hunters/EnemyAIGrandpa.h"
#include "game/hunters/EnemyAIHexina.h"
#include "game/menus/saveSensitivityData.h"
#include "game/player/Footsteps.h"
#include "game/shared/SettingsKeys.h"

using days_test::DaySetup;
using days_test::DayWorld;

namespace {

// Follows the game scene from its first frame to the first morning, with the intro played, skipped
// or switched off. DayWorld builds the scene from a setup and stored settings, and runUntil moves
// it to a given time at which the tests read the state. The played intro starts at 2 s and hands
// over at 73 s, while a skip or the option replaces that with a wait of 2 s. All the ways end in
// the same placement of the player and must raise the day counter exactly once.
bool playing(const DayWorld& w, const char* object, const char* clip) {
    return w.find(object)->get<engine::Animation>()->isPlaying(clip);
}

TEST(GameSceneStart, HidesTheHuntersTheGhostAndTheControlsAndPlacesTheHunters) {
    DayWorld w;
    w.runFrames(1);
    for (const char* name : {"Hexina", "Granpa", "Duskmaid", "Joystick", "Crouch", "Option", "Ring", "PickUp",
                             "OpenDoor", "Swipe", "Lockpick"})
        EXPECT_FALSE(w.active(name)) << name;
    // The hunters are inactive by now, so they are reached by path with at(), which also returns
    // inactive objects.
    EXPECT_EQ(w.at("HexinaParent/Hexina")->transform().position(),
              w.find("HexinaStart1")->transform().position());
    EXPECT_EQ(w.at("GranpaParent/Granpa")->transform().position(),
              w.find("GranpaStart1")->transform().position());
    // The two hunters are held back differently: Granpa's AI component is off as well, while
    // Hexina's stays enabled and is stopped only by her inactive object.
    EXPECT_FALSE(w.at("GranpaParent/Granpa")->get<EnemyAIGrandpa>()->enabled());
    EXPECT_TRUE(w.at("HexinaParent/Hexina")->get<EnemyAIHexina>()->enabled());
    const engine::Vec3 lid = w.find("Piano")->transform().eulerAngles();
    // With a pitch of -90 degrees many Euler triples describe the same rotation, so the rotations
    // are compared by angle. The Euler values serve only the failure message.
    EXPECT_NEAR(engine::math::angle(w.find("Piano")->transform().rotation(),
                                    engine::math::euler(engine::Vec3(-90, 0, 90))),
                0.0f, 0.01f)
        << lid.x << " " << lid.y << " " << lid.z;
    EXPECT_EQ(w.engine.trace().of("ad", "load").size(), 1u);
    EXPECT_TRUE(w.errors().empty()) << w.errors().front();
}

// When stored is false the key is not written at all, and value is ignored.
struct SensitivityCase {
    const char* what;
    bool stored;
    int value;
    float expected;
};

TEST(GameSceneStart, LoadsTheStoredSensitivityWithZeroOrAbsentAs150) {
    // Only zero is replaced by 150. Values such as 1 and -20 go through unchanged, so the load
    // does no range check.
    const SensitivityCase cases[] = {{"absent", false, 0, 150.0f},
                                     {"zero", true, 0, 150.0f},
                                     {"stored", true, 90, 90.0f},
                                     {"one", true, 1, 1.0f},
                                     {"negative", true, -20, -20.0f}};
    for (const auto& c : cases) {
        std::vector<std::pair<const char*, int>> settings;
        if (c.stored) settings.push_back({game::keys::kSensitivity, c.value});
        DayWorld w({}, settings);
        // No case expects -1, so a load that never happened cannot pass.
        w.find("Sensitivity")->get<saveSensitivityData>()->sliderValue = -1.0f;
        w.runFrames(1);
        EXPECT_EQ(w.find("Sensitivity")->get<saveSensitivityData>()->sliderValue, c.expected) << c.what;
    }
}

TEST(GameSceneStart, TheSensitivityRoundTripsThroughItsHolder) {
    // Kept outside the block so that the first world is gone before the second is built. The
    // number is handed over as a setting, as it would be between two sessions.
    int stored = 0;
    {
        DayWorld w;
        w.runFrames(1);
        auto holder = w.find("Sensitivity")->get<saveSensitivityData>();
        holder->sliderValue = 123.7f;
        holder->SaveData();
        stored = w.engine.settings().getInt(game::keys::kSensitivity);
    }
    DayWorld w({}, {{game::keys::kSensitivity, stored}});
    w.runFrames(1);
    // The setting is an int, so 123.7 is cut to 123 and not rounded to 124.
    EXPECT_EQ(w.find("Sensitivity")->get<saveSensitivityData>()->sliderValue, 123.0f);
}

// The scene order decides whose start runs first; neither may bring a hunter out before the day.
class HuntersDuringTheIntro : public ::testing::TestWithParam<bool> {};

TEST_P(HuntersDuringTheIntro, StayInactiveUntilTheFirstMorningHandsOver) {
    DaySetup setup;
    // Both scene orders must give the same result, so the hunters may not depend on which
    // component starts first.
    setup.gameControllerFirst = GetParam();
    DayWorld w(setup);
    // The times fall just after the start, before the intro, after the skip button appears, in the
    // middle, on both sides of the day's start at 73 s, and just before the hand-over at 86 s.
    for (double t : {0.05, 1.0, 6.5, 40.0, 72.9, 73.5, 85.9}) {
        w.runUntil(t);
        EXPECT_FALSE(w.active("Hexina")) << t;
        EXPECT_FALSE(w.active("Granpa")) << t;
    }
    w.runUntil(86.2);  // 73 s + a morning of 13 s
    EXPECT_TRUE(w.active("Hexina"));
    EXPECT_TRUE(w.active("Granpa"));
    EXPECT_TRUE(w.at("GranpaParent/Granpa")->get<EnemyAIGrandpa>()->enabled());
    EXPECT_TRUE(w.errors().empty()) << w.errors().front();
}

INSTANTIATE_TEST_SUITE_P(SceneOrder, HuntersDuringTheIntro, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "ControllerFirst" : "ControllerLast"; });

TEST(Intro, PlaysFromTwoSecondsShowsTheSkipButtonFromSixAndBeginsTheDayAt73) {
    DayWorld w;
    w.runUntil(1.9);
    EXPECT_FALSE(playing(w, "CutScene", "IntroAnimation"));
    w.runUntil(2.1);
    EXPECT_TRUE(playing(w, "CutScene", "IntroAnimation"));
    EXPECT_TRUE(w.find("Black")->get<engine::Image>()->fading());
    w.runUntil(4.2);
    // Both fades begin at 2 s. The one of 2 s is over at 4 s, while the one of 4 s runs on to 6 s,
    // so 4.2 s tells them apart.
    EXPECT_EQ(w.find("BlackStart")->get<engine::Image>()->alpha(), 0.0f);  // 2 s fade
    EXPECT_GT(w.find("Black")->get<engine::Image>()->alpha(), 0.0f);       // 4 s fade
    w.runUntil(5.9);
    EXPECT_FALSE(w.active("Skip"));
    w.runUntil(6.1);
    EXPECT_TRUE(w.active("Skip"));
    w.runUntil(72.9);
    EXPECT_TRUE(w.active("Skip"));
    EXPECT_EQ(w.day->DayCounter, 0.0f);
    EXPECT_EQ(w.find("Black")->get<engine::Image>()->alpha(), 1.0f);  // faded back in from 70 s
    w.runUntil(73.1);
    EXPECT_FALSE(w.active("Skip"));
    EXPECT_EQ(w.day->DayCounter, 1.0f);
    EXPECT_FALSE(w.day->IntroSceneStop);
    EXPECT_FALSE(w.active("CutScene"));
    EXPECT_EQ(w.find("Player")->transform().position(), w.find("SpawnPoint")->transform().position());
    EXPECT_TRUE(w.find("AmbienceOut")->get<backgroundSound>()->fadeDown);
    EXPECT_TRUE(w.find("AmbienceIn")->get<backgroundSound>()->fadeUp);
    w.runUntil(100);
    // 27 s after the day began the counter is still 1, so nothing left over from the intro starts
    // a second day.
    EXPECT_EQ(w.day->DayCounter, 1.0f);
    EXPECT_TRUE(w.errors().empty()) << w.errors().front();
}

TEST(Intro, SwitchedOffBeginsTheDayTwoSecondsAfterTheStartWithTheGateShut) {
    DayWorld w({}, {{game::keys::kIntroOnOff, 1}});
    w.runUntil(1.0);
    // The option and the skip use separate flags: here IntroSceneStop is set while abortIntroScene
    // stays false.
    EXPECT_TRUE(w.day->IntroSceneStop);
    EXPECT_FALSE(w.day->abortIntroScene);
    w.runUntil(1.95);
    EXPECT_EQ(w.day->DayCounter, 0.0f);
    w.runUntil(2.1);
    EXPECT_EQ(w.day->DayCounter, 1.0f);
    EXPECT_EQ(w.find("Player")->transform().position(), w.find("SpawnPoint")->transform().position());
    // The intro's clip never ran, so its gate and bridge marks were not called. The start has to
    // play these clips itself, or the way back would stay open.
    EXPECT_TRUE(playing(w, "Gate", "IntroGrindClose"));
    EXPECT_TRUE(playing(w, "GateLock", "GrindLocked"));
    EXPECT_TRUE(playing(w, "Bridge", "BryggaUpp"));
    EXPECT_FALSE(w.active("CutScene"));
    w.runUntil(80);
    EXPECT_EQ(w.day->DayCounter, 1.0f);
    // The trace covers the whole run, so it also rules out a button that appeared for a moment and
    // went away again.
    EXPECT_TRUE(w.engine.trace().of("show", "Canvas/Skip").empty());
    EXPECT_TRUE(w.errors().empty()) << w.errors().front();
}

TEST(Intro, OtherIntroValuesPlayIt) {
    // Only the value 1 switches the intro off, so 2 counts as on, just like 0.
    DayWorld w({}, {{game::keys::kIntroOnOff, 2}});
    w.runUntil(3);
    EXPECT_FALSE(w.day->IntroSceneStop);
    EXPECT_TRUE(playing(w, "CutScene", "IntroAnimation"));
}

TEST(Intro, ASkipAtKBeginsTheDayAtKPlusTwoAndOnlyOnce) {
    // 69.5 and 71 lie on either side of the fade to black at 70 s. 72.5 is the hard one: the
    // skip's wait ends at 74.5 s, after the intro's own end at 73 s, and that end must not start
    // the day early.
    for (double k : {6.5, 30.0, 69.5, 71.0, 72.5}) {
        DayWorld w;
        w.runUntil(k);
        w.find("Skip")->get<engine::Button>()->onClick.invoke();
        // No frame has run since the press, so the handler itself must hide the button.
        EXPECT_FALSE(w.active("Skip")) << k;
        w.runUntil(k + 1.9);
        EXPECT_EQ(w.day->DayCounter, 0.0f) << k;
        w.runUntil(k + 2.1);
        EXPECT_EQ(w.day->DayCounter, 1.0f) << k;
        EXPECT_EQ(w.find("Player")->transform().position(), w.find("SpawnPoint")->transform().position())
            << k;
        EXPECT_TRUE(playing(w, "Gate", "IntroGrindClose")) << k;
        // 90 s is past both the normal end at 73 s and the latest skip's end at 74.5 s, so a
        // second start would show in the counter.
        w.runUntil(90);
        EXPECT_EQ(w.day->DayCounter, 1.0f) << k;
        EXPECT_FALSE(w.active("Skip")) << k;
        EXPECT_TRUE(w.errors().empty()) << k << w.errors().front();
    }
}

TEST(Intro, ASecondSkipDoesNothing) {
    DayWorld w;
    w.runUntil(10);
    w.day->skipIntro();
    w.runUntil(11);
    // If this call restarted the wait, the day would begin at 13 s and not at 12 s.
    w.day->skipIntro();
    w.runUntil(11.5);
    // The first skip's flag has been used up by now, and the second call must not raise it again.
    EXPECT_FALSE(w.day->abortIntroScene);
    w.runUntil(12.1);
    EXPECT_EQ(w.day->DayCounter, 1.0f);
    w.runUntil(40);
    EXPECT_EQ(w.day->DayCounter, 1.0f);
}

TEST(Intro, ThePlacementRemovesTheIntrosRagdollAndClearsTheFootstepSurface) {
    DayWorld w({}, {{game::keys::kIntroOnOff, 1}});
    w.put("templates/PlayerRagdoll.json", R"({ "name": "PlayerRagdoll" })");
    w.runFrames(1);
    ASSERT_TRUE(
        engine::instantiate(engine::Ref<engine::GameObject>(w.engine.templateObject("PlayerRagdoll"))));
    auto steps = w.find("Main Camera")->get<Footsteps>();
    w.runUntil(1.0);
    // Set after the start but before the placement at about 2 s, so only the placement can clear
    // them.
    steps->walkWater = steps->walkGrus = steps->walkConcrete = true;
    // Makes sure the ragdoll has lasted until now, so that its absence later is the placement's
    // doing.
    ASSERT_TRUE(w.find("PlayerRagdoll(Clone)"));
    w.runUntil(2.2);
    EXPECT_FALSE(w.find("PlayerRagdoll(Clone)"));
    EXPECT_FALSE(steps->walkWater || steps->walkGrus || steps->walkConcrete);
}

TEST(Intro, WithoutARagdollThePlacementDestroysNothing) {
    DayWorld w({}, {{game::keys::kIntroOnOff, 1}});
    // The ragdoll is searched for by name, so this count shows that a search without a result
    // removes nothing else.
    const size_t before = w.engine.objects().size();
    w.runUntil(2.2);
    EXPECT_EQ(w.engine.objects().size(), before);
}

}  // namespace
