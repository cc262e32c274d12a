// The old man's shotgun: the firing band and its aiming time, the clip, the shot's ray and what it
// hits, his pick-up of a gun lying in the house, his footsteps; and his sleep on the sofa.
#include <gtest/gtest.h>

#include "GranpaScene.h"
#include "engine/core/Api.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/hunters/GranpaFootstep.h"
#include "game/hunters/granpaKilledSleep.h"

namespace {

using engine::Vec3;
using granpa_test::firstFour;
using granpa_test::GranpaSetup;
using granpa_test::GranpaWorld;

// The player's camera `metres` straight ahead of his eye.
void cameraAt(GranpaWorld& w, float metres) {
    // The eye is read at the moment of the call. If he moves afterwards the distance is no longer
    // `metres`, so call this again after moving him.
    const Vec3 eye = w.find("GranpaEye")->transform().position();
    w.find("Main Camera")->transform().setPosition(eye + Vec3(0, 0, metres));
    // What he walks to lies level ahead of him, so his turn keeps him upright.
    w.find("PlayerSee")->transform().setPosition(Vec3(0, 0, metres));
}

// Follows and sees the player for `steps` steps.
void chase(GranpaWorld& w, int steps) {
    // Both flags are written before every step, so the brain cannot leave the chase between two of
    // them. Code that wants him to lose sight calls step() directly.
    for (int i = 0; i < steps; ++i) {
        w.him().hexinaIsFollow = true;
        w.him().seePlayer = true;
        w.step();
    }
}

// The firing band is open at both ends: with the default setup he aims only beyond 3.5 m and short
// of 12 m, so the two edge rows must not aim.
struct BandCase {
    const char* what;
    float metres;
    bool hidden;  // in a safe hiding volume
    bool aims;
};

TEST(GranpaFiring, AimsOnlyStrictlyInsideTheBandAtAPlayerInSight) {
    const BandCase cases[] = {
        {"at the far edge", 12.0f, false, false},
        {"at the strike distance", 3.5f, false, false},
        {"inside", 8.0f, false, true},
        {"inside, player safely hidden", 8.0f, true, false},
    };
    for (const auto& c : cases) {
        GranpaWorld w;
        w.step();
        // Five steps add up to 0.1 s, far below these 10 s. With a short aiming time he might fire
        // and reset the timer to zero, which would look as if he had not aimed.
        w.him().beforeShootTime = 10;
        cameraAt(w, c.metres);
        w.him().playerHidingNotTouch = c.hidden;
        chase(w, 5);
        // A timer above zero is the sign that he is aiming.
        EXPECT_EQ(w.him().beforeShootTimer > 0.0f, c.aims) << c.what;
    }
}

TEST(GranpaFiring, NoAimingWhileHeHasLostSight) {
    GranpaWorld w;
    w.step();
    w.him().beforeShootTime = 10;
    cameraAt(w, 8);
    chase(w, 5);
    ASSERT_GT(w.him().beforeShootTimer, 0.0f);
    w.him().seePlayer = false;
    w.step();
    // Losing sight throws the aiming time away rather than pausing it, so he must start over when
    // he sees the player again. In the same step timerSee starts to count.
    EXPECT_FLOAT_EQ(w.him().beforeShootTimer, 0.0f);
    EXPECT_GT(w.him().timerSee, 0.0f);
}

TEST(GranpaFiring, FiresStrictlyPastTheAimingTime) {
    GranpaWorld w;
    w.step();
    cameraAt(w, 8);
    chase(w, 1);
    // One more step brings the aiming time exactly to its end: not yet.
    w.him().beforeShootTime = w.him().beforeShootTimer + 0.02f;
    chase(w, 1);
    ASSERT_FLOAT_EQ(w.him().beforeShootTimer, w.him().beforeShootTime);
    EXPECT_FALSE(w.him().granpaWillShoot);
    EXPECT_FALSE(w.clips().isPlaying("shootGun"));
    chase(w, 1);
    EXPECT_TRUE(w.him().granpaWillShoot);
    EXPECT_TRUE(w.clips().isPlaying("shootGun"));
    EXPECT_FLOAT_EQ(w.him().beforeShootTimer, 0.0f);
    // He stands still for the shot, and the aiming time is back at zero for the next one.
    EXPECT_FLOAT_EQ(w.agent().speed, 0.0f);
    // The decision holds while the clip plays, and lets go once it is over.
    cameraAt(w, 20);
    w.step();
    EXPECT_TRUE(w.him().granpaWillShoot);
    w.step(100);
    EXPECT_FALSE(w.him().granpaWillShoot);
}

TEST(GranpaFiring, ASafelyHiddenPlayerKeepsTheDecisionStanding) {
    GranpaWorld w;
    w.step();
    cameraAt(w, 8);
    // Set by hand with no clip playing, so the hidden player is what keeps it. Once he is in the
    // open, the same decision is dropped in one step.
    w.him().granpaWillShoot = true;
    w.him().playerHidingNotTouch = true;
    chase(w, 3);
    EXPECT_TRUE(w.him().granpaWillShoot);
    w.him().playerHidingNotTouch = false;
    // The long aiming time stops him from making a new decision in the very step that should clear
    // the old one.
    w.him().beforeShootTime = 10;
    chase(w, 1);
    EXPECT_FALSE(w.him().granpaWillShoot);
}

// Speed changes how long the 1.5 s clip holds him: about 2.14 s at 0.7 and 1.25 s at 1.2.
TEST(GranpaFiring, TheClipSpeedByDifficulty) {
    const std::pair<int, float> cases[] = {{0, 0.7f}, {1, 0.8f}, {2, 1.0f}, {3, 1.2f}, {4, 1.0f}};
    for (const auto& [difficulty, speed] : cases) {
        GranpaWorld w({}, {{"DifficultyData", difficulty}});
        w.step();
        // With a limit of zero the first 0.02 s step is already past it. This has to come after
        // the first step, because the start-up writes the aiming time for difficulties 0 to 3.
        w.him().beforeShootTime = 0.0f;
        cameraAt(w, 8);
        chase(w, 1);
        ASSERT_TRUE(w.clips().isPlaying("shootGun")) << difficulty;
        EXPECT_FLOAT_EQ(w.clips().state("shootGun").speed, speed) << difficulty;
    }
}

// Without the gun even the timer stays at zero, so an aiming time of zero cannot let a shot
// through.
TEST(GranpaFiring, WithoutAGunThereIsNoFiringStage) {
    GranpaWorld w;
    w.step();
    w.manager().granpaHoldWeapon = false;
    w.him().beforeShootTime = 0.0f;
    cameraAt(w, 8);
    chase(w, 3);
    EXPECT_FALSE(w.him().granpaWillShoot);
    EXPECT_FLOAT_EQ(w.him().beforeShootTimer, 0.0f);
}

// Guards against keeping the first manager for good. The old controller still says he is armed, so
// a brain that went on asking it would aim again.
TEST(GranpaFiring, HisGunIsReadFromTheControllerHeNamesNow) {
    GranpaWorld w;
    w.step();
    w.him().beforeShootTime = 0.0f;
    cameraAt(w, 8);
    chase(w, 1);  // armed: his controller's manager asked every frame
    ASSERT_TRUE(w.him().granpaWillShoot);
    auto other = w.engine.createObject("OtherController");
    auto unarmed = other->add<granpaRestartReal>();
    // Switched off, so the second manager does not run a game of its own and serves only as the
    // holder of its flag.
    unarmed->setEnabled(false);
    unarmed->granpaHoldWeapon = false;
    w.him().gameController = other;
    // Clears what the first shot left, so the checks below see only what the new controller
    // allows.
    w.him().granpaWillShoot = false;
    w.him().beforeShootTimer = 0.0f;
    chase(w, 3);
    EXPECT_FALSE(w.him().granpaWillShoot);
    EXPECT_FLOAT_EQ(w.him().beforeShootTimer, 0.0f);
}

// The shot: the player stands 20 m behind him (his model faces away) unless a case moves him.
struct Shot : ::testing::Test {
    GranpaWorld w;
    void SetUp() override { w.step(); }
    // Writes the accuracy directly in place of the drawn one: 0 is exact, and anything else here
    // counts as spread. Twelve steps, 0.24 s, let the shot run to its result.
    void fire(float inaccuracy) {
        w.model().Inaccuracy = inaccuracy;
        w.model().granpaShoot();
        w.runFrames(12, 0.02f);
    }
    // Body and camera move together, since moving one alone would put the player in two places for
    // the distance and the ray. Take a step afterwards so that the brain measures the distance
    // again.
    void playerAt(float z) {
        w.find("Player")->transform().setPosition(Vec3(0, 1, z));
        w.find("Main Camera")->transform().setPosition(Vec3(0, 1.6f, z));
    }
};

TEST_F(Shot, AnExactShotOnThePlayerIsACaptureForBothHunters) {
    fire(0.0f);
    EXPECT_TRUE(w.find("Player")->get<playerCaught>()->playerIsShot);
    EXPECT_TRUE(w.her().granpaGetPlayer);
    EXPECT_TRUE(w.him().playerGetCaught);
    // False here means the shot is over: the flag stays true as long as nothing has been hit, as
    // the miss below shows.
    EXPECT_FALSE(w.model().bulletHit);
    EXPECT_TRUE(w.find("MuzzleFlash")->activeSelf());
    EXPECT_TRUE(w.find("MuzzleSmoke(Clone)"));
    EXPECT_TRUE(w.find("ShotImpact(Clone)"));
    // Its copies are gone after 2 s.
    w.runFrames(100, 0.02f);
    EXPECT_FALSE(w.find("MuzzleSmoke(Clone)"));
    EXPECT_FALSE(w.find("ShotImpact(Clone)"));
}

// With spread the ray follows his model, which faces +z, while the player stands at z -20. The
// same position is a hit when the shot is exact.
TEST_F(Shot, ASpreadShotGoesWhereHisModelFaces) {
    fire(0.3f);
    EXPECT_FALSE(w.find("Player")->get<playerCaught>()->playerIsShot);
}

TEST_F(Shot, CloseUpEvenASpreadShotIsExact) {
    playerAt(-5);
    // Without this step his distance would still be the 20 m of before, and the shot would be
    // treated as a far one.
    w.step();
    ASSERT_LT(w.him().distance, 8.0f);
    fire(0.3f);
    EXPECT_TRUE(w.find("Player")->get<playerCaught>()->playerIsShot);
}

TEST_F(Shot, OnTheOldWomanItKnocksHerOut) {
    // At z -10 she stands between him and the player at z -20, so the ray meets her first and the
    // player is spared.
    w.find("Hexina")->transform().setPosition(Vec3(0, 0, -10));
    fire(0.0f);
    EXPECT_TRUE(w.her().hitByGun);
    EXPECT_FALSE(w.find("Player")->get<playerCaught>()->playerIsShot);
}

TEST_F(Shot, AMissStaysInFlightAndIsCastAgain) {
    // Half a metre cannot reach the player at 20 m. The longer range set afterwards lets the next
    // step hit without a second granpaShoot(), which proves that the unfinished shot is cast
    // again.
    w.model().weaponRange = 0.5f;
    fire(0.0f);
    EXPECT_TRUE(w.model().bulletHit);
    EXPECT_FALSE(w.find("ShotImpact(Clone)"));
    w.model().weaponRange = 50.0f;
    w.step();
    EXPECT_FALSE(w.model().bulletHit);
    EXPECT_TRUE(w.find("Player")->get<playerCaught>()->playerIsShot);
}

// Unseen in practice, or left out when only the old woman plays, he fires but takes nobody.
TEST(GranpaShotOutOfPlay, AnExactShotOnThePlayerTakesNobody) {
    // Each row alone takes him out of play: the first by difficulty 4, the second by the option.
    // Neither setting is combined with the other.
    const std::pair<const char*, int> settings[] = {{"DifficultyData", 4}, {"hexinagrampsboth", 1}};
    for (const auto& [key, value] : settings) {
        GranpaWorld w({}, {{key, value}});
        w.step();
        w.model().Inaccuracy = 0.0f;
        w.model().granpaShoot();
        w.runFrames(12, 0.02f);
        EXPECT_FALSE(w.find("Player")->get<playerCaught>()->playerIsShot) << key;
        EXPECT_FALSE(w.her().granpaGetPlayer) << key;
        EXPECT_FALSE(w.him().playerGetCaught) << key;
        // The shot is over all the same.
        EXPECT_FALSE(w.model().bulletHit) << key;
    }
}

// Nor, with the old woman in his line, does he knock her out.
TEST(GranpaShotOutOfPlay, AnExactShotOnTheOldWomanKnocksNobodyOut) {
    const std::pair<const char*, int> settings[] = {{"DifficultyData", 4}, {"hexinagrampsboth", 1}};
    for (const auto& [key, value] : settings) {
        GranpaWorld w({}, {{key, value}});
        // Here she is moved before the first step. The line is the same as in the test where she
        // is knocked out, so the difference comes from the setting.
        w.find("Hexina")->transform().setPosition(Vec3(0, 0, -10));
        w.step();
        w.model().Inaccuracy = 0.0f;
        w.model().granpaShoot();
        w.runFrames(12, 0.02f);
        EXPECT_FALSE(w.her().hitByGun) << key;
        EXPECT_FALSE(w.model().bulletHit) << key;
    }
}

// The accuracy is drawn between the two bounds, and with both at 0 for difficulty 4 the draw can
// only be an exact shot. One draw per difficulty is checked, so the bounds themselves are compared
// as well.
TEST(GranpaAccuracy, BoundsByDifficulty) {
    const std::tuple<int, float, float> cases[] = {
        {0, -0.1f, 0.4f}, {1, -0.5f, 0.4f}, {2, -0.9f, 0.3f}, {3, -1.2f, 0.2f}, {4, 0.0f, 0.0f}};
    for (const auto& [difficulty, lo, hi] : cases) {
        GranpaWorld w({}, {{"DifficultyData", difficulty}});
        w.step();
        EXPECT_FLOAT_EQ(w.model().hitAccMin, lo) << difficulty;
        EXPECT_FLOAT_EQ(w.model().hitAccMax, hi) << difficulty;
        EXPECT_GE(w.model().Inaccuracy, lo);
        EXPECT_LE(w.model().Inaccuracy, hi);
    }
}

// step() is called by hand, as the walking clip would do it. Gravel replaces the normal sounds
// through walkGrus, and out of play the call makes no sound at all.
TEST(GranpaSteps, ByGroundSilentOutOfPlayAndAnEmptyListLoggedOnce) {
    {
        GranpaWorld w;
        w.step();
        w.model().step();
        EXPECT_EQ(w.sounds("step1"), 1);
        w.model().walkGrus = true;
        w.model().step();
        EXPECT_EQ(w.sounds("grus1"), 1);
    }
    for (const auto& [key, value] : {std::pair{"DifficultyData", 4}, std::pair{"hexinagrampsboth", 1}}) {
        GranpaWorld w({}, {{key, value}});
        w.step();
        w.model().step();
        EXPECT_EQ(w.sounds("step1"), 0) << key;
    }
    // Two steps with an empty list must give one log line, since a line for every footfall would
    // fill the log.
    GranpaSetup setup;
    setup.footsteps = {};
    GranpaWorld w(setup);
    w.step();
    w.model().step();
    w.model().step();
    int lines = 0;
    for (const auto& l : w.logs())
        if (l.find("no footstep clips") != std::string::npos) ++lines;
    EXPECT_EQ(lines, 1);
}

// The model passes these calls on to the brain: the lock is the brain's noRotate, set here from
// the clip's side.
TEST(GranpaSteps, TheTurnLockEvents) {
    GranpaWorld w;
    w.step();
    w.model().granpaNoRotate();
    EXPECT_TRUE(w.him().noRotate);
    w.model().granpaRotate();
    EXPECT_FALSE(w.him().noRotate);
}

// A gun lying where he walks.
void dropGunOnHim(GranpaWorld& w) {
    auto gun = w.engine.createObject("LyingShotgun");
    gun->tag = "shotgun";
    // The centre of his trigger sphere while he stands at the origin, so the two overlap from the
    // start.
    gun->transform().setPosition(Vec3(0, 1, 0));
    gun->add<engine::BoxCollider>();
    // Kinematic, so gravity does not carry it off before the contact is noticed.
    gun->add<engine::Rigidbody>()->isKinematic = true;
}

TEST(GranpaPickUp, HeTakesUpAGunHeWalksInto) {
    GranpaWorld w;
    w.step();
    // Both the manager's flag and the gun in his hand are taken away, because the pick-up has to
    // restore the two of them and remove the one on the floor.
    w.manager().granpaHoldWeapon = false;
    w.find("GranpaShotgun")->setActive(false);
    dropGunOnHim(w);
    w.step(3);
    EXPECT_TRUE(w.manager().granpaHoldWeapon);
    EXPECT_TRUE(w.find("GranpaShotgun"));
    EXPECT_FALSE(w.find("LyingShotgun"));
}

TEST(GranpaPickUp, NotInPracticeNorHiddenNorStunned) {
    // A row with an empty key changes no setting and stuns him instead, so the three rows are
    // difficulty 4, the option, and the stun.
    const std::pair<const char*, int> settings[] = {{"DifficultyData", 4}, {"hexinagrampsboth", 1}, {"", 0}};
    for (const auto& [key, value] : settings) {
        GranpaWorld w({}, key[0] ? std::vector<std::pair<const char*, int>>{{key, value}}
                                 : std::vector<std::pair<const char*, int>>{});
        w.step();
        w.manager().granpaHoldWeapon = false;
        if (!key[0]) w.him().getStunned = true;
        dropGunOnHim(w);
        w.step(3);
        EXPECT_FALSE(w.manager().granpaHoldWeapon) << key;
        EXPECT_TRUE(w.find("LyingShotgun")) << key;
    }
}

// The new tag marks the gun in his hand as one that can be taken. The firing decision is set by
// hand first, so its end is the work of the stun.
TEST(GranpaStun, LeavesHisGunForTheTakingAndEndsHisFiring) {
    GranpaWorld w;
    w.step();
    w.him().granpaWillShoot = true;
    w.him().getStunned = true;
    w.step();
    EXPECT_EQ(w.find("GranpaShotgun")->tag, "shotgungranpa");
    EXPECT_FALSE(w.him().granpaWillShoot);
    EXPECT_TRUE(w.him().granpaIsStunned);
    EXPECT_TRUE(w.clips().isPlaying("Stunned"));
}

// --- sleep -----------------------------------------------------------------------------------

GranpaSetup onTheSofa() {
    GranpaSetup setup;
    setup.number = 17;
    setup.start = setup.waypoints[8];
    return setup;
}

// Lying down swaps two figures: his own body goes out of view and the sleeping one appears, with
// its snoring, its signs and the gun beside it.
TEST(GranpaSleep, HeLiesDownAtTheSofaAndSnores) {
    GranpaWorld w(onTheSofa());
    w.step(2);
    EXPECT_TRUE(w.him().granpaSleeping);
    EXPECT_TRUE(w.find("SleepingGranpa"));
    EXPECT_FALSE(w.find("GranpaBody"));
    EXPECT_TRUE(w.find("Snore"));
    EXPECT_TRUE(w.find("Zzz"));
    EXPECT_TRUE(w.find("SofaShotgun"));
}

TEST(GranpaSleep, InPracticeTheSofaSendsHimOn) {
    GranpaWorld w(onTheSofa(), {{"DifficultyData", 4}});
    w.step(2);
    EXPECT_FALSE(w.him().granpaSleeping);
    EXPECT_TRUE(firstFour(w.targetName()));
}

TEST(GranpaSleep, HeWakesWhenHisTimeRunsOut) {
    GranpaSetup setup = onTheSofa();
    // Ten steps of 0.02 s, so the 12 below run past the end while the first two do not.
    setup.sleepingTime = 0.2f;
    GranpaWorld w(setup);
    w.step(2);
    ASSERT_TRUE(w.him().granpaSleeping);
    w.step(12);
    EXPECT_FALSE(w.him().granpaSleeping);
    EXPECT_TRUE(w.find("GranpaBody"));
    EXPECT_FALSE(w.find("SleepingGranpa"));
}

// set changes the world after he has fallen asleep, and wakes says whether a single step must then
// get him up.
struct WakeCase {
    const char* what;
    std::function<void(GranpaWorld&)> set;
    bool wakes;
};

// Each cause is tried by itself in a new world, so none can hide behind another. The teddy is the
// one cause tried against a stun, which holds him asleep.
TEST(GranpaSleep, EarlyWake) {
    const WakeCase cases[] = {
        {"he has the player", [](GranpaWorld& w) { w.him().playerGetCaught = true; }, true},
        {"she has the player", [](GranpaWorld& w) { w.him().hexinaGetPlayer = true; }, true},
        {"the player is caught",
         [](GranpaWorld& w) { w.find("Player")->get<FPSControllerNEW>()->playerCaught = true; }, true},
        {"the monster has him", [](GranpaWorld& w) { w.him().monsterGetPlayer = true; }, true},
        {"the ghost has him", [](GranpaWorld& w) { w.him().duskmaidGetPlayer = true; }, true},
        {"the player escaped", [](GranpaWorld& w) { w.him().PlayerEscaped = true; }, true},
        {"the player died", [](GranpaWorld& w) { w.him().PlayerDead = true; }, true},
        {"the teddy", [](GranpaWorld& w) { w.him().playerHaveTeddy = true; }, true},
        {"nothing", [](GranpaWorld&) {}, false},
        {"the teddy, stunned",
         [](GranpaWorld& w) {
             w.him().playerHaveTeddy = true;
             w.him().getStunned = true;
         },
         false},
    };
    for (const auto& c : cases) {
        GranpaWorld w(onTheSofa());
        w.step(2);
        ASSERT_TRUE(w.him().granpaSleeping);
        c.set(w);
        w.step();
        EXPECT_EQ(!w.him().granpaSleeping, c.wakes) << c.what;
        // The body must agree with the flag, or he would be awake and unseen, or visible in two
        // places.
        EXPECT_EQ(bool(w.find("GranpaBody")), c.wakes) << c.what;
    }
}

TEST(GranpaSleep, ANoiseHeardAsleepIsForgotten) {
    GranpaWorld w(onTheSofa());
    w.step(2);
    ASSERT_TRUE(w.him().granpaSleeping);
    // Far from the sofa at (8, 0, 8), so going after the noise would show as a change of target.
    w.engine.createObject("HexinaGranpaHearObj(Clone)")->transform().setPosition(Vec3(-8, 0, -8));
    w.him().hexinaHearObject = true;
    w.step(5);
    EXPECT_EQ(w.targetName(), "granpaNav9");
    // Ends his sleep at once instead of waiting out the 30 s. Waking clears the noise and then
    // draws one of the first four waypoints, so he does not set off for a sound from his sleep.
    w.him().Sleepingtimer = 0.0f;
    w.step();
    EXPECT_FALSE(w.him().hexinaHearObject);
    EXPECT_TRUE(firstFour(w.targetName())) << w.targetName();
}

// Difficulty 1 shows its own message, while 5 lies outside the table and shows none. The knock-out
// on GameController and the flag on his brain are both needed, as each handles its part.
TEST(GranpaSleep, AShotOnTheSleeper) {
    for (const auto& [difficulty, message] : {std::pair{1, "NormalText"}, std::pair{5, ""}}) {
        GranpaWorld w(onTheSofa(), {{"DifficultyData", difficulty}});
        w.step(2);
        ASSERT_TRUE(w.him().granpaSleeping);
        w.find("GameController")->get<granpaKilledSleep>()->granpaHitByGun();
        w.him().hitByGun = true;
        w.step(2);
        // One copy shows that the two parts of the knock-out do not each leave a body behind.
        EXPECT_EQ(w.engine.findAllWithTag("ragdoll").size(), 1u) << difficulty;
        EXPECT_FALSE(w.find("SleepingGranpa"));
        // He still counts as asleep, but his brain is switched off, so no timer or early wake can
        // bring him back. The manager's 10 s wait keeps a respawn out of these two steps.
        EXPECT_TRUE(w.him().granpaSleeping);
        EXPECT_FALSE(w.him().enabled());
        for (const char* m : {"EasyText", "NormalText", "HardText", "ExtremeText"})
            EXPECT_EQ(bool(w.find(m)), std::string(m) == message) << difficulty << " " << m;
    }
}

// With the flag already cleared, the brain has to notice the sleeping figure that is still shown.
// If waking hung on the flag alone, the figure would stay on the sofa and his body stay hidden.
TEST(GranpaSleep, AResetThatClearsHisSleepGetsHimUpFromTheSofa) {
    GranpaWorld w(onTheSofa());
    w.step(2);
    ASSERT_TRUE(w.find("SleepingGranpa"));
    // The day end clears the flag only.
    w.him().granpaSleeping = false;
    w.him().playerGetCaught = true;
    w.step();
    EXPECT_FALSE(w.find("SleepingGranpa"));
    EXPECT_TRUE(w.find("GranpaBody"));
}

}  // namespace

namespace {

// With PlayerSee at (6, 0, 6) he has 45 degrees to turn, so three steps give a clear change. The
// turn is measured from after the shot began, and an angle below 0.001 counts as none.
TEST(GranpaFiring, HeTurnsToThePlayerWhileHeFiresUnlessTheClipLocksTheTurn) {
    for (const bool locked : {false, true}) {
        GranpaWorld w;
        w.step();
        w.him().beforeShootTime = 0.0f;
        cameraAt(w, 8);
        // He walks to a point off to his side, so a turn shows.
        w.find("PlayerSee")->transform().setPosition(Vec3(6, 0, 6));
        chase(w, 1);
        ASSERT_TRUE(w.clips().isPlaying("shootGun"));
        // Set after the clip has started, as the clip's own event would do through
        // granpaNoRotate().
        w.him().noRotate = locked;
        const engine::Quat before = w.hunter->transform().rotation();
        chase(w, 3);
        EXPECT_EQ(engine::math::angle(w.hunter->transform().rotation(), before) < 1e-3f, locked) << locked;
    }
}

}  // namespace
