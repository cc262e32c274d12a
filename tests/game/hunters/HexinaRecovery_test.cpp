// The old woman knocked out and stunned, and her recovery manager bringing her back: the waits
// and countdowns by difficulty, the respawn by the player's floor, the stun's end, and the once-a-
// capture respawn of both hunters.
#include <gtest/gtest.h>

#include <array>
#include <set>

#include "HunterScene.h"
#include "engine/core/Engine.h"
#include "game/days/CheckExitDoors.h"
#include "game/days/playerDead.h"

using hunters_test::HexinaWorld;
using hunters_test::HunterSetup;
using hunters_test::noErrors;
using hunters_test::standing;

namespace {

using HexinaRecoverySettings = std::vector<std::pair<const char*, int>>;
// Fifty of these steps make one second; runFrames takes the step, while longer spans go through
// runSeconds.
constexpr float kHexinaRecoveryStep = 0.02f;
// The tests look this name up, and count it among the scene's roots, to tell whether a knock-out
// left a ragdoll.
constexpr const char* kRagdoll = "HexinaRagdollShoot(Clone)";

// Her respawn points by roll (rows) and floor (cellar, first, second, third).
constexpr int kHerTable[4][4] = {{1, 1, 1, 2}, {2, 2, 3, 4}, {3, 1, 4, 2}, {2, 2, 4, 4}};
// Read like her table: the row is the roll less one, the column the floor. Roll 4 in the cellar
// gives kHisTable[3][0] = 4 for him, but kHerTable[3][0] = 2 for her, so the two tables can't be
// swapped.
constexpr int kHisTable[4][4] = {{1, 1, 1, 3}, {2, 2, 3, 4}, {3, 1, 4, 3}, {4, 2, 3, 4}};

// The name must be an object in the scene, since what find returns is used without a check.
engine::Vec3 startPointAt(const HexinaWorld& w, const std::string& name) {
    return w.find(name)->transform().position();
}

// Multiplying by (1, 0, 1) drops the height, so only the distance on the ground counts: (3, 0.8,
// 2) is near (3, 0, 2), while a step of 0.3 m to the side is already too far.
bool near(const engine::Vec3& a, const engine::Vec3& b) {
    return engine::math::distance(a * engine::Vec3(1, 0, 1), b * engine::Vec3(1, 0, 1)) < 0.3f;
}

// --- the knock-out ----------------------------------------------------------------------------

TEST(HexinaKnockOut, AHitLeavesARagdollHidesHerBodyAndStopsHer) {
    HexinaWorld w(standing(), {{"DifficultyData", 1}});
    auto& her = w.her();
    w.runFrames(2, kHexinaRecoveryStep);
    // Moved away from where the scene put her, so that a ragdoll found here can only have taken
    // her place at the moment of the hit.
    w.hunter->transform().setPosition(engine::Vec3(3, 0, 2));
    // The rage, the hunt and both music flags are raised by hand first; finding them down after
    // the hit then shows that the knock-out cleared them.
    her.playerHaveTeddy = true;
    her.huntPlayer = true;
    w.teddyMusic().startFade = true;
    w.huntMusic().hexinaHunting = true;
    const auto body = w.find("HexinaBody");
    // Raising this flag is the whole hit; the next frame acts on it.
    her.hitByGun = true;
    w.runFrames(1, kHexinaRecoveryStep);

    auto ragdoll = w.find(kRagdoll);
    ASSERT_TRUE(ragdoll);
    EXPECT_TRUE(near(ragdoll->transform().position(), engine::Vec3(3, 0, 2)));
    EXPECT_FALSE(body->activeSelf());
    EXPECT_FALSE(her.enabled());
    EXPECT_TRUE(her.ragdollSpawn);
    // The manager has a flag of its own beside hers. The respawn takes both down again, as the
    // recovery tests below check.
    EXPECT_TRUE(w.herManager().hexinaRagdollSpawn);
    EXPECT_FALSE(her.playerHaveTeddy);
    EXPECT_FALSE(her.huntPlayer);
    EXPECT_FALSE(w.teddyMusic().startFade);
    EXPECT_FALSE(w.huntMusic().hexinaHunting);
    EXPECT_EQ(w.agent().speed, 0.0f);
    // One ragdoll for one knock-out.
    w.runFrames(10, kHexinaRecoveryStep);
    int ragdolls = 0;
    // A lookup by name would not tell one ragdoll from two, so the roots are counted.
    for (const auto& root : w.engine.roots())
        if (root->name == kRagdoll) ++ragdolls;
    EXPECT_EQ(ragdolls, 1);
    EXPECT_TRUE(noErrors(w));
}

// One row is a difficulty, the one message it should bring up, and if need be a flag on her that
// holds the message back.
struct MessageCase {
    const char* what;
    HexinaRecoverySettings settings;
    const char* shown;  // nullptr: none
    // A pointer to a member, so that a row can name which of her flags to raise; rows that test
    // only the difficulty leave it null and nothing is raised.
    bool EnemyAIHexina::*flag = nullptr;
};

// Each row makes one hit in a fresh world and then looks for all four messages, so a wrong message
// fails the row as surely as a missing one. The last four rows keep difficulty 1, which does show
// a message in the Normal row, so its absence there comes from the raised flag.
TEST(HexinaKnockOut, TheMessageFollowsTheDifficultyAndOnlyAFreePlayerSeesIt) {
    const MessageCase cases[] = {
        {"Easy", {{"DifficultyData", 0}}, "EasyText"},
        {"Normal", {{"DifficultyData", 1}}, "NormalText"},
        {"Hard", {{"DifficultyData", 2}}, "HardText"},
        {"Extreme", {{"DifficultyData", 3}}, "ExtremeText"},
        {"practice", {{"DifficultyData", 4}}, nullptr},
        {"another value", {{"DifficultyData", 7}}, nullptr},
        {"she has him", {{"DifficultyData", 1}}, nullptr, &EnemyAIHexina::playerGetCaught},
        {"the old man has him", {{"DifficultyData", 1}}, nullptr, &EnemyAIHexina::granpaGetPlayer},
        {"the moat monster has him", {{"DifficultyData", 1}}, nullptr, &EnemyAIHexina::monsterGetPlayer},
        {"the game is over", {{"DifficultyData", 1}}, nullptr, &EnemyAIHexina::PlayerDead},
    };
    for (const auto& c : cases) {
        HexinaWorld w(standing(), c.settings);
        auto& her = w.her();
        w.runFrames(2, kHexinaRecoveryStep);
        if (c.flag) her.*c.flag = true;
        her.hitByGun = true;
        w.runFrames(1, kHexinaRecoveryStep);
        // The ragdoll comes in every row, with a message or without: the flags hold back the text,
        // not the knock-out.
        EXPECT_TRUE(w.find(kRagdoll)) << c.what;
        // For the Normal row this expects no, yes, no, no. Testing c.shown first matters, because
        // a std::string must not be built from a null pointer.
        for (const char* m : {"EasyText", "NormalText", "HardText", "ExtremeText"})
            EXPECT_EQ(static_cast<bool>(w.find(m)), c.shown && std::string(c.shown) == m)
                << c.what << " " << m;
    }
    // Held by a catcher's strike, the player sees none either.
    HexinaWorld w({}, {{"DifficultyData", 1}});
    w.runFrames(2, kHexinaRecoveryStep);
    // This flag sits on the player's controller and not on her, so the table's member pointer
    // cannot name it and the case stands alone.
    w.controller().playerCaught = true;
    w.her().hitByGun = true;
    w.runFrames(1, kHexinaRecoveryStep);
    EXPECT_FALSE(w.find("NormalText"));
}

TEST(HexinaKnockOut, DuringTheClosingSceneHerBodyStays) {
    HexinaWorld w;
    auto& her = w.her();
    w.runFrames(2, kHexinaRecoveryStep);
    // The closing scene is read from the playerDead component on the game controller, and must be
    // running before the hit comes.
    w.find("GameController")->get<playerDead>()->endSceneRunning = true;
    const auto body = w.find("HexinaBody");
    her.hitByGun = true;
    // Three frames instead of one, so that a ragdoll arriving late would be seen too.
    w.runFrames(3, kHexinaRecoveryStep);
    EXPECT_FALSE(w.find(kRagdoll));
    EXPECT_TRUE(body->activeSelf());
    EXPECT_TRUE(her.enabled());
    EXPECT_TRUE(her.ragdollSpawn);  // still marked as handled
}

// --- the recovery -----------------------------------------------------------------------------

struct RecoveryTimeCase {
    const char* what;
    int difficulty;
    float timerCount;  // the countdown's value before the first respawn
    double back;       // seconds from the knock-out to the respawn
};

// The time to her return is the wait after the knock-out plus the countdown. Each case is checked
// half a second before and half a second after the sum: on Easy she is still away at about 129.5 s
// and back at about 130.5 s.
TEST(HexinaRecovery, SheIsBackAfterTheWaitAndTheCountdownOfHerDifficulty) {
    // The fixture's wait outside Extreme is 10 s.
    const RecoveryTimeCase cases[] = {
        {"Easy", 0, 0, 10 + 120},
        {"Normal", 1, 0, 10 + 60},
        {"Hard", 2, 0, 10 + 30},
        {"Extreme", 3, 0, 15 + 15},
        // Practice keeps the countdown at what it held.
        {"practice", 4, 5, 10 + 5},
    };
    for (const auto& c : cases) {
        HexinaWorld w(standing(), {{"DifficultyData", c.difficulty}});
        auto& her = w.her();
        auto& manager = w.herManager();
        // Only practice keeps this value, which gives 10 + 5 = 15 s. The other rows put 0 here and
        // still wait their full countdown, so there the difficulty fills it.
        manager.timerCount = c.timerCount;
        w.runFrames(2, kHexinaRecoveryStep);
        const auto body = w.find("HexinaBody");
        her.hitByGun = true;
        w.runFrames(1, kHexinaRecoveryStep);
        ASSERT_FALSE(her.enabled()) << c.what;
        w.runSeconds(c.back - 0.5);
        EXPECT_FALSE(her.enabled()) << c.what;
        EXPECT_FALSE(manager.haveFinishedSpawn) << c.what;
        w.runSeconds(1);
        EXPECT_TRUE(her.enabled()) << c.what;
        EXPECT_TRUE(manager.haveFinishedSpawn) << c.what;
        EXPECT_TRUE(body->activeSelf()) << c.what;
        EXPECT_FALSE(her.hitByGun) << c.what;
        EXPECT_FALSE(her.ragdollSpawn) << c.what;
        EXPECT_FALSE(manager.hexinaRagdollSpawn) << c.what;
        // The respawn leaves 30 in the countdown whatever the difficulty, even on Extreme, where
        // it ran for 15 s.
        EXPECT_EQ(manager.timerCount, 30.0f) << c.what;
        EXPECT_TRUE(noErrors(w)) << c.what;
    }
}

TEST(HexinaRecovery, TheRespawnClearsHerChaseAndStartsHerWithAWait) {
    // Extreme brings her back after 15 + 15 = 30 s, which is why the search for her return below
    // may stop at 31.
    HexinaWorld w({}, {{"DifficultyData", 3}});
    auto& her = w.her();
    w.runFrames(2, kHexinaRecoveryStep);
    // Seeing him for one frame starts a real chase, so the respawn has a hunt and a follow behind
    // it.
    her.seePlayer = true;
    w.runFrames(1, kHexinaRecoveryStep);
    her.hitByGun = true;
    her.playerHaveTeddy = true;
    her.hexinaHearObject = true;
    w.runFrames(1, kHexinaRecoveryStep);
    her.seePlayer = true;  // as her eye might leave it
    // This stops in the very frame she is enabled. Running on would let her own step change the
    // values checked next.
    ASSERT_TRUE(w.runUntil([&] { return her.enabled(); }, 31));
    // Seen in the frame she is back, before her first step: the safe re-target is due at once.
    EXPECT_EQ(her.safeTimer, 100.0f);
    EXPECT_FLOAT_EQ(w.agent().speed, 2.0f);
    EXPECT_FALSE(her.huntPlayer);
    EXPECT_FALSE(her.hexinaIsFollow);
    EXPECT_FALSE(her.playerHaveTeddy);
    EXPECT_FALSE(her.getStunned);
    EXPECT_TRUE(her.waypointStop);
    EXPECT_FALSE(her.seePlayer);
    EXPECT_FALSE(her.hexinaHearObject);
    EXPECT_FALSE(w.headMotor().enabled());
}

// The floor number serves twice, as the index of the flag to raise in kFloorFlags and as the
// column in both tables. With -1 no index matches, so every flag is lowered.
struct FloorCase {
    const char* what;
    int floor;  // 0 cellar ... 3 third; -1: the fourth floor, no flag
};

// The roll can't be chosen, only read back afterwards, so the test varies the seed, works out the
// expected point from the roll that came, and notes which rolls it has seen.
TEST(HunterRecovery, TheRespawnPointFollowsTheRollAndThePlayersFloor) {
    // A capture respawns both hunters at once; seeds are tried until every roll has come up for
    // each of them on each floor.
    const FloorCase floors[] = {{"cellar", 0}, {"first", 1}, {"second", 2}, {"third", 3}, {"fourth", -1}};
    for (const auto& f : floors) {
        std::set<int> herRolls, hisRolls;
        // Stops as soon as both hunters have shown all four rolls, and after 80 seeds at the
        // latest.
        for (uint64_t seed = 1; seed <= 80 && (herRolls.size() < 4 || hisRolls.size() < 4); ++seed) {
            HunterSetup setup = standing();
            HexinaWorld w(setup, {{"DifficultyData", 1}}, seed);
            w.runFrames(2, kHexinaRecoveryStep);
            const auto him = w.find("Granpa");
            // Both places are noted before the capture, because with no floor flag set the hunters
            // are expected to stay where they stood.
            const engine::Vec3 herBefore = w.hunter->transform().position();
            const engine::Vec3 hisBefore = him->transform().position();
            // The casts give both managers their common base type, which the braced list needs and
            // which lets one loop set the floor flags on either of them.
            for (game::HunterRecovery* m : {static_cast<game::HunterRecovery*>(&w.herManager()),
                                            static_cast<game::HunterRecovery*>(&w.hisManager())}) {
                for (size_t i = 0; i < game::kFloorFlags.size(); ++i)
                    m->*game::kFloorFlags[i] = static_cast<int>(i) == f.floor;
                // This is the capture as a manager sees it. It is raised on both before the frame
                // runs, so both respawn in the same one.
                m->playerDead = true;
            }
            w.runFrames(1, kHexinaRecoveryStep);
            const int herRoll = static_cast<int>(w.herManager().RandomNR);
            const int hisRoll = static_cast<int>(w.hisManager().RandomNR);
            // Guards the lookups below: a roll outside 1 to 4 would read past the tables.
            ASSERT_TRUE(herRoll >= 1 && herRoll <= 4 && hisRoll >= 1 && hisRoll <= 4);
            herRolls.insert(herRoll);
            hisRolls.insert(hisRoll);
            // A roll of 3 on the second floor reads kHerTable[2][2] = 4, so she should stand at
            // HexinaStartPos4.
            const engine::Vec3 herExpected =
                f.floor < 0
                    ? herBefore
                    : startPointAt(w, "HexinaStartPos" + std::to_string(kHerTable[herRoll - 1][f.floor]));
            const engine::Vec3 hisExpected =
                f.floor < 0
                    ? hisBefore
                    : startPointAt(w, "GranpaStartPos" + std::to_string(kHisTable[hisRoll - 1][f.floor]));
            EXPECT_TRUE(near(w.hunter->transform().position(), herExpected))
                << f.what << ", her roll " << herRoll;
            EXPECT_TRUE(near(him->transform().position(), hisExpected)) << f.what << ", his roll " << hisRoll;
        }
        // Fewer than four means the seeds ran out before each roll had come up, and part of the
        // table went unchecked on this floor.
        EXPECT_EQ(herRolls.size(), 4u) << f.what;
        EXPECT_EQ(hisRolls.size(), 4u) << f.what;
    }
}

// Here several flags may be set at once, so the deciding floor is given separately and not worked
// out from them.
struct FlagsCase {
    std::array<bool, 4> flags;  // cellar, first, second, third
    int decides;                // the floor whose column picks the point
};

// This goes the long way round, through a knock-out and the full countdown, whereas the test above
// respawns her by a capture.
TEST(HexinaRecovery, AfterAKnockOutTheFirstFloorFlagSetPicksHerPoint) {
    // Two flags at once only come from scene values; the first in floor order decides.
    const FlagsCase cases[] = {
        {{false, false, true, false}, 2}, {{false, false, true, true}, 2}, {{true, false, false, true}, 0}};
    for (const auto& c : cases) {
        HexinaWorld w(standing(), {{"DifficultyData", 3}}, 5);
        auto& manager = w.herManager();
        w.runFrames(2, kHexinaRecoveryStep);
        for (size_t i = 0; i < c.flags.size(); ++i) manager.*game::kFloorFlags[i] = c.flags[i];
        w.her().hitByGun = true;
        // One second more than the 15 + 15 that Extreme takes.
        w.runSeconds(31);
        ASSERT_TRUE(w.her().enabled());
        // With cellar and third floor both set and a roll of 1, the cellar column gives point 1;
        // had the third floor decided, it would have been point 2.
        const int roll = static_cast<int>(manager.RandomNR);
        EXPECT_TRUE(near(w.hunter->transform().position(),
                         startPointAt(w, "HexinaStartPos" + std::to_string(kHerTable[roll - 1][c.decides]))))
            << c.decides;
    }
}

// She is three seconds into a wait of ten when the capture comes, while he is up and about. Both
// must end at a start point in the next frame.
TEST(HexinaRecovery, ACaptureRespawnsEachHunterOnceAtOnce) {
    HexinaWorld w(standing(), {{"DifficultyData", 1}}, 2);
    auto& her = w.her();
    w.runFrames(2, kHexinaRecoveryStep);
    const auto him = w.find("Granpa");
    her.hitByGun = true;
    w.runFrames(1, kHexinaRecoveryStep);
    w.runSeconds(3);
    // Copied before the capture, to show below that her wait was truly running when it was cut
    // short.
    const float waited = w.herManager().RagdolltimerCount;

    w.herManager().playerDead = true;
    w.hisManager().playerDead = true;
    w.runFrames(1, kHexinaRecoveryStep);
    // Both are back at a start point at once; her knock-out wait is over too.
    EXPECT_TRUE(her.enabled());
    EXPECT_TRUE(w.herManager().haveFinishedSpawn);
    EXPECT_TRUE(w.hisManager().haveFinishedSpawn);
    EXPECT_FALSE(w.herManager().hexinaRagdollSpawn);
    EXPECT_GT(waited, 2.5f);
    // No floor is chosen in this test, so the expected column is 0, the cellar.
    const int herRoll = static_cast<int>(w.herManager().RandomNR);
    const int hisRoll = static_cast<int>(w.hisManager().RandomNR);
    EXPECT_TRUE(near(w.hunter->transform().position(),
                     startPointAt(w, "HexinaStartPos" + std::to_string(kHerTable[herRoll - 1][0]))));
    EXPECT_TRUE(near(him->transform().position(),
                     startPointAt(w, "GranpaStartPos" + std::to_string(kHisTable[hisRoll - 1][0]))));

    // Moved off, they stay where they are while the capture runs.
    w.hunter->transform().setPosition(engine::Vec3(5, 0, 5));
    him->transform().setPosition(engine::Vec3(-5, 0, 5));
    // playerDead is still raised for both managers. The latch haveFinishedSpawn, set by the first
    // respawn, is what keeps them from being put back at a start point in every frame.
    w.runSeconds(2);
    EXPECT_TRUE(near(w.hunter->transform().position(), engine::Vec3(5, 0, 5)));
    EXPECT_TRUE(near(him->transform().position(), engine::Vec3(-5, 0, 5)));
    EXPECT_TRUE(noErrors(w));
}

TEST(HexinaRecovery, TheKnockOutWaitPausesDuringACaptureOnceTheLatchIsSet) {
    HexinaWorld w(standing(), {{"DifficultyData", 1}});
    auto& manager = w.herManager();
    w.runFrames(2, kHexinaRecoveryStep);
    manager.haveFinishedSpawn = true;  // already brought back in this capture
    manager.playerDead = true;
    w.her().hitByGun = true;
    w.runSeconds(3);
    // She is down, yet after three seconds the wait has not begun to count.
    EXPECT_EQ(manager.RagdolltimerCount, 0.0f);
    EXPECT_FALSE(w.her().enabled());
    // With the capture over the wait starts from zero, so one second more brings it to about 1.
    manager.playerDead = false;
    w.runSeconds(1);
    EXPECT_GT(manager.RagdolltimerCount, 0.9f);
}

TEST(HexinaRecovery, DuringAnEscapeTheCountdownsNeverRespawnHer) {
    HexinaWorld w(standing(), {{"DifficultyData", 3}});
    w.runFrames(2, kHexinaRecoveryStep);
    w.her().hitByGun = true;
    w.runSeconds(16);  // the wait is over and the countdown armed
    ASSERT_TRUE(w.herManager().startTimer2);
    w.find("GameController")->get<CheckExitDoors>()->playerWon = true;
    // About 14 of the 15 s are left when the escape begins, so 30 s later the countdown stands
    // near -16. It runs on below zero without bringing her back.
    w.runSeconds(30);
    EXPECT_FALSE(w.her().enabled());
    EXPECT_LT(w.herManager().timerCount, -10.0f);
}

// The escape is raised on a second controller only. She stays away if the manager asks whichever
// object gameController names at that moment, and would come back if it held on to the first one.
TEST(HexinaRecovery, AnEscapeIsReadFromTheControllerTheManagerNamesNow) {
    HexinaWorld w(standing(), {{"DifficultyData", 3}});
    w.runFrames(2, kHexinaRecoveryStep);
    w.her().hitByGun = true;
    w.runSeconds(16);  // the wait is over, the countdown armed, the escape asked every frame
    ASSERT_TRUE(w.herManager().startTimer2);
    auto other = w.engine.createObject("OtherController");
    other->add<CheckExitDoors>()->playerWon = true;
    w.herManager().gameController = other;
    w.runSeconds(30);
    EXPECT_FALSE(w.her().enabled());
    EXPECT_LT(w.herManager().timerCount, -10.0f);
    // Named back, the house's own controller (no escape) lets the countdown respawn her.
    w.herManager().gameController = w.find("GameController");
    // The countdown is already far below zero, so she need not wait for it again.
    w.runSeconds(1);
    EXPECT_TRUE(w.her().enabled());
}

// --- the stun ---------------------------------------------------------------------------------

struct StunCase {
    int difficulty;
    double lasts;  // seconds; 0: never by time
};

// For each difficulty she is stunned in the middle of a chase, checked just before and just after
// her time is up, and then given a second more to show that no chase or rage comes back.
TEST(HexinaStun, SheStandsStunnedForHerDifficultysTime) {
    const StunCase cases[] = {{0, 60}, {1, 25}, {2, 10}, {3, 5}, {4, 0}};
    for (const auto& c : cases) {
        HexinaWorld w({}, {{"DifficultyData", c.difficulty}});
        auto& her = w.her();
        auto& manager = w.herManager();
        w.runFrames(2, kHexinaRecoveryStep);
        // A follow has to be under way first, or finding hexinaIsFollow down later would prove
        // nothing.
        her.seePlayer = true;
        w.runFrames(1, kHexinaRecoveryStep);
        her.seePlayer = false;
        her.playerHaveTeddy = true;
        const auto stars = manager.starsStunned;
        her.getStunned = true;
        w.runFrames(2, kHexinaRecoveryStep);
        EXPECT_TRUE(w.clips().isPlaying("Stunned")) << c.difficulty;
        EXPECT_EQ(w.agent().speed, 0.0f) << c.difficulty;
        EXPECT_TRUE(her.hexinaIsStunned) << c.difficulty;
        EXPECT_TRUE(manager.HexinaIsStunned) << c.difficulty;
        EXPECT_TRUE(stars->activeSelf()) << c.difficulty;
        EXPECT_FALSE(her.hexinaIsFollow) << c.difficulty;
        EXPECT_FALSE(her.playerHaveTeddy) << c.difficulty;
        EXPECT_FALSE(w.headMotor().enabled()) << c.difficulty;

        // Practice has no end to wait for, so 200 s, more than three times the longest stun, stand
        // in for never.
        const double lasts = c.lasts > 0 ? c.lasts : 200;
        w.runSeconds(lasts - 0.5);
        EXPECT_TRUE(her.getStunned) << c.difficulty;
        // Whatever chase she was on, the stun's end leaves none.
        her.huntPlayer = true;
        her.hexinaIsFollow = true;
        w.runSeconds(1);
        // Still stunned is right only for practice; the rest of the loop checks what the end of a
        // stun clears, so that row leaves here.
        EXPECT_EQ(her.getStunned, c.lasts == 0) << c.difficulty;
        if (c.lasts == 0) continue;
        EXPECT_FALSE(her.hexinaIsStunned) << c.difficulty;
        EXPECT_FALSE(manager.HexinaIsStunned) << c.difficulty;
        EXPECT_FALSE(stars->activeSelf()) << c.difficulty;
        EXPECT_EQ(manager.stunnedTimer, 0.0f) << c.difficulty;
        EXPECT_FALSE(her.huntPlayer) << c.difficulty;
        // The teddy is forgotten: no rage once the stun is over.
        w.runSeconds(1);
        EXPECT_FALSE(her.hexinaIsFollow) << c.difficulty;
        EXPECT_FALSE(her.hexinaEyeColorTimerOn) << c.difficulty;
    }
}

// Difficulty 4 rules out an end by time, so whatever lifts the stun must be the event raised.
TEST(HexinaStun, AKnockOutACaptureOrAnEscapeEndsItAtOnce) {
    enum class By { KnockOut, Capture, Escape };
    for (By by : {By::KnockOut, By::Capture, By::Escape}) {
        HexinaWorld w({}, {{"DifficultyData", 4}});  // never ends by time
        auto& her = w.her();
        auto& manager = w.herManager();
        w.runFrames(2, kHexinaRecoveryStep);
        her.getStunned = true;
        // Long enough for the stun to reach the manager, which the next line confirms before
        // anything tries to end it.
        w.runSeconds(1);
        ASSERT_TRUE(manager.HexinaIsStunned);
        if (by == By::KnockOut) her.hitByGun = true;
        if (by == By::Capture) manager.playerDead = true;
        if (by == By::Escape) w.find("GameController")->get<CheckExitDoors>()->playerWon = true;
        w.runFrames(2, kHexinaRecoveryStep);
        // In a failure message 0 is the knock-out, 1 the capture and 2 the escape.
        EXPECT_FALSE(manager.HexinaIsStunned) << static_cast<int>(by);
        EXPECT_FALSE(her.getStunned) << static_cast<int>(by);
        EXPECT_FALSE(her.hexinaIsStunned) << static_cast<int>(by);
        EXPECT_EQ(manager.stunnedTimer, 0.0f) << static_cast<int>(by);
    }
}

// --- the old man's manager ------------------------------------------------------------------

TEST(GranpaRecovery, HeStartsArmedAndAGunTakenFromHimIsHidden) {
    HexinaWorld w;
    w.runFrames(2, kHexinaRecoveryStep);
    auto& manager = w.hisManager();
    EXPECT_TRUE(manager.granpaHoldWeapon);
    EXPECT_TRUE(manager.playerOnCellarFloor);
    const auto gun = w.find("GranpaShotgun");
    const auto sofaGun = w.find("GranpaSleepShotgun");
    // One flag on the manager governs both guns, so lowering it must hide the pair.
    manager.granpaHoldWeapon = false;
    w.runFrames(1, kHexinaRecoveryStep);
    EXPECT_FALSE(gun->activeSelf());
    EXPECT_FALSE(sofaGun->activeSelf());
}

TEST(GranpaRecovery, TheEndOfHisStunGivesHimHisGunBack) {
    HexinaWorld w({}, {{"DifficultyData", 3}});
    w.runFrames(2, kHexinaRecoveryStep);
    auto& manager = w.hisManager();
    auto& him = w.him();
    const auto gun = w.find("GranpaShotgun");
    gun->tag = "shotgungranpa";  // as his stun leaves it for the player to take
    // The stun is set up by hand as if already under way. It is marked in three places, two on him
    // and one on his manager, and the manager's countdown needs no hit to start it.
    him.getStunned = true;
    him.granpaIsStunned = true;
    manager.GranpaIsStunned = true;
    // His stun on Extreme ends between the two checks: the tag is unchanged after 4 s and back to
    // his own after 5.5 s.
    w.runSeconds(4);
    EXPECT_EQ(gun->tag, "shotgungranpa");
    w.runSeconds(1.5);
    EXPECT_FALSE(him.getStunned);
    EXPECT_FALSE(him.granpaIsStunned);
    EXPECT_EQ(gun->tag, "granpa");
}

TEST(GranpaRecovery, HisRespawnWakesHimAndEndsHisShooting) {
    HexinaWorld w;
    w.runFrames(2, kHexinaRecoveryStep);
    auto& manager = w.hisManager();
    auto& him = w.him();
    // Sleep, shooting, the bed timer and the stun are all set beforehand, so that each cleared
    // value below is the work of the respawn.
    him.granpaSleeping = true;
    him.granpaWillShoot = true;
    him.timerBed = 2;
    manager.GranpaIsStunned = true;
    // A capture brings him back in the next frame with no knock-out and no countdown before it.
    manager.playerDead = true;
    w.runFrames(1, kHexinaRecoveryStep);
    EXPECT_TRUE(manager.haveFinishedSpawn);
    EXPECT_FALSE(him.granpaSleeping);
    EXPECT_FALSE(him.granpaWillShoot);
    EXPECT_EQ(him.timerBed, 0.0f);
    EXPECT_FALSE(manager.GranpaIsStunned);
    EXPECT_TRUE(him.enabled());
}

// setTime is called directly and no frame is run, so nothing else can touch the countdown between
// filling and checking it.
TEST(HunterRecovery, SetTimeFillsTheFirstCountdownByDifficulty) {
    const std::pair<int, float> cases[] = {{0, 90}, {1, 30}, {2, 0}, {3, 0}, {4, 7}};
    for (const auto& [difficulty, expected] : cases) {
        HexinaWorld w({}, {{"DifficultyData", difficulty}});
        // The 7 matches none of the values setTime fills in. Finding it again at difficulty 4
        // shows that practice leaves the countdown alone, and losing it at 2 and 3 shows that 0
        // was really written.
        w.herManager().timerCount = 7;
        w.herManager().setTime();
        EXPECT_EQ(w.herManager().timerCount, expected) << difficulty;
    }
}

}  // namespace
