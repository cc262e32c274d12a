// Every way the bundled game takes a day from the player, one road each: from a fresh install with
// the intro off, the player (and, where the road needs one, a hunter) placed on the first morning,
// the catch coming from the game's own rules, then the end of the day and the second morning.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "BundledGame.h"
#include "engine/core/Api.h"
#include "engine/navigation/Navigation.h"
#include "game/hunters/EnemyAIGrandpa.h"
#include "game/hunters/EnemyAIHexina.h"
#include "game/shared/SettingsKeys.h"

namespace {

using engine::Vec3;
using scenario::BundledGame;

using scenario::kHer;
using scenario::kHerEye;
using scenario::kHim;
using scenario::kHisEye;

// Most roads play on the floor of the hiding places south of the house: far from every point the
// end of a day lets a hunter get up at, so that no second catch of the frozen player follows.
constexpr float kSouth = -38.0f;

// The game scene as a fresh install starts it with the intro off, run to the first morning's
// controls and a moment more, so that he stands on his feet.
void toFirstMorning(BundledGame& g) {
    g.engine.settings().setInt(game::keys::kIntroOnOff, 1);
    ASSERT_TRUE(g.start("Scene"));
    ASSERT_TRUE(g.runUntil([&] { return g.mornings() == 1; }, 30.0));
    g.runSeconds(0.5);
}

void placePlayer(BundledGame& g, Vec3 at, float yaw) {
    auto player = g.find("Player");
    player->transform().setPosition(at);
    player->transform().setRotation(engine::math::euler({0.0f, yaw, 0.0f}));
}

void placeHunter(BundledGame& g, const char* hunter, Vec3 at, float yaw) {
    auto body = g.find(hunter);
    ASSERT_TRUE(body->get<engine::NavMeshAgent>()->warp(at)) << hunter;
    body->transform().setRotation(engine::math::euler({0.0f, yaw, 0.0f}));
}

// One hunter placed for the road; the other one waits it out far from it, looking away.
void placeForTheRoad(BundledGame& g, const char* hunter, Vec3 at, float yaw) {
    if (hunter == kHer)
        placeHunter(g, kHim, {15, 0, -15}, 180.0f);
    else
        placeHunter(g, kHer, {-2, 0, 18}, 0.0f);
    placeHunter(g, hunter, at, yaw);
}

// `metres` ahead of a hunter's eye, standing on the floor.
void placePlayerBefore(BundledGame& g, const char* eye, float metres) {
    const auto& at = g.find(eye)->transform();
    Vec3 spot = at.position() + engine::math::normalized(at.forward() * Vec3(1, 0, 1)) * metres;
    spot.y = 1.4f;
    g.find("Player")->transform().setPosition(spot);
}

// Queues the player's input, each event timed in seconds from now.
void scriptFromNow(BundledGame& g, const std::vector<std::pair<double, std::string>>& events) {
    std::string text;
    for (const auto& [after, event] : events) {
        char at[32];
        std::snprintf(at, sizeof at, "%.3f ", g.now() + after);
        text += at + event + "\n";
    }
    g.script(text);
}

// From the set-up on: the catch within `seconds`, the day's end and the second morning.
void toNextMorning(BundledGame& g, double seconds) {
    EXPECT_TRUE(g.runUntil([&] { return g.count("capture") > 0; }, seconds)) << "no capture";
    EXPECT_TRUE(g.runUntil([&] { return g.mornings() == 2; }, 40.0)) << "no second morning";
    g.runSeconds(1.0);
}

// One capture of `kind`, one day lost, the second morning under way, nothing logged.
void expectTheDayLostTo(BundledGame& g, const std::string& kind) {
    const auto captures = g.engine.trace().of("capture");
    ASSERT_EQ(captures.size(), 1u);
    EXPECT_EQ(captures[0].name, kind);
    EXPECT_EQ(g.day()->DayCounter, 2.0f);
    EXPECT_EQ(g.count("hide", "DayCanvas/DayPicture/Day2"), 1u);
    EXPECT_TRUE(g.controlsShown());
    EXPECT_EQ(g.engine.sceneName(), "Scene");
    EXPECT_EQ(g.summary(), "2 days played, 1 capture (" + kind + "), still playing (stopped in \"Scene\")");
    g.expectNoLogs();
}

// The strike's two forms: the blow plays its hit on the player, the hold does not.
void expectTheForm(BundledGame& g, bool blow) {
    EXPECT_EQ(g.count("sound", "playerHit"), blow ? 1u : 0u);
}

}  // namespace

std::vector<scenario::Road> scenario::captureRoads() {
    std::vector<Road> roads;

    // The old woman sees him ahead of her and takes him. The bundled scene gives her the hold; the
    // blow is her other strike form, a scene value the road sets before she sees him.
    for (const bool blow : {false, true}) {
        roads.push_back({blow ? "HerBlow" : "HerHold",
                         [blow](BundledGame& g) {
                             toFirstMorning(g);
                             g.find(kHer)->get<EnemyAIHexina>()->playerCaughtLastTime = blow;
                             placeForTheRoad(g, kHer, {6, 0, kSouth}, 180.0f);
                             placePlayerBefore(g, kHerEye, 5.0f);
                             toNextMorning(g, 15.0);
                         },
                         [blow](BundledGame& g) {
                             expectTheDayLostTo(g, "hexinaTakePlayer");
                             expectTheForm(g, blow);
                             // Only her blow has the scream before it.
                             EXPECT_EQ(g.count("sound", "playerCaughtScream"), blow ? 1u : 0u);
                         }});
    }
    // The old man, met within his reach, where he strikes rather than shoots.
    for (const bool blow : {false, true}) {
        roads.push_back({blow ? "HisBlow" : "HisHold",
                         [blow](BundledGame& g) {
                             toFirstMorning(g);
                             g.find(kHim)->get<EnemyAIGrandpa>()->playerCaughtLastTime = blow;
                             placeForTheRoad(g, kHim, {6, 0, kSouth}, 180.0f);
                             placePlayerBefore(g, kHisEye, 2.5f);
                             toNextMorning(g, 15.0);
                         },
                         [blow](BundledGame& g) {
                             expectTheDayLostTo(g, "granpaTakePlayer");
                             expectTheForm(g, blow);
                             EXPECT_EQ(g.count("sound", "playerCaughtScream"), 0u);
                         }});
    }
    // Under a bed: the hunter sees him crawl under, walks up to the bed, looks under it and pulls
    // him out.
    for (const bool her : {true, false}) {
        roads.push_back({her ? "HerUnderBed" : "HisUnderBed",
                         [her](BundledGame& g) {
                             toFirstMorning(g);
                             placePlayer(g, {-10, 1.4f, -47.5f}, 0.0f);
                             placeForTheRoad(g, her ? kHer : kHim, {-10, 0, -42}, 180.0f);
                             scriptFromNow(g, {{0.8, "press BedButton2"}});
                             toNextMorning(g, 20.0);
                         },
                         [her](BundledGame& g) {
                             expectTheDayLostTo(g, her ? "hexinaUnderBed" : "granpaUnderBed");
                             const double under = g.first("sound", "bedUnder");
                             EXPECT_GT(under, 0.0);
                             EXPECT_GT(g.first("sound", "bedCaught"), under);
                             EXPECT_EQ(g.count("sound", "bedCaught"), 1u);
                         }});
    }
    // Off the ledge: he walks over its edge and lands hard on the floor 24 m below.
    roads.push_back({"FatalFall",
                     [](BundledGame& g) {
                         toFirstMorning(g);
                         placePlayer(g, {-15, 25.4f, 0}, 0.0f);
                         g.runSeconds(0.5);
                         scriptFromNow(g, {{0.2, "joystick Joystick 1 0 for 1"}});
                         toNextMorning(g, 10.0);
                     },
                     [](BundledGame& g) {
                         expectTheDayLostTo(g, "playerFallDead");
                         // Raised by the landing itself: the first one after the start's.
                         const auto landings = g.engine.trace().of("sound", "playerLandJump");
                         ASSERT_GE(landings.size(), 2u);
                         EXPECT_EQ(g.first("capture", "playerFallDead"), landings[1].t);
                     }});
    // Into the moat: the monster rises, comes for him and takes him.
    roads.push_back({"MoatMonster",
                     [](BundledGame& g) {
                         toFirstMorning(g);
                         placePlayer(g, {45, 1.4f, 43}, 0.0f);
                         g.runSeconds(0.3);
                         scriptFromNow(g, {{0.2, "joystick Joystick 0 1 for 0.7"}});
                         toNextMorning(g, 20.0);
                     },
                     [](BundledGame& g) {
                         expectTheDayLostTo(g, "monsterTakePlayer");
                         const double wade = g.first("sound", "playerSplash");
                         EXPECT_GT(wade, 0.0);
                         EXPECT_GE(g.first("sound", "moatMonsterRoar"), wade);
                         // The capture plays the monster's splash on the player.
                         const auto splashes = g.engine.trace().of("sound", "moatMonsterSplash");
                         ASSERT_FALSE(splashes.empty());
                         EXPECT_EQ(splashes.back().detail, "Player");
                     }});
    // Shot: the old man sees him at middle range, aims and fires. He crouches first: standing, his
    // eye, where the close shot aims, is above the top of his body, and the first shot flies over him.
    roads.push_back({"Shot",
                     [](BundledGame& g) {
                         toFirstMorning(g);
                         placeForTheRoad(g, kHim, {6, 0, kSouth + 2.0f}, 180.0f);
                         placePlayerBefore(g, kHisEye, 10.0f);
                         scriptFromNow(g, {{0.1, "press PlayerHukarSigButton"}});
                         toNextMorning(g, 15.0);
                     },
                     [](BundledGame& g) {
                         expectTheDayLostTo(g, "playerIsShot");
                         expectTheForm(g, false);
                     }});
    // The ghost: he stands still where she comes to him, and her gaze takes him. She keeps away
    // for her first 40 s, so this road is the longest.
    roads.push_back({"GhostGaze",
                     [](BundledGame& g) {
                         toFirstMorning(g);
                         placePlayer(g, {0, 1.4f, -45}, 90.0f);
                         toNextMorning(g, 60.0);
                     },
                     [](BundledGame& g) {
                         expectTheDayLostTo(g, "duskmaidTakePlayer");
                         const double near = g.first("sound", "ghostSeeNear");
                         EXPECT_GT(near, 0.0);
                         EXPECT_GT(g.first("capture", "duskmaidTakePlayer"), near);
                     }});
    // A trap in his way: it snaps on his leg, its noise calls her, and she takes him where he stands.
    roads.push_back({"TrapThenHer",
                     [](BundledGame& g) {
                         toFirstMorning(g);
                         auto her = g.find(kHer)->get<EnemyAIHexina>();
                         engine::instantiate(her->bearTrap, Vec3(15, 0.5f, -50), engine::math::identity());
                         placePlayer(g, {15, 1.4f, -53}, 0.0f);
                         placeForTheRoad(g, kHer, {15, 0, kSouth}, 0.0f);
                         g.runSeconds(1.0);
                         scriptFromNow(g, {{0.2, "joystick Joystick 0 1 for 0.8"}});
                         toNextMorning(g, 30.0);
                     },
                     [](BundledGame& g) {
                         expectTheDayLostTo(g, "hexinaTakePlayer");
                         EXPECT_EQ(g.count("sound", "beartrapSnap"), 1u);
                         const double stuck = g.first("show", "TrapCanvas/BloodStuck");
                         EXPECT_GT(stuck, 0.0);
                         EXPECT_LT(stuck, g.first("capture", "hexinaTakePlayer"));
                     }});
    return roads;
}

namespace {

class CaptureRoads : public testing::TestWithParam<size_t> {};

// Each road is also played a second time for the same trace.
TEST_P(CaptureRoads, TheCaptureEndsTheDayAndTheNextMorningComes) {
    scenario::playCheckedAndTwice(scenario::captureRoads()[GetParam()]);
}

INSTANTIATE_TEST_SUITE_P(Bundled, CaptureRoads, testing::Range<size_t>(0, scenario::captureRoads().size()),
                         [](const testing::TestParamInfo<size_t>& info) {
                             return scenario::captureRoads()[info.param].name;
                         });

}  // namespace
