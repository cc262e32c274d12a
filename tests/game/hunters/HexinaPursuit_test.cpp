// The old woman's chase: she follows a seen player and keeps on for a while after losing him,
// chases a teddy carrier in a rage, strikes within reach, finds a player under a bed, turns to a
// player who touches her, and stands aside while someone else has him.
#include <gtest/gtest.h>

#include "HunterScene.h"
#include "engine/core/Engine.h"
#include "engine/render/Renderer.h"
#include "game/player/BedView.h"
#include "game/player/bedEyes2.h"
#include "game/player/bedEyes3.h"
#include "game/player/playerCrawl.h"

using hunters_test::HexinaWorld;
using hunters_test::HunterSetup;
using hunters_test::noErrors;
using hunters_test::standing;

namespace {

using HexinaPursuitSettings = std::vector<std::pair<const char*, int>>;
// Outside the difficulty table: the scene's follow speed 7 and follow time 99 stay.
const HexinaPursuitSettings kSceneValues{{"DifficultyData", 9}};

constexpr float kHexinaPursuitStep = 0.02f;

// She has seen the player and set off after him.
void startChase(HexinaWorld& w) {
    w.runFrames(2, kHexinaPursuitStep);
    w.her().seePlayer = true;
    w.runFrames(1, kHexinaPursuitStep);
}

// Following him, she sees him crawl under the beds given.
void seeHimHide(HexinaWorld& w, std::initializer_list<bool EnemyAIHexina::*> beds) {
    startChase(w);
    w.her().playerHidingUnderBed = true;
    for (auto bed : beds) w.her().*bed = true;
    w.runFrames(1, kHexinaPursuitStep);
}

// She stands where she is, sees him, and his head is `metres` from her eye.
void standFacing(HexinaWorld& w, float metres) {
    w.runFrames(2, kHexinaPursuitStep);
    w.her().hexinasFollowSpeed = 0;
    w.headAhead(metres);
    w.her().seePlayer = true;
}

// --- the follow -------------------------------------------------------------------------------

TEST(HexinaFollow, SheFollowsASeenPlayerKeepsOnForHowLongFollowThenSearches) {
    HexinaWorld w({}, {{"DifficultyData", 1}});  // Normal: follow speed 3.8, follow time 8 s
    auto& her = w.her();
    startChase(w);
    EXPECT_TRUE(her.huntPlayer);
    EXPECT_TRUE(her.hexinaIsFollow);
    EXPECT_EQ(her.target, her.player);
    EXPECT_FLOAT_EQ(w.agent().speed, 3.8f);
    EXPECT_TRUE(w.huntMusic().hexinaHunting);
    EXPECT_TRUE(w.headMotor().enabled());  // her head follows the player she sees
    // Following him more than 6 m off, a touch is forgotten.
    her.playerNearHexina = true;
    w.runFrames(1, kHexinaPursuitStep);
    EXPECT_FALSE(her.playerNearHexina);
    const auto start = w.hunter->transform().position();
    w.runSeconds(1);
    EXPECT_LT(
        engine::math::distance(w.hunter->transform().position(), w.find("Player")->transform().position()),
        engine::math::distance(start, w.find("Player")->transform().position()) - 2.0f);

    // Out of sight she goes on after him for 8 s.
    her.seePlayer = false;
    w.runFrames(1, kHexinaPursuitStep);
    EXPECT_TRUE(her.seePlayerTimer);
    ASSERT_TRUE(w.runUntil([&] { return !her.hexinaIsFollow; }, 9));
    EXPECT_NEAR(her.timerSee, 0.0f, 1e-6f);
    EXPECT_FALSE(her.huntPlayer);
    EXPECT_FALSE(her.seePlayerTimer);
    EXPECT_TRUE(her.startTimerSearch);
    EXPECT_TRUE(her.HexinaSearching);
    EXPECT_FALSE(w.huntMusic().hexinaHunting);
    EXPECT_FALSE(w.headMotor().enabled());
    EXPECT_TRUE(noErrors(w));
}

TEST(HexinaFollow, TheLostSightCountdownEndsAtHowLongFollowToTheStep) {
    HexinaWorld w({}, {{"DifficultyData", 0}});  // Easy: 6 s
    auto& her = w.her();
    startChase(w);
    her.seePlayer = false;
    int steps = 0;
    while (her.hexinaIsFollow && steps < 1000) {
        w.runFrames(1, kHexinaPursuitStep);
        ++steps;
    }
    // 300 steps of 0.02 s reach 6 s; the step that does ends the follow.
    EXPECT_NEAR(steps, 300, 1);
}

TEST(HexinaFollow, SightAgainResetsTheCountdownAndAHuntOnIsNotStartedAgain) {
    HexinaWorld w({}, kSceneValues);
    auto& her = w.her();
    startChase(w);
    her.seePlayer = false;
    w.runSeconds(2);
    EXPECT_GT(her.timerSee, 1.5f);
    her.seePlayer = true;
    // The hunt is on: the sighting zeroes the countdown but does not start the follow again.
    her.hexinaIsFollow = false;
    w.runFrames(1, kHexinaPursuitStep);
    // Zeroed by the sighting; the countdown, no longer tied to a follow, then takes its step.
    EXPECT_LE(her.timerSee, kHexinaPursuitStep + 1e-6f);
    EXPECT_FALSE(her.hexinaIsFollow);
}

TEST(HexinaFollow, EveryStepOfTheFollowTargetsThePlayerAndCallsTheSearchOff) {
    HexinaWorld w({}, kSceneValues);
    auto& her = w.her();
    startChase(w);
    her.target = w.find("hexinaNav4");
    her.startTimerSearch = true;
    her.HexinaSearching = true;
    her.timerSearch = 3;
    her.droppingBeartrap = true;
    w.runFrames(1, kHexinaPursuitStep);
    EXPECT_EQ(her.target, her.player);
    EXPECT_FALSE(her.startTimerSearch);
    EXPECT_FALSE(her.HexinaSearching);
    EXPECT_EQ(her.timerSearch, 0.0f);
    EXPECT_FALSE(her.droppingBeartrap);
    EXPECT_FLOAT_EQ(w.agent().stoppingDistance, 2.0f);
}

// --- the teddy rage ---------------------------------------------------------------------------

TEST(HexinaTeddy, ATeddyCarrierIsChasedInARageAndNeverLost) {
    HexinaWorld w({}, {{"DifficultyData", 0}});
    auto& her = w.her();
    w.runFrames(2, kHexinaPursuitStep);
    her.playerHaveTeddy = true;
    w.runFrames(1, kHexinaPursuitStep);
    const auto eyes = w.find("HexinaEyes")->get<engine::Renderer>()->material.color();
    EXPECT_EQ(eyes, (engine::Color{0.745283f, 0.0f, 0.0f, 1.0f}));
    EXPECT_TRUE(her.hexinaEyeColorTimerOn);
    EXPECT_TRUE(w.teddyMusic().startFade);
    EXPECT_TRUE(w.huntMusic().hexinaHunting);
    EXPECT_TRUE(her.huntPlayer);
    EXPECT_TRUE(her.hexinaIsFollow);
    EXPECT_EQ(her.target, her.player);

    // Unseen for longer than her follow time, she keeps after him.
    w.runSeconds(8);
    EXPECT_TRUE(her.hexinaIsFollow);
    EXPECT_LT(her.timerSee, 0.1f);

    // The teddy gone, the rage outlasts it by 7 s; the chase then runs out as any other.
    her.playerHaveTeddy = false;
    w.runSeconds(6.5);
    EXPECT_TRUE(her.hexinaEyeColorTimerOn);
    w.runSeconds(1);
    EXPECT_FALSE(her.hexinaEyeColorTimerOn);
    EXPECT_EQ(w.find("HexinaEyes")->get<engine::Renderer>()->material.color(),
              (engine::Color{0.8018868f, 0.8018868f, 0.8018868f, 1.0f}));
    EXPECT_FALSE(w.teddyMusic().startFade);
    EXPECT_FALSE(her.hexinaIsFollow);  // 6 s of lost sight ended the chase meanwhile
}

TEST(HexinaTeddy, PracticeAndTheOldManAloneHaveNoRage) {
    for (const HexinaPursuitSettings& settings :
         {HexinaPursuitSettings{{"DifficultyData", 4}}, HexinaPursuitSettings{{"hexinagrampsboth", 2}}}) {
        HexinaWorld w({}, settings);
        auto& her = w.her();
        w.runFrames(2, kHexinaPursuitStep);
        her.playerHaveTeddy = true;
        w.runSeconds(1);
        EXPECT_FALSE(her.hexinaEyeColorTimerOn) << settings[0].first;
        EXPECT_FALSE(w.teddyMusic().startFade) << settings[0].first;
        EXPECT_FALSE(her.hexinaIsFollow) << settings[0].first;
    }
}

// --- the strike -------------------------------------------------------------------------------

struct HexinaPursuitStrikeCase {
    const char* what;
    bool blow;  // playerCaughtLastTime
    HexinaPursuitSettings settings;
    bool request;  // hexinaTakePlayer raised
    bool hit;      // the blow itself: "Hit", the player held, the old man stopped
};

// A player switched off (in a coffin, under the bed no one looks under) is not struck, whatever her
// sight last said of him: no capture could run on him until he came out.
TEST(HexinaStrike, NoneAtAPlayerSwitchedOff) {
    HexinaWorld w(standing(), {{"DifficultyData", 1}});
    auto& her = w.her();
    auto player = w.find("Player");
    auto& capture = *player->get<playerCaught>();
    standFacing(w, 3.0f);
    player->setActive(false);
    for (int i = 0; i < 30; ++i) {
        her.seePlayer = true;
        w.runFrames(1, kHexinaPursuitStep);
    }
    EXPECT_FALSE(her.playerGetCaught);
    EXPECT_FALSE(capture.hexinaTakePlayer);
    player->setActive(true);
    w.runSeconds(0.5);
    EXPECT_TRUE(capture.hexinaTakePlayer) << "out again, he is within her reach";
}

TEST(HexinaStrike, BothFormsOverTheDifficulties) {
    const HexinaPursuitStrikeCase cases[] = {
        {"blow, Easy", true, {{"DifficultyData", 0}}, true, true},
        {"blow, Normal", true, {{"DifficultyData", 1}}, true, true},
        {"blow, Hard", true, {{"DifficultyData", 2}}, true, true},
        {"blow, Extreme", true, {{"DifficultyData", 3}}, true, true},
        {"blow, practice", true, {{"DifficultyData", 4}}, false, false},
        {"blow, the old man alone", true, {{"DifficultyData", 1}, {"hexinagrampsboth", 2}}, false, false},
        {"hold, Easy", false, {{"DifficultyData", 0}}, true, false},
        {"hold, Extreme", false, {{"DifficultyData", 3}}, true, false},
        {"hold, practice", false, {{"DifficultyData", 4}}, false, false},
        {"hold, the old man alone", false, {{"DifficultyData", 1}, {"hexinagrampsboth", 2}}, false, false},
    };
    for (const auto& c : cases) {
        HunterSetup setup = standing();
        setup.playerCaughtLastTime = c.blow;
        HexinaWorld w(setup, c.settings);
        auto& her = w.her();
        const auto crouchGroup = w.find("CrouchParent");
        standFacing(w, 3.0f);
        w.runSeconds(0.5);
        // A strike that holds no one leaves nothing set behind it.
        EXPECT_EQ(her.playerGetCaught, c.request) << c.what;
        EXPECT_EQ(her.attackingPlayer, c.request) << c.what;
        EXPECT_EQ(w.capture().hexinaTakePlayer, c.request) << c.what;
        EXPECT_EQ(w.capture().startFOV, !c.blow && c.request) << c.what;
        EXPECT_EQ(w.controller().playerCaught, c.hit) << c.what;
        EXPECT_EQ(w.controller().tempGravity, c.hit) << c.what;
        EXPECT_EQ(w.clips().isPlaying("Hit"), c.hit) << c.what;
        // Blow or hold, he stands aside for her.
        EXPECT_EQ(w.him().hexinaGetPlayer, c.request) << c.what;
        EXPECT_EQ(w.him().playerGetCaught, c.request) << c.what;
        // The crouch button goes wherever he is struck or held; unseen, she takes nothing from him.
        EXPECT_EQ(crouchGroup->activeSelf(), !c.request) << c.what;
        EXPECT_EQ(w.agent().speed, 0.0f) << c.what;
        EXPECT_FALSE(her.HexinaGonnaSmack) << c.what;
        EXPECT_TRUE(noErrors(w)) << c.what;
    }
}

TEST(HexinaStrike, TheBlowScreamsHitsAndSendsHerOn) {
    HunterSetup setup = standing();
    setup.playerCaughtLastTime = true;
    HexinaWorld w(setup, kSceneValues);
    auto& her = w.her();
    standFacing(w, 2.0f);
    w.huntMusic().granpaHunting = true;
    ASSERT_TRUE(w.runUntil([&] { return her.playerGetCaught; }, 1));
    EXPECT_EQ(w.sounds("scream"), 1);
    EXPECT_EQ(w.sounds("hit"), 0);
    EXPECT_FALSE(w.headMotor().enabled());
    EXPECT_FALSE(w.huntMusic().hexinaHunting);
    EXPECT_FALSE(w.huntMusic().granpaHunting);
    EXPECT_FALSE(w.controller().PlayerIsFalling);
    w.runSeconds(0.65);
    EXPECT_EQ(w.sounds("hit"), 1);
    EXPECT_TRUE(her.hexinaIsFollow);
    w.runSeconds(0.3);
    // The blow is over: her head is free again and a new waypoint is drawn.
    EXPECT_TRUE(w.headMotor().enabled());
    EXPECT_FALSE(her.hexinaIsFollow);
    EXPECT_GE(her.number, 1.0f);
    EXPECT_LE(her.number, 32.0f);
    EXPECT_EQ(w.agent().speed, 0.0f);
}

TEST(HexinaStrike, TheBlowGivesNothingWhileThePlayerLiesUnderABed) {
    HunterSetup setup = standing();
    setup.playerCaughtLastTime = true;
    HexinaWorld w(setup, kSceneValues);
    auto& her = w.her();
    standFacing(w, 2.0f);
    // A hunt on without a follow: nothing sends her to the bed, and she strikes where she stands.
    her.huntPlayer = true;
    her.playerHidingUnderBed = true;
    ASSERT_TRUE(w.runUntil([&] { return her.playerGetCaught; }, 1));
    w.runSeconds(1);
    EXPECT_FALSE(w.capture().hexinaTakePlayer);
    EXPECT_EQ(w.sounds("scream"), 0);
}

struct ReachCase {
    const char* what;
    float distance;
    bool crouched, standOnBed, notTouch;
    int strikeStep;  // the step of the strike; 0: none within 1 s
};

TEST(HexinaStrike, ReachDelayAndSafeHiding) {
    const ReachCase cases[] = {
        {"standing at 3.4 m", 3.4f, false, false, false, 11},
        {"standing at 3.6 m", 3.6f, false, false, false, 0},
        {"crouched at 3.9 m", 3.9f, true, false, false, 11},
        {"crouched at 4.1 m", 4.1f, true, false, false, 0},
        {"on a bed", 3.0f, false, true, false, 1},
        {"in a safe hiding place", 1.0f, false, false, true, 0},
    };
    for (const auto& c : cases) {
        HexinaWorld w(standing(), kSceneValues);
        auto& her = w.her();
        w.runFrames(2, kHexinaPursuitStep);
        her.hexinasFollowSpeed = 0;
        w.find("CrouchButton")->get<playerCrawl>()->PlayerHukarSig = c.crouched;
        her.seePlayer = true;
        w.runFrames(1, kHexinaPursuitStep);  // the follow makes the player her target
        her.playerStandBed = c.standOnBed;
        her.playerHidingNotTouch = c.notTouch;
        w.headAhead(c.distance);
        int step = 0;
        for (int i = 1; i <= 50 && !step; ++i) {
            w.runFrames(1, kHexinaPursuitStep);
            if (her.playerGetCaught) step = i;
        }
        EXPECT_EQ(step, c.strikeStep) << c.what;
    }
}

TEST(HexinaStrike, NoStrikeWhileAnotherCatcherHasHimAndTheDelayStartsOverOutOfReach) {
    HexinaWorld w(standing(), kSceneValues);
    auto& her = w.her();
    standFacing(w, 3.0f);
    w.runFrames(5, kHexinaPursuitStep);
    EXPECT_GT(her.beforeHitTimer, 0.0f);
    w.headAhead(8.0f);
    w.runFrames(1, kHexinaPursuitStep);
    EXPECT_EQ(her.beforeHitTimer, 0.0f);
    w.headAhead(3.0f);
    for (auto flag : {&EnemyAIHexina::monsterGetPlayer, &EnemyAIHexina::duskmaidGetPlayer}) {
        her.*flag = true;
        w.runSeconds(0.5);
        EXPECT_FALSE(her.playerGetCaught);
        her.*flag = false;
    }
}

// --- under a bed ------------------------------------------------------------------------------

TEST(HexinaUnderBed, SheWalksToTheBedShesSeenHimCrawlUnderAndLooksAfterThreeSeconds) {
    HexinaWorld w({}, kSceneValues);
    auto& her = w.her();
    startChase(w);
    ASSERT_TRUE(her.hexinaIsFollow);

    // Seen crawling under bed 2.
    const auto bedButtons = w.find("BedButtons");
    her.playerHidingUnderBed = true;
    her.hidingUnderBed2 = true;
    w.runFrames(1, kHexinaPursuitStep);
    EXPECT_EQ(w.targetName(), "BedTarget2");
    EXPECT_FALSE(her.seePlayer);

    const auto routinesBefore = w.engine.scheduler().count();
    ASSERT_TRUE(w.runUntil([&] { return her.timerBed > 0.0f; }, 5));
    EXPECT_LT(her.distanceWaypoint, 4.0f);
    EXPECT_EQ(w.agent().speed, 0.0f);
    // Not a step before her three seconds at the bed.
    ASSERT_TRUE(w.runUntil([&] { return her.timerBed > 2.95f; }, 4));
    EXPECT_FALSE(her.playerGetCaught);
    EXPECT_FALSE(her.hexinaLookUnderBed);
    ASSERT_TRUE(w.runUntil([&] { return her.hexinaLookUnderBed; }, 0.1));

    EXPECT_TRUE(her.playerGetCaught);
    EXPECT_EQ(her.timerBed, 0.0f);
    EXPECT_TRUE(w.clips().isPlaying("lookBed"));
    EXPECT_FALSE(bedButtons->activeSelf());
    EXPECT_TRUE(w.find("BedCam2")->get<bedEyes2>()->lookAtHexina);
    EXPECT_FALSE(w.find("BedCam3")->get<bedEyes3>()->lookAtHexina);
    EXPECT_EQ(w.sounds("bedCaught2"), 1);
    EXPECT_FALSE(her.soundPlaying);
    EXPECT_TRUE(w.him().hexinaGetPlayer);
    EXPECT_TRUE(w.him().playerGetCaught);
    EXPECT_FALSE(w.headMotor().enabled());

    // The day's end runs on "GameController": switching her off does not stop it.
    EXPECT_EQ(w.engine.scheduler().count(), routinesBefore + 1);
    w.hunter->setActive(false);
    w.runSeconds(1);
    EXPECT_EQ(w.engine.scheduler().count(), routinesBefore + 1);
    w.runSeconds(6);
    EXPECT_EQ(w.engine.scheduler().count(), routinesBefore);
    // This scene leaves the day's end itself unwired; its own tests run it whole.
    for (const auto& l : w.logs())
        if (l.find("error") != std::string::npos && l.find("playerCaughtUnderBed") == std::string::npos)
            ADD_FAILURE() << l;
}

TEST(HexinaUnderBed, TheLastBedFlagSetPicksTheBedAndOnlyOneCaptureSoundPlays) {
    HexinaWorld w({}, kSceneValues);
    auto& her = w.her();
    seeHimHide(w, {&EnemyAIHexina::hidingUnderBed2, &EnemyAIHexina::hidingUnderBed3});
    EXPECT_EQ(w.targetName(), "BedTarget3");
    ASSERT_TRUE(w.runUntil([&] { return her.hexinaLookUnderBed; }, 8));
    EXPECT_TRUE(w.find("BedCam2")->get<bedEyes2>()->lookAtHexina);
    EXPECT_TRUE(w.find("BedCam3")->get<bedEyes3>()->lookAtHexina);
    EXPECT_EQ(w.sounds("bedCaught2") + w.sounds("bedCaught3"), 1);
}

TEST(HexinaUnderBed, OutOfTheBedBeforeHerThreeSecondsHeIsNotCaught) {
    HexinaWorld w({}, kSceneValues);
    auto& her = w.her();
    seeHimHide(w, {&EnemyAIHexina::hidingUnderBed1});
    ASSERT_TRUE(w.runUntil([&] { return her.timerBed > 2.0f; }, 6));
    her.playerHidingUnderBed = false;
    her.hidingUnderBed1 = false;
    w.runSeconds(2);
    EXPECT_FALSE(her.hexinaLookUnderBed);
    EXPECT_FALSE(her.playerGetCaught);
    EXPECT_EQ(her.target, her.player);  // back after him
}

struct HexinaPursuitMarkerCase {
    std::vector<const char*> present;
    const char* target;
};

TEST(HexinaUnderBed, AMarkerHandoverAtTheCatchSendsHerToTheMarkerThatStays) {
    const HexinaPursuitMarkerCase cases[] = {
        {{"TempNavObjects(Clone)Old", "TempNavObjects(Clone)"}, "TempNavObjects(Clone)"},
        {{"TempNavObjects(Clone)Old"}, "hexinaNav1"},
        {{"TempNavObjects(Clone)"}, "BedTarget1"},
    };
    for (const auto& c : cases) {
        HexinaWorld w({}, kSceneValues);
        auto& her = w.her();
        seeHimHide(w, {&EnemyAIHexina::hidingUnderBed1});
        for (const char* name : c.present) w.engine.createObject(name);
        ASSERT_TRUE(w.runUntil([&] { return her.hexinaLookUnderBed; }, 8));
        EXPECT_EQ(w.targetName(), c.target) << c.present.size();
    }
}

// --- touch, stand aside, the capture turn ------------------------------------------------------

TEST(HexinaTouch, APlayerTouchingHerMakesHerTurnToHimUnlessHeHides) {
    HexinaWorld w(standing(), kSceneValues);
    auto& her = w.her();
    w.runFrames(2, kHexinaPursuitStep);
    // Beside her, at her right hand; his head at her own height, so that she turns without leaning.
    w.find("Player")->transform().setPosition(engine::Vec3(0.9f, 1, 0));
    w.find("Main Camera")->transform().setPosition(engine::Vec3(0.9f, 0, 0));
    const engine::Vec3 forwardBefore = w.hunter->transform().forward();
    w.runFrames(2, kHexinaPursuitStep);
    EXPECT_TRUE(her.playerNearHexina);
    EXPECT_TRUE(her.HexinaGonnaSmack);
    w.runSeconds(1);
    const engine::Vec3 toPlayer =
        engine::math::normalized(engine::Vec3(0.9f, 0, 0) - w.hunter->transform().position());
    EXPECT_GT(engine::math::angle(forwardBefore, toPlayer), 45.0f);
    EXPECT_LT(engine::math::angle(w.hunter->transform().forward() * engine::Vec3(1, 0, 1), toPlayer), 10.0f);

    her.playerHiding = true;
    w.runFrames(1, kHexinaPursuitStep);
    EXPECT_FALSE(her.playerNearHexina);
    EXPECT_FALSE(her.HexinaGonnaSmack);
    her.playerHiding = false;
    w.runFrames(1, kHexinaPursuitStep);
    EXPECT_TRUE(her.HexinaGonnaSmack);
    w.find("Player")->transform().setPosition(engine::Vec3(0, 1, -20));
    w.runFrames(2, kHexinaPursuitStep);
    EXPECT_FALSE(her.HexinaGonnaSmack);
    EXPECT_TRUE(her.playerNearHexina);  // until he is more than 6 m from her eye
    w.find("Main Camera")->transform().setPosition(engine::Vec3(0, 1.6f, -20));
    w.runFrames(1, kHexinaPursuitStep);
    EXPECT_FALSE(her.playerNearHexina);
}

TEST(HexinaStandAside, AnotherCatcherStopsHerChase) {
    using Flag = bool EnemyAIHexina::*;
    for (Flag flag : {Flag{&EnemyAIHexina::granpaGetPlayer}, Flag{&EnemyAIHexina::monsterGetPlayer},
                      Flag{&EnemyAIHexina::duskmaidGetPlayer}}) {
        HexinaWorld w({}, kSceneValues);
        auto& her = w.her();
        startChase(w);
        her.beforeHitTimer = 0.1f;
        her.attackingPlayer = true;
        her.*flag = true;
        w.runFrames(1, kHexinaPursuitStep);
        EXPECT_EQ(w.agent().speed, 0.0f);
        EXPECT_FALSE(her.hexinaIsFollow);
        EXPECT_FALSE(her.huntPlayer);
        EXPECT_FALSE(her.attackingPlayer);
        EXPECT_EQ(her.beforeHitTimer, 0.0f);
        EXPECT_TRUE(w.clips().isPlaying("idle"));
    }
}

TEST(HexinaCaptureTurn, WhileCaughtSheTurnsToHerTargetAtHerTurnRate) {
    HexinaWorld w(standing(), kSceneValues);
    auto& her = w.her();
    w.runFrames(2, kHexinaPursuitStep);
    her.playerGetCaught = true;
    her.target = w.find("hexinaNav16");  // off to her side
    const engine::Vec3 before = w.hunter->transform().forward();
    w.runFrames(1, kHexinaPursuitStep);
    // Her turn rate is 3 rad/s: 0.06 rad, some 3.4 degrees, in a step.
    EXPECT_NEAR(engine::math::angle(before, w.hunter->transform().forward()), 3.44f, 0.3f);
}

TEST(HexinaCaptureTurn, WithNoTargetTheRestOfTheStepStillRuns) {
    HexinaWorld w(standing(), kSceneValues);
    auto& her = w.her();
    w.runFrames(2, kHexinaPursuitStep);
    her.playerGetCaught = true;
    her.target = nullptr;
    her.hitByGun = true;
    w.runFrames(1, kHexinaPursuitStep);
    EXPECT_EQ(w.targetName(), "hexinaNav1");  // the fallback after the turn
    EXPECT_TRUE(her.ragdollSpawn);            // and the knock-out at the end of the step
    EXPECT_TRUE(noErrors(w));
}

TEST(HexinaGameOver, DisableHeadFollowStopsHerDecisionForGood) {
    HexinaWorld w({}, kSceneValues);
    auto& her = w.her();
    startChase(w);
    ASSERT_TRUE(w.headMotor().enabled());
    her.disableHeadFollow();
    EXPECT_FALSE(w.headMotor().enabled());
    EXPECT_TRUE(her.PlayerEscaped);
    EXPECT_TRUE(her.PlayerDead);
    her.target = w.find("hexinaNav2");
    w.headAhead(2.0f);
    w.runSeconds(1);
    EXPECT_EQ(w.targetName(), "hexinaNav2");  // no follow refresh
    EXPECT_FALSE(her.playerGetCaught);        // and no strike
    // The knock-out still comes through.
    her.hitByGun = true;
    w.runFrames(1, kHexinaPursuitStep);
    EXPECT_TRUE(her.ragdollSpawn);
}

TEST(HexinaGameOver, AFatalFallStandsHerStill) {
    HexinaWorld w({}, kSceneValues);
    auto& her = w.her();
    ASSERT_TRUE(w.runUntil([&] { return her.HexinaMoving; }, 1));
    her.playerFallDead();
    EXPECT_TRUE(her.playerGetCaught);
    EXPECT_EQ(w.agent().speed, 0.0f);
    w.runFrames(20, kHexinaPursuitStep);
    EXPECT_TRUE(w.clips().isPlaying("idle"));
}

}  // namespace
