// The old man's start-up, his lottery and draws, his option rules, his patrol window and his strike
// distance, and the rules he shares with the old woman.
#include <gtest/gtest.h>

#include <functional>

#include "GranpaScene.h"
#include "game/player/BedView.h"
#include "game/player/playerCrawl.h"

namespace {

using granpa_test::firstFour;
using granpa_test::GranpaSetup;
using granpa_test::GranpaWorld;

// target is the name of the object he must be heading for after his first step, compared as a
// whole string by targetName().
struct StartCase {
    float number;
    const char* nav4;  // the scene's value
    const char* target;
};

// Two neighbouring numbers share one waypoint, so number n means waypoint (n + 1) / 2 rounded
// down: 1 gives 1, 8 gives 4, and 17 and 18 both give 9.
TEST(GranpaStartUp, HisLotteryPicksTheFirstGoal) {
    const StartCase cases[] = {
        {1, "", "granpaNav1"},
        {8, "", "granpaNav4"},
        {17, "", "granpaNav9"},
        {18, "", "granpaNav9"},
        {19, "@granpaNav6", "granpaNav6"},  // outside 1 to 18: the scene's nav4
        {0, "@granpaNav5", "granpaNav5"},
    };
    for (const auto& c : cases) {
        GranpaSetup setup;
        setup.number = c.number;
        setup.nav4 = c.nav4;
        // The waypoints lie at z 8, so from here he is at least 13 m from each. The first step
        // cannot count as an arrival and draw a second goal before the check.
        setup.start = engine::Vec3(0, 0, -5);
        GranpaWorld w(setup);
        w.step();
        EXPECT_EQ(w.targetName(), c.target) << "number " << c.number;
        EXPECT_FLOAT_EQ(w.him().Sleepingtimer, w.him().Sleepingtime);
    }
}

// The scene's 0.9 matches no value of the table, which shows that difficulties 0 to 3 overwrite it
// at start-up while 4 and 5 leave it standing.
TEST(GranpaStartUp, AimingTimeByDifficulty) {
    const std::pair<int, float> cases[] = {{0, 1.5f}, {1, 1.2f}, {2, 0.7f}, {3, 0.6f}, {4, 0.9f}, {5, 0.9f}};
    for (const auto& [difficulty, aim] : cases) {
        GranpaSetup setup;
        setup.beforeShootTime = 0.9f;
        GranpaWorld w(setup, {{"DifficultyData", difficulty}});
        w.step();
        EXPECT_FLOAT_EQ(w.him().beforeShootTime, aim) << difficulty;
    }
}

// He starts on the waypoint his number names, so he arrives at once and draws again. From waypoint
// 2 the new number is 5 or more (waypoint 3 up), from waypoint 3 it is 7 or more (waypoint 4 up).
TEST(GranpaDraws, WaypointsTwoAndThreeSendHimOnToHigherOnes) {
    struct Case {
        int at;
        int lowestNumber;
        bool forgetsNoise;
    };
    for (const Case c : {Case{2, 5, true}, Case{3, 7, false}}) {
        // The draw is random, so the bounds are tried with twelve seeds rather than one lucky
        // pick.
        for (uint64_t seed = 1; seed <= 12; ++seed) {
            GranpaSetup setup;
            setup.number = static_cast<float>(2 * c.at);
            setup.start = setup.waypoints[static_cast<size_t>(c.at - 1)];
            GranpaWorld w(setup, {}, seed);
            w.step();
            w.him().hexinaHearObject = true;
            w.step(2);
            EXPECT_GE(w.him().number, static_cast<float>(c.lowestNumber)) << c.at << " seed " << seed;
            EXPECT_LE(w.him().number, 18.0f);
            EXPECT_NE(w.targetName(), "granpaNav" + std::to_string(c.at));
        }
    }
}

// Option value 1 leaves him out of play. He still walks the house, but at fixed speeds, without
// sleep, red eyes or a strike that lands.
TEST(GranpaOption, OnlyTheOldWomanPlaying) {
    GranpaSetup setup;
    setup.followSpeed = 6;
    setup.number = 18;
    setup.start = setup.waypoints[8];
    GranpaWorld w(setup, {{"hexinagrampsboth", 1}});
    w.step();
    // The setup asks for 6 and the scene for an animation speed of 2.5, so 4 and 2 can come only
    // from the option.
    EXPECT_FLOAT_EQ(w.him().hexinasFollowSpeed, 4.0f);
    EXPECT_FLOAT_EQ(w.him().hexinasAnimFollowSpeed, 2.0f);
    EXPECT_FALSE(w.agent().obstacleAvoidance);
    // The sofa sends him on to one of his first four instead of to sleep.
    w.step(2);
    EXPECT_FALSE(w.him().granpaSleeping);
    EXPECT_TRUE(firstFour(w.targetName())) << w.targetName();
    // No teddy eyes.
    w.him().playerHaveTeddy = true;
    w.step();
    EXPECT_FALSE(w.find("RedEyes"));
    // The blow: he only stands.
    w.him().playerCaughtLastTime = true;
    // Sight, chase and a camera 2 m ahead at eye height would be enough for a blow, so the option
    // alone holds it back. The 20 steps are more than the 15 in which the strike lands when he is
    // in play.
    w.him().seePlayer = true;
    w.him().hexinaIsFollow = true;
    w.find("Main Camera")->transform().setPosition(engine::Vec3(0, 1.6f, 2));
    w.hunter->transform().setPosition(engine::Vec3(0, 0, 0));
    w.step(20);
    EXPECT_FALSE(w.him().playerGetCaught) << "a strike at no one gates nothing";
    EXPECT_FALSE(w.find("Player")->get<playerCaught>()->granpaTakePlayer);
}

TEST(GranpaOption, HeAlonePlayingKeepsHisSpeeds) {
    GranpaSetup setup;
    setup.followSpeed = 6;
    GranpaWorld w(setup, {{"hexinagrampsboth", 2}});
    w.step();
    EXPECT_FLOAT_EQ(w.him().hexinasFollowSpeed, 6.0f);
    EXPECT_FALSE(w.agent().obstacleAvoidance);
}

TEST(GranpaPatrol, StandingTheSafeRetargetHasAOneSecondWindow) {
    struct Case {
        float safeTimer;
        bool fires;
    };
    for (const Case c : {Case{39.99f, true}, Case{40.5f, true}, Case{41.01f, false}, Case{60.0f, false}}) {
        GranpaSetup setup;
        setup.start = engine::Vec3(0, 0, -5);
        GranpaWorld w(setup);
        w.step();
        w.him().safeTimer = c.safeTimer;
        w.step();
        // Firing puts the timer back to the start, so a value below 1 is the sign that it fired.
        EXPECT_EQ(w.him().safeTimer < 1.0f, c.fires) << c.safeTimer;
    }
}

// A chase at the given distance from his eye; the player crouches or stands.
struct GranpaBrainStrikeCase {
    float metres;
    bool crouched;
    bool struck;
};

// The distances lie on either side of 3.5 m, and each is tried crouched and standing, so a reach
// that changed with the player's posture would fail one of the rows.
TEST(GranpaStrike, HisReachStaysThreeAndAHalfMetres) {
    for (const GranpaBrainStrikeCase c :
         {GranpaBrainStrikeCase{3.9f, true, false}, GranpaBrainStrikeCase{3.9f, false, false},
          GranpaBrainStrikeCase{3.4f, true, true}, GranpaBrainStrikeCase{3.4f, false, true}}) {
        GranpaWorld w;
        w.step();
        // Camera and eye are both 1.6 m up and he has no speed in this setup, so the distance he
        // measures stays c.metres through the whole chase.
        w.find("Main Camera")->transform().setPosition(engine::Vec3(0, 1.6f, c.metres));
        // What he walks to lies level ahead of him, so his turn keeps him upright.
        w.find("PlayerSee")->transform().setPosition(engine::Vec3(0, 0, c.metres));
        w.find("CrouchParent/CrouchButton")->get<playerCrawl>()->PlayerHukarSig = c.crouched;
        w.him().hexinaIsFollow = true;
        for (int i = 0; i < 25; ++i) {
            // Set before every step, so that each one begins with the player in sight whatever the
            // step before left in the flag.
            w.him().seePlayer = true;
            w.step();
        }
        EXPECT_EQ(w.him().playerGetCaught, c.struck) << c.metres << (c.crouched ? " crouched" : "");
        EXPECT_FLOAT_EQ(w.him().attackDistance, 3.5f);
    }
}

TEST(GranpaShared, HisFlagsOnTheOthersInHisStrike) {
    GranpaWorld w;
    w.step();
    w.find("Main Camera")->transform().setPosition(engine::Vec3(0, 1.6f, 2));
    w.find("PlayerSee")->transform().setPosition(engine::Vec3(0, 0, 2));
    w.him().hexinaIsFollow = true;
    for (int i = 0; i < 15; ++i) {
        w.him().seePlayer = true;
        w.step();
    }
    ASSERT_TRUE(w.him().playerGetCaught);
    EXPECT_TRUE(w.find("Player")->get<playerCaught>()->granpaTakePlayer);
    EXPECT_FALSE(w.find("Player")->get<playerCaught>()->hexinaTakePlayer);
    // She stands aside, her own caught flag untouched.
    EXPECT_TRUE(w.her().granpaGetPlayer);
    EXPECT_FALSE(w.her().playerGetCaught);
    EXPECT_TRUE(w.clips().isPlaying("attack"));
}

// Unlike his strike, a capture under the bed also sets her own playerGetCaught. The 160 steps give
// him 3.2 seconds to reach that point.
TEST(GranpaShared, UnderTheBedHeLooksAtHisOwnSpeedAndMarksTheView) {
    GranpaWorld w;
    w.step();
    w.hunter->transform().setPosition(engine::Vec3(-10, 0, -8));
    w.him().hexinaIsFollow = true;
    w.him().playerHidingUnderBed = true;
    // The hiding flag, the target and the camera checked below all belong to bed 1 and must be
    // changed together.
    w.him().hidingUnderBed1 = true;
    w.him().target = w.find("BedTarget1");
    w.step(160);
    EXPECT_TRUE(w.him().hexinaLookUnderBed);
    EXPECT_TRUE(w.clips().isPlaying("underbed"));
    EXPECT_FLOAT_EQ(w.clips().state("underbed").speed, 1.25f);
    EXPECT_TRUE(w.find("BedCam1")->get<game::BedView>()->lookAtGranpa);
    EXPECT_TRUE(w.her().granpaGetPlayer);
    EXPECT_TRUE(w.her().playerGetCaught);
}

// What both hunters do alike, each read with its own option value and its own fields.
struct SharedCase {
    const char* who;
    int leftOutBy;
    std::function<game::HunterBlackboard&(fixture::World&)> brain;
    std::function<std::unique_ptr<fixture::World>(std::vector<std::pair<const char*, int>>)> make;
};

const SharedCase kBoth[] = {
    {"her", 2,
     [](fixture::World& w) -> game::HunterBlackboard& { return *w.find("Hexina")->get<EnemyAIHexina>(); },
     [](std::vector<std::pair<const char*, int>> s) -> std::unique_ptr<fixture::World> {
         hunters_test::HunterSetup setup;
         setup.followSpeed = 6;
         setup.walkSpeed = 0;
         return std::make_unique<hunters_test::HexinaWorld>(setup, s);
     }},
    {"him", 1,
     [](fixture::World& w) -> game::HunterBlackboard& { return *w.find("Granpa")->get<EnemyAIGrandpa>(); },
     [](std::vector<std::pair<const char*, int>> s) -> std::unique_ptr<fixture::World> {
         GranpaSetup setup;
         setup.followSpeed = 6;
         return std::make_unique<GranpaWorld>(setup, s);
     }},
};

TEST(HuntersShared, LeftOutByTheOptionEachWalksAtThePracticeSpeeds) {
    for (const auto& c : kBoth) {
        // Difficulty 5 is set beside every option, so the speeds differ through the option alone.
        for (int option : {0, 1, 2}) {
            auto w = c.make({{"DifficultyData", 5}, {"hexinagrampsboth", option}});
            w->runFrames(1, 0.02f);
            auto& brain = c.brain(*w);
            const bool out = option == c.leftOutBy;
            EXPECT_FLOAT_EQ(brain.hexinasFollowSpeed, out ? 4.0f : 6.0f) << c.who << " option " << option;
            EXPECT_EQ(brain.hexinasAnimFollowSpeed == 2.0f, out) << c.who << " option " << option;
        }
    }
}

// make() only loads the world. No frame has run yet, which is why newNav() can be tried here
// before the start-up.
TEST(HuntersShared, NewNavBeforeStartUpAndACaptureWithNoTarget) {
    for (const auto& c : kBoth) {
        auto w = c.make({});
        auto& brain = c.brain(*w);
        // Before the start-up nothing is fetched: the pick does nothing.
        brain.number = 3;
        const auto before = brain.target;
        brain.newNav();
        EXPECT_EQ(brain.target, before) << c.who;
        w->runFrames(1, 0.02f);
        // Caught with no target: the turn is skipped, the fallback still runs in the same step.
        brain.playerGetCaught = true;
        brain.target = {};
        w->runFrames(1, 0.02f);
        EXPECT_TRUE(brain.target) << c.who;
        // A turn worked out from a missing target could leave a broken rotation behind, and that
        // would spoil each later movement.
        EXPECT_TRUE(engine::math::isFinite(
            w->find(c.who == std::string("her") ? "Hexina" : "Granpa")->transform().rotation()));
    }
}

}  // namespace
