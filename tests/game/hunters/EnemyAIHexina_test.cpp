// The old woman's start-up, her patrol between waypoints and the watchdogs that re-target her.
#include <gtest/gtest.h>

#include <cmath>

#include "HunterScene.h"
#include "engine/animation/Animation.h"
#include "engine/animation/LookAtMotor.h"
#include "engine/core/Time.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "game/hunters/EnemyAIHexina.h"
#include "game/hunters/HexinaFootstep.h"
#include "game/player/playerCrawl.h"
#include "support/Fixture.h"

using hunters_test::HexinaWorld;
using hunters_test::HunterSetup;
using hunters_test::noErrors;

namespace {

// --- start-up -------------------------------------------------------------------------------

TEST(HexinaStartUp, FindsHerWaypointsAndPlayerAndSwitchesTheHeadMotorOff) {
    HexinaWorld w;
    // One frame is enough for her start-up, which does the lookups checked below; before it the
    // waypoints need not be set.
    w.runFrames(1);
    auto& her = w.her();
    for (int k = 1; k <= 16; ++k) {
        ASSERT_TRUE(her.waypoint(k)) << k;
        EXPECT_EQ(her.waypoint(k)->name, "hexinaNav" + std::to_string(k));
    }
    EXPECT_EQ(her.player->name, "Player");
    EXPECT_EQ(her.playerPos->name, "Main Camera");
    EXPECT_TRUE(her.navComponent);
    auto motor = w.find("HexinaHead")->get<engine::LookAtMotor>();
    EXPECT_FALSE(motor->enabled());
    // The motor gets the camera as its target even though it is off, so switching it on later
    // needs no further set-up.
    EXPECT_EQ(motor->target, her.playerPos);
    EXPECT_FLOAT_EQ(w.agent().speed, 3.0f);
    // The clip speed expected here is half the walking speed, 3.0 to 1.5. The follow table further
    // down keeps the same ratio in its rows.
    EXPECT_FLOAT_EQ(her.walkAnimSpeed, 1.5f);
    // Her enable hook runs newNav before the start-up; that must pass quietly.
    EXPECT_TRUE(noErrors(w));
}

// One row pairs the number the scene gives her with the name of the waypoint she must head for
// after her first frame.
struct FirstDestinationCase {
    float number;
    const char* target;
};

// Two neighbouring numbers share a waypoint: 13 and 14 both give 7, 3 gives 2 and 32 gives 16,
// which is half the number rounded up.
TEST(HexinaStartUp, SceneNumberPicksTheFirstDestination) {
    const FirstDestinationCase cases[] = {
        {13, "hexinaNav7"},
        {14, "hexinaNav7"},
        {3, "hexinaNav2"},
        {32, "hexinaNav16"},
        // Outside 1 to 32 the scene's nav7 stays her goal.
        {0, "hexinaNav9"},
        {40, "hexinaNav9"},
    };
    for (const auto& c : cases) {
        HunterSetup setup;
        setup.number = c.number;
        // Wiring nav7 to another waypoint separates the two sources of her first goal. Rows 13 and
        // 14 must still end at hexinaNav7, while the numbers out of range must end at hexinaNav9,
        // the goal the scene wired.
        setup.nav7 = "@hexinaNav9";
        setup.walkSpeed = 0;  // she stays put, so the first goal is still hers after the step
        HexinaWorld w(setup);
        w.runFrames(1);
        EXPECT_EQ(w.targetName(), c.target) << "number " << c.number;
    }
}

// The settings are stored key and value pairs; the other members are what she and her agent must
// hold after start-up.
struct FollowTableCase {
    std::vector<std::pair<const char*, int>> settings;
    float followSpeed, animFollowSpeed, howLongFollow;
    bool avoidance;
};

// Difficulty is applied first and the hunter option on top. Difficulty 3 alone gives speed 8.5 and
// time 12; with option 2 the speed becomes 4 but the time stays 12. Option 1 only turns avoidance
// off. Difficulty 4 keeps the scene's time of 99, and the unknown 9 keeps all the scene values.
TEST(HexinaStartUp, DifficultyAndHunterOptionSetTheFollowValues) {
    // Scene values: follow speed 7, clip speed 3.5, follow time 99.
    const FollowTableCase cases[] = {
        {{}, 2.5f, 1.25f, 6, true},
        {{{"DifficultyData", 0}}, 2.5f, 1.25f, 6, true},
        {{{"DifficultyData", 1}}, 3.8f, 1.9f, 8, true},
        {{{"DifficultyData", 2}}, 5, 2.5f, 10, true},
        {{{"DifficultyData", 3}}, 8.5f, 4.25f, 12, true},
        {{{"DifficultyData", 4}}, 4, 2, 99, false},
        {{{"DifficultyData", 9}}, 7, 3.5f, 99, true},
        {{{"DifficultyData", 3}, {"hexinagrampsboth", 2}}, 4, 2, 12, false},
        {{{"DifficultyData", 1}, {"hexinagrampsboth", 1}}, 3.8f, 1.9f, 8, false},
        {{{"DifficultyData", 1}, {"hexinagrampsboth", 0}}, 3.8f, 1.9f, 8, true},
    };
    for (const auto& c : cases) {
        // The settings go in with the world, because start-up reads them in the first frame and a
        // later change would not reach these fields.
        HexinaWorld w({}, c.settings);
        w.runFrames(1);
        const std::string row = c.settings.empty() ? "no settings" : std::to_string(c.settings[0].second);
        EXPECT_FLOAT_EQ(w.her().hexinasFollowSpeed, c.followSpeed) << row;
        EXPECT_FLOAT_EQ(w.her().hexinasAnimFollowSpeed, c.animFollowSpeed) << row;
        EXPECT_FLOAT_EQ(w.her().howLongFollow, c.howLongFollow) << row;
        EXPECT_EQ(w.agent().obstacleAvoidance, c.avoidance) << row;
    }
}

// --- the patrol -----------------------------------------------------------------------------

TEST(HexinaPatrol, WalksToHerWaypointWaitsAndDrawsTheNext) {
    HexinaWorld w;  // number 5: waypoint 3
    auto& her = w.her();
    w.runFrames(5);
    EXPECT_EQ(w.targetName(), "hexinaNav3");
    // The second argument is a limit: the call gives up and returns false if the condition has not
    // come true by then.
    EXPECT_TRUE(w.runUntil([&] { return her.HexinaMoving; }, 1));
    EXPECT_TRUE(w.find("HexinaModel")->get<engine::Animation>()->isPlaying("Walk"));

    // Start-up leaves her "waiting" until her first arrival ends that trip.
    her.waypointStop = false;
    ASSERT_TRUE(w.runUntil([&] { return her.waypointStop; }, 15));
    const auto nav3 = w.find("hexinaNav3")->transform().position();
    // The agent halts short of its goal, so arrival is checked as a radius and not as an equal
    // position.
    EXPECT_LT(engine::math::distance(w.hunter->transform().position(), nav3), 2.5f);
    // On the patrol the two flags trade places: arrival sets waypointStop and clears
    // waypointStart, and the next draw does the reverse. Only start-up leaves both set.
    EXPECT_FALSE(her.waypointStart);

    // She stands there for her wait.
    w.runSeconds(5);
    // Five seconds is half of her wait, so neither the goal nor the flag may have changed yet.
    EXPECT_TRUE(her.waypointStop);
    EXPECT_EQ(w.targetName(), "hexinaNav3");
    EXPECT_FALSE(her.HexinaMoving);
    EXPECT_TRUE(w.find("HexinaModel")->get<engine::Animation>()->isPlaying("idle"));

    // At 10 s a number is drawn and she sets out for its waypoint.
    ASSERT_TRUE(w.runUntil([&] { return !her.waypointStop; }, 6));
    EXPECT_TRUE(her.waypointStart);
    // The draw is random, so the test checks its range and then that target and number agree, not
    // one particular result.
    EXPECT_GE(her.number, 1.0f);
    EXPECT_LE(her.number, 32.0f);
    EXPECT_EQ(her.target, her.waypoint(game::lotteryWaypoint(her.number, 16)));
    EXPECT_FLOAT_EQ(w.agent().stoppingDistance, 2.0f);
}

// Waypoints 1 and 7 are points she passes through: arriving there draws the next number at once
// instead of starting the ten second wait. The draw begins above the point's own pair, so from
// waypoint 1 (numbers 1 and 2) it starts at 3, and from waypoint 7 (13 and 14) at 15.
TEST(HexinaPatrol, PassThroughWaypointsDrawOnlyTheirRanges) {
    struct Case {
        float number;
        int lowest;  // smallest number the arrival may draw
    };
    for (const Case c : {Case{1, 3}, Case{13, 15}}) {
        // A single draw could meet the lower bound by luck, so both cases are repeated over eight
        // seeds.
        for (uint64_t seed = 1; seed <= 8; ++seed) {
            HunterSetup setup;
            setup.number = c.number;
            // The pass-through point is right where she stands.
            const int k = game::lotteryWaypoint(c.number, 16);
            // The array counts from 0 and the waypoints from 1: number 13 gives k = 7, which is
            // stored at index 6.
            setup.waypoints[k - 1] = engine::Vec3(0.5f, 0, 0);
            HexinaWorld w(setup, {}, seed);
            auto& her = w.her();
            const std::string pass = "hexinaNav" + std::to_string(k);
            w.runFrames(1, 0.02f);  // her start-up sets her first goal
            // The limit is far below the ten second wait, so a goal that changes in time proves
            // that she did not wait here.
            ASSERT_TRUE(w.runUntil([&] { return w.targetName() != pass; }, 2)) << pass;
            EXPECT_GE(her.number, static_cast<float>(c.lowest)) << pass << " seed " << seed;
            EXPECT_LE(her.number, 32.0f);
            EXPECT_EQ(her.target, her.waypoint(game::lotteryWaypoint(her.number, 16)));
            EXPECT_FALSE(her.hexinaHearObject);
        }
    }
}

// The timer is set close to its limit instead of running 40 s. Three steps of 0.02 take 39.9 to
// 39.96, which must not fire; five more would reach 40.06, so the limit is crossed on the way and
// the timer starts again from zero.
TEST(HexinaPatrol, StandStillRetargetFiresOnlyAfterFortySeconds) {
    HunterSetup setup;
    setup.walkSpeed = 0;  // she cannot move
    HexinaWorld w(setup);
    auto& her = w.her();
    w.runFrames(3, 0.02f);
    EXPECT_FALSE(her.HexinaMoving);
    EXPECT_GT(her.safeTimerStandStill, 0.0f);

    her.safeTimerStandStill = 39.9f;
    w.runFrames(3, 0.02f);
    EXPECT_GT(her.safeTimerStandStill, 39.9f);
    EXPECT_LE(her.safeTimerStandStill, 40.0f);
    w.runFrames(5, 0.02f);
    EXPECT_LT(her.safeTimerStandStill, 1.0f);
    // Target and number must agree after the re-target, which shows that a full draw took place
    // and not just a timer reset.
    EXPECT_EQ(her.target, her.waypoint(game::lotteryWaypoint(her.number, 16)));
}

TEST(HexinaPatrol, StandStillRetargetIsOffInPracticeAndWhenOnlyTheOldManPlays) {
    const std::vector<std::pair<const char*, int>> cases[] = {
        {{"DifficultyData", 4}}, {{"hexinagrampsboth", 2}}, {{"DifficultyData", 1}}};
    // Entries match the cases by index. The last one is the control: under an ordinary difficulty
    // the same standing second does count.
    const bool counts[] = {false, false, true};
    for (size_t i = 0; i < std::size(cases); ++i) {
        HunterSetup setup;
        setup.walkSpeed = 0;
        HexinaWorld w(setup, cases[i]);
        w.runSeconds(1);
        // After one second a running timer is near 1 and a switched-off one is still at its start,
        // so 0.5 separates the two.
        EXPECT_EQ(w.her().safeTimerStandStill > 0.5f, counts[i]) << i;
    }
}

TEST(HexinaPatrol, SafeRetargetFiresAtFortyStandingAndEightyWalking) {
    {
        HunterSetup setup;
        setup.walkSpeed = 0;
        HexinaWorld w(setup);
        auto& her = w.her();
        w.runFrames(3, 0.02f);
        her.safeTimer = 39.9f;
        her.hexinaHearObject = true;
        her.resetSafeTimer = true;      // she turned to this noise long ago
        her.hexinasFollowSpeed = 0.0f;  // and it must not set her walking
        w.runFrames(10, 0.02f);
        EXPECT_LT(her.safeTimer, 1.0f);
        EXPECT_FALSE(her.hexinaHearObject);  // a pending noise is forgotten
        EXPECT_EQ(her.target, her.waypoint(game::lotteryWaypoint(her.number, 16)));
    }
    {
        HunterSetup setup;
        setup.walkSpeed = 1;
        setup.number = 31;  // waypoint 16, far off
        // Waypoint 16 is about 35 m away and she walks at speed 1, so she cannot arrive during the
        // checks. An arrival would stop her and bring the limit for standing into play.
        setup.waypoints[15] = engine::Vec3(25, 0, 25);
        HexinaWorld w(setup);
        auto& her = w.her();
        ASSERT_TRUE(w.runUntil([&] { return her.HexinaMoving; }, 2));
        her.safeTimer = 45.0f;
        w.runSeconds(0.5);
        EXPECT_GT(her.safeTimer, 45.0f);  // walking, 40 is not enough
        her.safeTimer = 79.9f;
        w.runFrames(10, 0.02f);
        EXPECT_LT(her.safeTimer, 1.0f);
    }
}

// A finished wait draws a new number even while a noise is pending, but the goal follows that
// number only once she has stood for more than 15 s. Until then the noise marker stays her target.
TEST(HexinaPatrol, APendingNoiseKeepsItsMarkerUntilSheHasStoodFifteenSeconds) {
    HunterSetup setup;
    setup.walkSpeed = 0;
    HexinaWorld w(setup);
    auto& her = w.her();
    w.runFrames(3, 0.02f);
    // An existing waypoint object serves as the noise marker, since only its identity as her
    // target matters here.
    auto marker = w.find("hexinaNav16");
    her.target = marker;
    her.hexinaHearObject = true;
    her.hexinasFollowSpeed = 0.0f;  // she stands, noise or not
    her.number = 5;
    her.waypointStop = true;
    // One step of 0.02 takes 9.99 past the ten second wait, so the draw comes within the three
    // frames below.
    her.timer = 9.99f;
    w.runFrames(3, 0.02f);
    EXPECT_FALSE(her.waypointStop);  // the wait ended and a number was drawn
    EXPECT_EQ(her.target, marker);   // but the noise keeps her goal
    EXPECT_TRUE(her.hexinaHearObject);

    // Sixteen is past the 15 s limit, so the same end of the wait now drops the noise and takes
    // the waypoint of the drawn number.
    her.safeTimerStandStill = 16.0f;
    her.waypointStop = true;
    her.timer = 9.99f;
    w.runFrames(3, 0.02f);
    EXPECT_FALSE(her.hexinaHearObject);
    EXPECT_EQ(her.target, her.waypoint(game::lotteryWaypoint(her.number, 16)));
}

// newNav is called directly, with no frame between the call and the check, so her other logic
// cannot change the target in between.
TEST(HexinaPatrol, NewNavPicksNothingWhileSheIsOutOfPlay) {
    HexinaWorld w;
    auto& her = w.her();
    w.runFrames(2);
    const auto before = her.target;
    // Pointers to members let one loop body set, test and clear the three out-of-play flags in
    // turn.
    for (auto flag : {&EnemyAIHexina::getStunned, &EnemyAIHexina::hitByGun, &EnemyAIHexina::PlayerDead}) {
        her.*flag = true;
        // Number 32 stands for waypoint 16, while she is heading for waypoint 3, so a pick that
        // slipped through would change the target.
        her.number = 32;
        her.newNav();
        EXPECT_EQ(her.target, before);
        // Clearing the flag keeps the next round to a single cause, and after the loop it lets the
        // same number 32 take effect.
        her.*flag = false;
    }
    her.newNav();
    EXPECT_EQ(w.targetName(), "hexinaNav16");
    // A number that picks no waypoint leaves the destination.
    her.number = 33;
    her.newNav();
    EXPECT_EQ(w.targetName(), "hexinaNav16");
}

// Number 20 belongs to waypoint 10. No frame runs after she is enabled, so it is the enable hook
// itself that must choose the goal.
TEST(HexinaPatrol, EnablingSendsHerBackIntoThePatrol) {
    HexinaWorld w;
    auto& her = w.her();
    w.runFrames(2);
    her.setEnabled(false);
    her.number = 20;
    her.setEnabled(true);
    EXPECT_EQ(w.targetName(), "hexinaNav10");
}

TEST(HexinaPatrol, NewNavSweepsTheSharedNoiseMarkers) {
    HexinaWorld w;
    auto& her = w.her();
    w.runFrames(2);
    // The marker carries both the name and the tag that the noise markers use, so it stands in the
    // scene as a real one would.
    auto marker = w.engine.createObject("HexinaGranpaHearObj(Clone)");
    marker->tag = "noiseobject";
    her.hexinaHearObject = true;  // cleared by newNav itself, so the sweep still runs
    her.newNav();
    // The check waits one frame, so the removal need not be complete when newNav returns.
    w.runFrames(1);
    EXPECT_FALSE(w.find("HexinaGranpaHearObj(Clone)"));
}

// The tag goes on the floor and walkingWater on her; the last three flags are what her footstep
// component must show afterwards.
struct GroundCase {
    const char* tag;
    bool walkingWater;
    bool grus, floor, water;
};

// The tag under her picks the surface, but her own walkingWater flag turns a "floor" hit into
// water, as the second and third rows show with the same tag.
TEST(HexinaPatrol, GroundRaySetsOneFootstepSurface) {
    const GroundCase cases[] = {
        {"grus", false, true, false, false},
        {"floor", false, false, true, false},
        {"floor", true, false, false, true},
        {"carpet", false, false, false, false},  // other tags leave the flags as they were
    };
    for (const auto& c : cases) {
        HunterSetup setup;
        setup.floorTag = c.tag;
        HexinaWorld w(setup);
        w.her().walkingWater = c.walkingWater;
        w.runFrames(3);
        const auto& steps = *w.find("HexinaModel")->get<HexinaFootstep>();
        EXPECT_EQ(steps.walkGrus, c.grus) << c.tag;
        EXPECT_EQ(steps.walkFloor, c.floor) << c.tag;
        EXPECT_EQ(steps.walkWater, c.water) << c.tag;
    }
}

TEST(HexinaPatrol, DistancesAreMeasuredEachStep) {
    HexinaWorld w;
    w.runFrames(2);
    auto& her = w.her();
    const auto eye = w.find("HexinaEye")->transform().position();
    const auto cam = w.find("Main Camera")->transform().position();
    // The two distances start from different points: this one runs from her eye to the camera, the
    // next from her own position to the target. The margin of 0.2 allows for her walking on after
    // the measurement; at 3 m/s a step of 0.02 s covers 0.06 m.
    EXPECT_NEAR(her.distance, engine::math::distance(eye, cam), 0.2f);
    EXPECT_NEAR(her.distanceWaypoint,
                engine::math::distance(w.hunter->transform().position(), her.target->transform().position()),
                0.2f);
}

// --- the watchdogs and the waypoint wait, to the step ------------------------------------------

// A timer value that one more fixed step takes to exactly `goal`.
float oneStepBefore(float goal) {
    const float dt = engine::Time::kFixedDeltaTime;
    // Floats round, so goal - dt plus dt may miss the goal by a hair. The loops below move x by
    // one representable value at a time until the sum is the goal itself. The exact hit matters
    // because the caller tells "at 40" from "beyond 40". Stepping down towards zero assumes a
    // positive goal.
    float x = goal - dt;
    while (x + dt < goal) x = std::nextafter(x, goal);
    while (x + dt > goal) x = std::nextafter(x, 0.0f);
    return x;
}

TEST(HexinaStartUp, SheStartsAsIfWaitingAtAWaypoint) {
    HexinaWorld w;
    // The flag is still false in the loaded world, so the value seen after the first frame comes
    // from her start-up.
    ASSERT_FALSE(w.her().waypointStop);
    w.runFrames(1, 0.02f);
    EXPECT_TRUE(w.her().waypointStop);
    EXPECT_TRUE(w.her().waypointStart);
    // So the wait runs from the start: 10 s on she draws her next goal wherever she is.
    w.runFrames(3, 0.02f);
    // One frame before and three here make four steps, so the timer must have counted from the
    // very first one: 4 × 0.02 = 0.08 s.
    EXPECT_NEAR(w.her().timer, 4 * 0.02f, 1e-4f);
}

// The two timers compare differently. The safe timer fires in the step that brings it to 40, so it
// needs one step. The stand-still timer may rest at exactly 40 and fires in the step after, so it
// needs two.
TEST(HexinaPatrol, StandingFortySecondsExactlyFiresTheSafeTimerButNotTheStandStillTimer) {
    struct Case {
        const char* what;
        float EnemyAIHexina::*timer;
        int stepsToFire;
    };
    const Case cases[] = {
        {"safe re-target, at 40 or more", &EnemyAIHexina::safeTimer, 1},
        {"stand-still re-target, beyond 40", &EnemyAIHexina::safeTimerStandStill, 2},
    };
    for (const auto& c : cases) {
        HunterSetup setup;
        setup.walkSpeed = 0;
        HexinaWorld w(setup);
        auto& her = w.her();
        w.runFrames(3, 0.02f);
        // Both timers go back to a low value first, so that only the one under test can fire;
        // either of them would draw a number and hide which limit was met.
        her.safeTimer = 1.0f;
        her.safeTimerStandStill = 1.0f;
        her.*c.timer = oneStepBefore(40.0f);
        her.number = 0;  // a re-target draws a real one
        // These are the steps that must not fire yet. The safe timer has none; the stand-still
        // timer has one, in which it reads exactly 40 and the number stays 0.
        for (int step = 1; step < c.stepsToFire; ++step) {
            w.runFrames(1, 0.02f);
            EXPECT_EQ(her.*c.timer, 40.0f) << c.what;
            EXPECT_EQ(her.number, 0.0f) << c.what;
        }
        w.runFrames(1, 0.02f);
        // The timer must be exactly zero, because the step that fires resets it and adds nothing
        // afterwards.
        EXPECT_EQ(her.*c.timer, 0.0f) << c.what;
        EXPECT_GE(her.number, 1.0f) << c.what;
        EXPECT_EQ(her.target, her.waypoint(game::lotteryWaypoint(her.number, 16))) << c.what;
    }
}

TEST(HexinaPatrol, EveryWalkingStepResetsTheStandStillTimer) {
    struct Case {
        const char* what;
        bool EnemyAIHexina::*flag;
        // A second flag to set along with the first, for a state that takes two flags to hold;
        // null means none.
        bool EnemyAIHexina::*also;
    };
    // The reset holds in every moving step, also when the flags keep her gait as it is.
    const Case cases[] = {
        {"patrolling", nullptr, nullptr},
        {"looking under a bed", &EnemyAIHexina::hexinaLookUnderBed, nullptr},
        // Her knock-out already handled, so that its stage leaves her moving.
        {"knocked out", &EnemyAIHexina::hitByGun, &EnemyAIHexina::ragdollSpawn},
    };
    for (const auto& c : cases) {
        HexinaWorld w;
        auto& her = w.her();
        ASSERT_TRUE(w.runUntil([&] { return her.HexinaMoving; }, 1));
        if (c.flag) her.*c.flag = true;
        if (c.also) her.*c.also = true;
        // Thirty is below the limit of 40, so a zero after the next step can only come from the
        // reset for walking and not from a re-target.
        her.safeTimerStandStill = 30.0f;
        w.runFrames(1, 0.02f);
        // The rule covers steps in which she moves, so the test stops here if a flag has halted
        // her; the check below would then say nothing about walking.
        ASSERT_NE(w.agent().velocity, engine::Vec3(0.0f)) << c.what;
        EXPECT_EQ(her.safeTimerStandStill, 0.0f) << c.what;
    }
}

// A pause keeps the time already waited instead of starting over: the timer holds at 5 and she
// still counts as waiting at the waypoint.
TEST(HexinaPatrol, TheWaypointWaitPausesWhileSheSearchesOrIsOutOfPlay) {
    struct Case {
        const char* what;
        bool EnemyAIHexina::*flag;
        bool counts;
    };
    const Case cases[] = {
        {"waiting", nullptr, true},
        {"searching", &EnemyAIHexina::startTimerSearch, false},
        {"knocked out", &EnemyAIHexina::hitByGun, false},
        {"stunned", &EnemyAIHexina::getStunned, false},
    };
    for (const auto& c : cases) {
        HunterSetup setup;
        setup.walkSpeed = 0;
        HexinaWorld w(setup);
        auto& her = w.her();
        w.runFrames(3, 0.02f);
        her.waypointStop = true;
        // Starting at 5 leaves room for the ten steps below the ten second limit, so the wait
        // cannot end during the test.
        her.timer = 5.0f;
        if (c.flag) her.*c.flag = true;
        w.runFrames(10, 0.02f);
        // Ten steps of 0.02 add 0.2 with some rounding, hence the margin for the running timer. A
        // paused timer is not touched at all, so it is compared exactly.
        if (c.counts)
            EXPECT_NEAR(her.timer, 5.2f, 1e-4f) << c.what;
        else
            EXPECT_EQ(her.timer, 5.0f) << c.what;
        EXPECT_TRUE(her.waypointStop) << c.what;
    }
}

TEST(HexinaPatrol, DistancesKeepTheirLastValuesWhileSheIsKnockedOutOrStunned) {
    for (auto flag : {&EnemyAIHexina::hitByGun, &EnemyAIHexina::getStunned}) {
        HexinaWorld w;
        auto& her = w.her();
        ASSERT_TRUE(w.runUntil([&] { return her.HexinaMoving; }, 1));
        her.*flag = true;
        // A knock-out already handled keeps her step running.
        her.ragdollSpawn = flag == &EnemyAIHexina::hitByGun;
        // Both values are kept and the camera is then moved far away, so a single measurement
        // during the knock-out or stun would give a different distance.
        const float distance = her.distance;
        const float toTarget = her.distanceWaypoint;
        w.find("Main Camera")->transform().setPosition(engine::Vec3(10, 1.6f, -10));
        w.runSeconds(0.5);
        EXPECT_EQ(her.distance, distance);
        EXPECT_EQ(her.distanceWaypoint, toTarget);
        her.*flag = false;
        // With the flag cleared, one step is enough for the new camera position to show, which
        // proves that the values were held back and not merely unchanged.
        w.runFrames(1, 0.02f);
        EXPECT_NE(her.distance, distance);
    }
}

// --- waypoints, approach and the ground -------------------------------------------------------

TEST(HexinaPatrol, APassThroughPointNeverDrawsItselfAgain) {
    struct Case {
        float number;
        int lowest;  // smallest number the arrival may draw
    };
    // The lowest number allowed is the one after the point's own pair: 1 and 2 lead to waypoint 1,
    // 13 and 14 to waypoint 7.
    for (const Case c : {Case{1, 3}, Case{13, 15}}) {
        HunterSetup setup;
        setup.number = c.number;
        setup.walkSpeed = 0;  // she stays on the pass-through point
        const int k = game::lotteryWaypoint(c.number, 16);
        setup.waypoints[k - 1] = engine::Vec3(0.5f, 0, 0);
        HexinaWorld w(setup);
        auto& her = w.her();
        w.runFrames(1, 0.02f);
        const auto pass = her.waypoint(k);
        // Many arrivals, so that a draw that could pick the point again would do so at least once.
        for (int arrival = 0; arrival < 100; ++arrival) {
            // She never leaves the spot, so handing her the same point as her goal again makes the
            // next step a fresh arrival.
            her.target = pass;
            her.safeTimer = 1.0f;  // newNav zeroes it: the mark of a draw in this step
            w.runFrames(1, 0.02f);
            // ASSERT ends the test at the first failure, so the message names the arrival that
            // went wrong instead of repeating it up to a hundred times.
            ASSERT_EQ(her.safeTimer, 0.0f) << pass->name << " drew nothing";
            ASSERT_NE(her.target, pass) << pass->name << " drew " << her.number;
            EXPECT_GE(her.number, static_cast<float>(c.lowest)) << pass->name;
            EXPECT_LE(her.number, 32.0f);
            EXPECT_EQ(her.target, her.waypoint(game::lotteryWaypoint(her.number, 16)));
        }
    }
}

// The player's state matters only while the player is her target. Hiding then takes precedence
// over crouching for the stopping distance, 1.0 against 1.2, and either one raises the strike
// distance from 3.5 to 4.0. Heading for a waypoint keeps 1.5 and 3.5 whatever the player does.
TEST(HexinaPatrol, TheApproachSetsStoppingAndStrikeDistanceByWhatSheIsAfter) {
    struct Case {
        const char* what;
        bool afterPlayer, crouched, hiding;
        float stopping, strike;
    };
    const Case cases[] = {
        {"the player, standing", true, false, false, 1.5f, 3.5f},
        {"the player, crouched", true, true, false, 1.2f, 4.0f},
        {"the player, crouched in a hiding place", true, true, true, 1.0f, 4.0f},
        {"the player, in a hiding place", true, false, true, 1.0f, 4.0f},
        {"a waypoint, the player crouched", false, true, false, 1.5f, 3.5f},
        {"a waypoint, the player hiding", false, false, true, 1.5f, 3.5f},
    };
    // One world serves the whole table, so the rows also show that values set by an earlier row
    // are put back. That is why the loop writes target, crouch and hiding anew for each row.
    HexinaWorld w;
    auto& her = w.her();
    auto& crouch = *w.find("CrouchButton")->get<playerCrawl>();
    w.runFrames(1, 0.02f);
    for (const auto& c : cases) {
        her.target = c.afterPlayer ? her.player : her.waypoint(3);
        // She reads the crouch from the button's component, while hiding is a flag of her own.
        crouch.PlayerHukarSig = c.crouched;
        her.playerHiding = c.hiding;
        w.runFrames(1, 0.02f);
        EXPECT_FLOAT_EQ(w.agent().stoppingDistance, c.stopping) << c.what;
        EXPECT_FLOAT_EQ(her.attackDistance, c.strike) << c.what;
    }
    EXPECT_TRUE(noErrors(w));
}

// The sweep depends on a pending noise and on the hunter option, not on whether she picks a goal:
// stunned she still clears the markers if no noise is pending. With only the old man in play, the
// markers are left for him.
TEST(HexinaPatrol, NewNavLeavesTheMarkersWhileANoiseIsPendingOrOnlyTheOldManPlays) {
    struct Case {
        const char* what;
        std::vector<std::pair<const char*, int>> settings;
        bool stunned, noisePending, swept;
    };
    const Case cases[] = {
        // Out of play she picks nothing, so a pending noise stays pending and keeps its marker.
        {"stunned, no noise pending", {}, true, false, true},
        {"stunned, a noise pending", {}, true, true, false},
        {"only the old man plays", {{"hexinagrampsboth", 2}}, false, false, false},
        {"only she plays", {{"hexinagrampsboth", 1}}, false, false, true},
    };
    for (const auto& c : cases) {
        HexinaWorld w({}, c.settings);
        auto& her = w.her();
        w.runFrames(2);
        auto marker = w.engine.createObject("HexinaGranpaHearObj(Clone)");
        marker->tag = "noiseobject";
        her.getStunned = c.stunned;
        her.hexinaHearObject = c.noisePending;
        // Called while stunned, newNav returns with the noise flag as it was. In play it would
        // clear that flag first, and the marker would then be swept.
        her.newNav();
        EXPECT_EQ(her.hexinaHearObject, c.noisePending) << c.what;
        w.runFrames(1);
        EXPECT_EQ(!w.find("HexinaGranpaHearObj(Clone)"), c.swept) << c.what;
    }
}

// Heights of 4.9 and 5.1 m enclose the ray's length of 5 from both sides. The third row is well
// within reach, so only the floor's layer could keep the ray from finding it.
TEST(HexinaPatrol, TheGroundRayReachesFiveMetresDownOnEveryLayer) {
    struct Case {
        const char* what;
        float probeHeight;
        int floorLayer;
        bool found;
    };
    const Case cases[] = {
        {"4.9 m above the floor", 4.9f, 0, true},
        {"5.1 m above the floor", 5.1f, 0, false},
        {"a floor on a layer queries skip by default", 0.5f, 2, true},
    };
    for (const auto& c : cases) {
        HunterSetup setup;
        setup.walkSpeed = 0;
        HexinaWorld w(setup);
        // The layer and the probe height are changed before the first frame, so no earlier ray can
        // have set the surface flag already.
        w.find("Floor")->layer = c.floorLayer;
        w.find("CheckGround")->transform().setPosition(engine::Vec3(0, c.probeHeight, 0));
        // From high up the ray would meet her own touch volume first.
        w.hunter->get<engine::SphereCollider>()->setEnabled(false);
        w.runFrames(3);
        EXPECT_EQ(w.find("HexinaModel")->get<HexinaFootstep>()->walkFloor, c.found) << c.what;
    }
}

}  // namespace
