// No trap, hiding place or capture of the bundled game leaves the player stuck: the freeze trap
// thaws with an unseen hunter about, a bear trap is looked at and opened, a hide just before her
// strike holds off the catch, the crouch button stays away while a capture plays, the ghost keeps
// hidden for a capture soon after a morning, a day takes one capture when both hunters reach him,
// and the chaser reaches a player who stands still.
#include <gtest/gtest.h>

#include <cstdio>
#include <ostream>
#include <string>
#include <vector>

#include "BundledGame.h"
#include "RouteScript.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/ui/Image.h"
#include "game/days/PlayerFreeze.h"
#include "game/days/playerCaught.h"
#include "game/hunters/AIfollow.h"
#include "game/hunters/EnemyAIDuskmaid.h"
#include "game/hunters/EnemyAIGrandpa.h"
#include "game/hunters/EnemyAIHexina.h"
#include "game/player/CameraFollowExample.h"
#include "game/player/FPSControllerNEW.h"
#include "game/shared/SettingsKeys.h"
#include "support/Bundled.h"

namespace never_stuck {

using engine::Vec3;
using scenario::BundledGame;
using scenario::kHer;
using scenario::kHim;

struct Mode {
    int difficulty;
    int hunters;  // "hexinagrampsboth"
    uint64_t seed;
};

void PrintTo(const Mode& mode, std::ostream* os) {
    *os << "difficulty " << mode.difficulty << ", hunters " << mode.hunters << ", seed " << mode.seed;
}

// A fresh install in `mode` with the intro off, run to the first morning's controls.
void morning(BundledGame& g, const Mode& mode) {
    g.engine.random().setSeed(mode.seed);
    g.engine.settings().setInt(game::keys::kIntroOnOff, 1);
    g.engine.settings().setInt(game::keys::kDuskmaidOnOff, 1);
    g.engine.settings().setInt(game::keys::kDifficulty, mode.difficulty);
    g.engine.settings().setInt(game::keys::kHunters, mode.hunters);
    ASSERT_TRUE(g.start("Scene"));
    ASSERT_TRUE(g.runUntil([&] { return g.mornings() == 1; }, 30.0));
    g.runSeconds(0.5);
}

// Stands the hunter at `at`, facing along `yaw` degrees.
void standHunter(BundledGame& g, const char* hunter, Vec3 at, float yaw) {
    ASSERT_TRUE(g.find(hunter)->get<engine::NavMeshAgent>()->warp(at));
    g.find(hunter)->transform().setRotation(engine::math::euler({0.0f, yaw, 0.0f}));
}

// The other hunter out of the way, far south-east and looking away.
void himAway(BundledGame& g) {
    standHunter(g, kHim, {15, 0, -15}, 180.0f);
}

void tapIn(BundledGame& g, double after, const std::string& line) {
    char at[32];
    std::snprintf(at, sizeof at, "%.3f ", g.now() + after);
    ASSERT_TRUE(g.script(at + line + "\n"));
}

FPSControllerNEW& player(const BundledGame& g) {
    return *g.find("Player")->get<FPSControllerNEW>();
}

// --- the freeze trap ----------------------------------------------------------------------------

class FreezeTrapWithAnUnseenHunter : public ::testing::TestWithParam<Mode> {};

// The unseen old woman strikes at him in nothing first; then he walks into the armed trap in the
// piano room: it freezes him, and 10 s later the joystick comes back and he walks.
TEST_P(FreezeTrapWithAnUnseenHunter, FiresAndThaws) {
    BundledGame g;
    morning(g, GetParam());
    if (GetParam().difficulty != 4) himAway(g);
    fixture::standAndLook(g, -17.0f, 12.0f, {-17.0f, 1.4f, 20.0f});
    standHunter(g, kHer, {-17.0f, 0.0f, 9.5f}, 0.0f);
    g.runSeconds(1.0);
    auto freeze = g.find("GameController")->get<PlayerFreeze>();
    ASSERT_FALSE(freeze->playerStuckTimer);
    ASSERT_TRUE(g.input("joystick Joystick 0 1 for 0.75", 0.0));
    g.runUntil([&] { return freeze->playerStuckTimer; }, 1.5);
    ASSERT_TRUE(freeze->playerStuckTimer) << "the trap never fired";
    EXPECT_FALSE(g.controlsShown());
    EXPECT_EQ(player(g).forwardSpeed, 0.0f);
    g.runSeconds(10.5);
    EXPECT_FALSE(freeze->playerStuckTimer);
    EXPECT_TRUE(g.controlsShown()) << "the joystick never came back";
    EXPECT_GT(player(g).forwardSpeed, 0.0f);
    const Vec3 before = g.find("Player")->transform().position();
    ASSERT_TRUE(g.walk("0 -1", 0.5));
    EXPECT_GT(engine::math::distance(before, g.find("Player")->transform().position()), 1.0f);
    EXPECT_EQ(g.count("capture"), 0u);
}

INSTANTIATE_TEST_SUITE_P(PracticeAndTheOldManAlone, FreezeTrapWithAnUnseenHunter,
                         ::testing::Values(Mode{4, 0, 1}, Mode{4, 0, 4}, Mode{1, 2, 1}, Mode{1, 2, 4}));

// --- the bear trap ------------------------------------------------------------------------------

// A trap she dropped on the floor ahead: he walks into it, swipes his look down to it, holds the
// removal button and walks on.
TEST(NeverStuck, ABearTrapIsLookedAtAndOpened) {
    BundledGame g;
    morning(g, {4, 0, 1});
    auto trap = engine::instantiate(g.find(kHer)->get<EnemyAIHexina>()->bearTrap, Vec3(2, 0.5f, 0),
                                    engine::math::identity());
    g.runSeconds(1.0);
    fixture::standAndLook(g, 2.0f, -2.0f, {2.0f, 1.4f, 6.0f});
    const auto look = g.find("Main Camera")->get<CameraFollowExample>();
    look->setEnabled(true);
    ASSERT_TRUE(g.walk("0 1", 0.4));
    g.runSeconds(0.5);
    ASSERT_EQ(trap->tag, "BearTrapActivated") << "he never stepped in";
    EXPECT_FALSE(g.controlsShown());
    ASSERT_TRUE(g.swipe("0 -560", 0.3));
    EXPECT_LT(look->rotationx, -30.0f) << "the swipe tilts no look";
    ASSERT_TRUE(g.find("Hud/BeartrapButton")->get<engine::Image>()->enabled())
        << "looking down shows no removal button";
    ASSERT_TRUE(g.timed("hold BeartrapButton for 2.3", 0.3));
    EXPECT_FALSE(g.find("BearTrap(Clone)"));
    EXPECT_TRUE(g.controlsShown());
    EXPECT_EQ(player(g).forwardSpeed, 5.5f);
    g.expectNoLogs();
}

// --- hiding just before her strike --------------------------------------------------------------

struct HidingPlace {
    const char* button;
    float x, z;        // where its button shows, looking north
    bool lookedUnder;  // a bed she looks under: she finds him there
};

void PrintTo(const HidingPlace& place, std::ostream* os) {
    *os << place.button;
}

class HideBeforeHerStrike : public ::testing::TestWithParam<HidingPlace> {};

// She comes at him from the north; as she is about to strike he hides. In a coffin or under bed 4
// she loses sight of him and nothing catches him while he stays; out again within her reach, she
// catches him and the next morning comes. Under the beds she looks under she finds him instead.
TEST_P(HideBeforeHerStrike, NoStrikeAtTheHiddenPlayer) {
    const HidingPlace place = GetParam();
    BundledGame g;
    morning(g, {1, 1, 1});
    fixture::standAndLook(g, place.x, place.z, {place.x, 1.4f, place.z + 10.0f});
    g.runSeconds(0.2);
    ASSERT_TRUE(fixture::shown(g, place.button));
    standHunter(g, kHer, {place.x, 0.0f, place.z + 6.0f}, 180.0f);
    auto& her = *g.find(kHer)->get<EnemyAIHexina>();
    // Her strike a step or two away; by a bed it comes as soon as he is within her reach.
    ASSERT_TRUE(g.runUntil(
        [&] {
            return her.seePlayer && (her.playerStandBed ? her.distance < 3.7f : her.beforeHitTimer > 0.15f);
        },
        10.0))
        << "she never came";
    tapIn(g, 0.0, std::string("press ") + place.button);
    if (place.lookedUnder) {
        ASSERT_TRUE(g.runUntil([&] { return g.count("capture") > 0; }, 15.0)) << "not found under the bed";
        EXPECT_EQ(g.count("capture", "hexinaUnderBed"), 1u);
        EXPECT_TRUE(g.runUntil([&] { return g.mornings() == 2; }, 40.0));
        EXPECT_EQ(g.count("capture"), 1u);
        return;
    }
    g.runSeconds(1.0);
    EXPECT_FALSE(her.seePlayer) << "she keeps sight of him in hiding";
    g.runSeconds(9.0);
    EXPECT_FALSE(g.find("Player")) << "he is in hiding";
    EXPECT_EQ(g.count("capture"), 0u);
    EXPECT_FALSE(her.playerGetCaught);
    EXPECT_FALSE(g.at("Player")->get<playerCaught>()->hexinaTakePlayer);
    // Out again, just before her: she catches him.
    standHunter(g, kHer, {place.x, 0.0f, place.z + 4.0f}, 180.0f);
    tapIn(g, 0.0, std::string("press ") + place.button);
    ASSERT_TRUE(g.runUntil([&] { return g.count("capture") > 0; }, 20.0)) << "the hunt never went on";
    EXPECT_TRUE(g.runUntil([&] { return g.mornings() == 2; }, 40.0));
    EXPECT_EQ(g.count("capture"), 1u);
}

INSTANTIATE_TEST_SUITE_P(CoffinsAndBeds, HideBeforeHerStrike,
                         ::testing::Values(HidingPlace{"CoffinButton", 8.0f, -48.75f, false},
                                           HidingPlace{"BackyardCoffinButton", 14.5f, -52.0f, false},
                                           HidingPlace{"BedButton4", 0.0f, -47.5f, false},
                                           HidingPlace{"BedButton3", -5.0f, -47.5f, true}));

// --- captures -----------------------------------------------------------------------------------

// She stands on the floor south of the house looking south, the player 5 m before her eye, so
// that she catches him within a second or two.
void herAheadOfHim(BundledGame& g) {
    standHunter(g, kHer, {6, 0, -38}, 180.0f);
    const auto& eye = g.find(scenario::kHerEye)->transform();
    Vec3 spot = eye.position() + engine::math::normalized(eye.forward() * Vec3(1, 0, 1)) * 5.0f;
    spot.y = 1.4f;
    g.find("Player")->transform().setPosition(spot);
}

// The crouch button's shows and hides between two times, from the trace.
size_t crouchButtonShows(const BundledGame& g, double from, double to) {
    size_t n = 0;
    for (const auto& e : g.engine.trace().of("show", "Canvas/PlayerHukarSigButton"))
        if (e.t > from && e.t < to) ++n;
    return n;
}

class CrouchDuringACapture : public ::testing::TestWithParam<int> {};

// From her catch to the next morning the crouch button stays away, and a tap on it crouches no one.
TEST_P(CrouchDuringACapture, NoButtonAndNoCrouchUntilTheMorning) {
    BundledGame g;
    morning(g, {GetParam(), 1, 1});
    herAheadOfHim(g);
    ASSERT_TRUE(g.runUntil([&] { return g.count("capture") > 0; }, 15.0)) << "no capture";
    const double caught = g.first("capture", "hexinaTakePlayer");
    tapIn(g, 0.1, "press PlayerHukarSigButton");
    tapIn(g, 1.5, "press PlayerHukarSigButton");
    ASSERT_TRUE(g.runUntil([&] { return g.mornings() == 2; }, 40.0));
    const double morningTwo = g.engine.trace().of("show", "Canvas/JoystickParent").back().t;
    EXPECT_EQ(crouchButtonShows(g, caught, morningTwo - 1e-6), 0u);
    for (const auto& e : g.engine.trace().of("sound", "playerCrouch"))
        EXPECT_FALSE(e.t > caught && e.t < morningTwo) << "crouched while held at " << e.t;
    EXPECT_TRUE(fixture::shown(g, "Canvas/PlayerHukarSigButton")) << "the morning gives it back";
    EXPECT_EQ(g.count("capture"), 1u);
}

INSTANTIATE_TEST_SUITE_P(EveryDifficulty, CrouchDuringACapture, ::testing::Values(0, 1, 2, 3));

// Caught 2 s into the second day, within 20 s of the first day's end: the ghost stays hidden for
// the new capture, not freed by the first day's wait.
TEST(NeverStuck, TheGhostStaysHiddenForACaptureSoonAfterAMorning) {
    BundledGame g;
    g.engine.random().setSeed(1);
    g.engine.settings().setInt(game::keys::kIntroOnOff, 1);
    g.engine.settings().setInt(game::keys::kDifficulty, 1);
    g.engine.settings().setInt(game::keys::kHunters, 1);
    ASSERT_TRUE(g.start("Scene"));
    ASSERT_TRUE(g.runUntil([&] { return g.mornings() == 1; }, 30.0));
    g.runSeconds(0.5);
    herAheadOfHim(g);
    ASSERT_TRUE(g.runUntil([&] { return g.count("capture") == 1; }, 15.0));
    ASSERT_TRUE(g.runUntil([&] { return g.mornings() == 2; }, 40.0));
    g.runSeconds(2.0);
    herAheadOfHim(g);
    ASSERT_TRUE(g.runUntil([&] { return g.count("capture") == 2; }, 15.0));
    auto ghost = g.at("DuskmaidParent/Duskmaid")->get<EnemyAIDuskmaid>();
    ASSERT_TRUE(ghost);
    bool freed = false;
    g.runUntil([] { return false; }, 20.0, [&] { freed = freed || !ghost->playerIsDead; });
    EXPECT_FALSE(freed) << "an earlier day's wait freed her during this capture's day end";
}

// Both hunters reach him: she catches him first, the old man close by stands aside, and the day
// takes one capture.
TEST(NeverStuck, OneCaptureADayWhenBothHuntersReachHim) {
    BundledGame g;
    morning(g, {2, 0, 4});
    himAway(g);
    herAheadOfHim(g);
    ASSERT_TRUE(g.runUntil([&] { return g.count("capture") > 0; }, 15.0)) << "no capture";
    auto& him = *g.find(kHim)->get<EnemyAIGrandpa>();
    EXPECT_TRUE(him.hexinaGetPlayer) << "he was not told she has him";
    // As her capture plays out and the day begins to end, he comes up behind her.
    g.runSeconds(2.9);
    const Vec3 at = g.find("Player")->transform().position();
    standHunter(g, kHim, {at.x, 0.0f, at.z - 3.0f}, 0.0f);
    ASSERT_TRUE(g.runUntil([&] { return g.mornings() == 2; }, 40.0));
    g.runSeconds(1.0);
    EXPECT_EQ(g.count("capture"), 1u);
    EXPECT_EQ(g.summary(),
              "2 days played, 1 capture (hexinaTakePlayer), still playing (stopped in \"Scene\")");
    EXPECT_TRUE(g.controlsShown());
}

// Caught under bed 3 with the teddy in hand, or caught in the open: either way the next morning
// leaves him standing in his room for a good while.
class MorningAfterACapture : public ::testing::TestWithParam<bool> {};

TEST_P(MorningAfterACapture, IsCalm) {
    const bool underBed = GetParam();
    BundledGame g;
    morning(g, {1, 1, 1});
    auto& her = *g.find(kHer)->get<EnemyAIHexina>();
    if (underBed) {
        // He looks down at the teddy and takes it: she rages after him wherever he is.
        fixture::standAndLook(g, 7.0f, 0.0f, {7.0f, 0.2f, -2.0f});
        tapIn(g, 0.0, "press PickUpButton");
        g.runSeconds(0.3);
        ASSERT_TRUE(her.playerHaveTeddy) << "no teddy in hand";
        fixture::standAndLook(g, -5.0f, -47.5f, {-5.0f, 1.4f, -40.0f});
        g.runSeconds(0.2);
        ASSERT_TRUE(fixture::shown(g, "BedButton3"));
        standHunter(g, kHer, {-5.0f, 0.0f, -41.0f}, 180.0f);
        g.runSeconds(0.5);
        tapIn(g, 0.0, "press BedButton3");
        ASSERT_TRUE(g.runUntil([&] { return g.count("capture") > 0; }, 20.0)) << "not found under the bed";
        EXPECT_EQ(g.count("capture", "hexinaUnderBed"), 1u);
    } else {
        herAheadOfHim(g);
        ASSERT_TRUE(g.runUntil([&] { return g.count("capture") > 0; }, 15.0)) << "no capture";
    }
    ASSERT_TRUE(g.runUntil([&] { return g.mornings() == 2; }, 40.0)) << "no second morning";
    // The day before's chase is over: she does not make straight for him in his room.
    bool chases = false;
    g.runUntil([] { return false; }, 25.0, [&] { chases = chases || her.hexinaIsFollow; });
    EXPECT_FALSE(chases) << "she walks straight to him";
    EXPECT_TRUE(fixture::shown(g, "Canvas/PlayerHukarSigButton"))
        << "the morning gives the crouch button back";
    EXPECT_EQ(g.count("capture"), 1u) << "the second morning was lost at once";
}

INSTANTIATE_TEST_SUITE_P(UnderABedWithTheTeddyOrInTheOpen, MorningAfterACapture, ::testing::Bool());

// The bats wake the chaser as he walks in by them, and he stands still: it comes to him and strikes.
TEST(NeverStuck, TheChaserReachesAStillPlayer) {
    BundledGame g;
    morning(g, {4, 0, 1});
    // He backs into them, facing north.
    fixture::standAndLook(g, -70.0f, -15.0f, {-70.0f, 1.4f, 0.0f});
    auto& chaser = *g.find("Chaser")->get<AIfollow>();
    ASSERT_TRUE(g.walk("0 -1", 0.5));
    ASSERT_TRUE(chaser.seePlayer) << "the bats never woke it";
    EXPECT_TRUE(g.runUntil([&] { return chaser.attackingPlayer; }, 20.0)) << "it stands there staring";
    EXPECT_LT(chaser.distance, chaser.attackRange);
}

// --- the routes in practice ---------------------------------------------------------------------

struct PracticeRoute {
    const char* script;
    bool ghost;
    double stop;
    const char* ending;  // as the summary says it
    uint64_t seed;
};

std::vector<PracticeRoute> practiceRoutes() {
    std::vector<PracticeRoute> out;
    for (uint64_t seed = 1; seed <= 10; ++seed) {
        out.push_back({"gate", false, 130.0, "escaped by the gate", seed});
        out.push_back({"train", true, 110.0, "escaped by train", seed});
        out.push_back({"car", true, 110.0, "escaped by car", seed});
    }
    return out;
}

void PrintTo(const PracticeRoute& r, std::ostream* os) {
    *os << r.script << ", seed " << r.seed;
}

class RouteInPractice : public ::testing::TestWithParam<PracticeRoute> {};

// The unseen hunters walk about wherever the seed sends them; nothing of them moves the player off
// his route.
TEST_P(RouteInPractice, ReachesItsEnding) {
    const PracticeRoute r = GetParam();
    BundledGame g(r.seed);
    scenario::Settings settings{{game::keys::kDifficulty, 4}, {game::keys::kIntroOnOff, 1}};
    if (!r.ghost) settings.push_back({game::keys::kDuskmaidOnOff, 1});
    scenario::playRoute(g, scenario::bundledFile(std::string("scripts/") + r.script + ".txt"), settings);
    g.runTo(r.stop);
    EXPECT_NE(g.summary().find(r.ending), std::string::npos) << g.summary();
    EXPECT_EQ(g.count("capture"), 0u);
}

INSTANTIATE_TEST_SUITE_P(TenSeedsEach, RouteInPractice, ::testing::ValuesIn(practiceRoutes()),
                         [](const ::testing::TestParamInfo<PracticeRoute>& info) {
                             return std::string(info.param.script) + "Seed" + std::to_string(info.param.seed);
                         });

}  // namespace never_stuck
